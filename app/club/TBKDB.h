// CTBKDB: the database of one club. It holds one member object per table,
// builds them in a fixed order (a table after every table it refers to),
// fills the default rows of a new club and registers every table in the same
// order, which is the order the club file stores them in. The members are the
// tables themselves, so the database owns them and destroys them in reverse
// order; the base registry only refers to them.
#pragma once

#include "app/club/Accounts.h"
#include "app/club/AcctTrans.h"
#include "app/club/BalSheet.h"
#include "app/club/BalanceSheetItemTypes.h"
#include "app/club/ClubDetails.h"
#include "app/club/ExpenseTypes.h"
#include "app/club/Expenses.h"
#include "app/club/FixStatTypes.h"
#include "app/club/FixStats.h"
#include "app/club/Fixtures.h"
#include "app/club/MemStatTypes.h"
#include "app/club/MemStats.h"
#include "app/club/Members.h"
#include "app/club/OppStatTypes.h"
#include "app/club/OppStats.h"
#include "app/club/Opponents.h"
#include "app/club/RefStatTypes.h"
#include "app/club/RefStats.h"
#include "app/club/Referees.h"
#include "app/club/Subs.h"
#include "app/club/TeamSels.h"
#include "quire/QRDB.h"

#include <utility>

class CTBKDB : public CQRDB
{
public:
    static constexpr int NUM_TABLES = 21;

    CTBKDB();
    ~CTBKDB() override;

    // The table whose rows own the values of a statistics table (the members
    // own MemStats' values, by OwnerID), or nullptr for any other table.
    CTable* StatsOwners(const CTable& rStats);

    // The tables, in registration order; views and dialogs reach them here.
    CClubDetails m_oClubDetails;                       // the one row of club details
    CMembers m_oMembers;                               // members (players)
    CFixtures m_oFixtures;                             // matches
    CBalanceSheetItemTypes m_oBalanceSheetItemTypes;   // kinds of item: 1 to 3
    CBalSheet m_oBalanceSheet;                         // items and the TOTAL row
    CSubs m_oSubs;                                     // subscription lines of items
    CExpenseTypes m_oExpenseTypes;                     // kinds of expense
    CExpenses m_oExpenses;                             // expense lines of items
    CAccounts m_oAccounts;                             // accounts and the TOTAL row
    CAcctTrans m_oAcctTrans;                           // transactions of the accounts
    CTeamSels m_oTeamSels;                             // team sheets
    COpponents m_oOpponents;                           // the league's other clubs
    CReferees m_oReferees;                             // referees
    CMemStatTypes m_oMemStatTypes;                     // member statistic types
    CMemStats m_oMemStats;                             // member statistics
    CFixStatTypes m_oFixStatTypes;                     // fixture statistic types
    CFixStats m_oFixStats;                             // fixture statistics
    COppStatTypes m_oOppStatTypes;                     // opponent statistic types
    COppStats m_oOppStats;                             // opponent statistics
    CRefStatTypes m_oRefStatTypes;                     // referee statistic types
    CRefStats m_oRefStats;                             // referee statistics

protected:
    // A member, fixture, opponent or referee given another identity keeps
    // its statistics, which name it by OwnerID, not by a foreign key.
    void OnRenumbered(CTable& rTable, int iOld, int iNew) override;

private:
    // Each statistics table with the table of its owners.
    std::pair<CStats*, CTable*> StatsPairs(int n);
    static constexpr int NUM_STATS = 4;
};
