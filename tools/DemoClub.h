// CDemoClub: fills a new club with a believable season of a Sunday-league
// club (members, opponents, referees, fixtures, balance-sheet items with their
// subscription and expense lines, accounts, team sheets and statistics). It
// goes through the same table operations as the program's dialogs and views,
// so every rule of the data model holds afterwards. The data is fixed, so two
// demo clubs are the same. Refers to the club without owning it.
#pragma once

#include <ctime>
#include <vector>

class CDate;
class CRow;
class CTBKDB;
class CTmpSubs;
class CTmpExps;

class CDemoClub
{
public:
    explicit CDemoClub(CTBKDB& rDB) : m_oDB(rDB) {}

    // REQUIRES: the club is new (only its default rows)
    void Build();

private:
    void AddClubDetails();
    void AddMembers();
    void AddOpponents();
    void AddReferees();
    void AddFixtures();
    void AddSubscriptions();
    void AddMatchItems();
    void AddOtherItems();
    void AddAccounts();
    void AddTeamSheets();
    void AddStatistics();

    // The date of fixture n, a Sunday of the season.
    static CDate FixtureDate(int nFixture);
    // Local wall-clock time of a date at a time of day.
    static time_t At(const CDate& rDate, int iHours, int iMins);
    void AddItem(const char* pszName, const CDate& rDate, int iTypeID, int nCreditType, int nCredit, CTmpSubs& rSubs,
                 int nDebitType, int nDebit, CTmpExps& rExps);
    void AddSubsLine(CTmpSubs& rSubs, int iMemberID, int nFee, int nPaid);
    void AddExpenseLine(CTmpExps& rExps, int iTypeID, int nPaid);
    void AddStat(bool bMember, int iOwnerID, time_t tDate, int iTypeID, double dValue);
    // The available members picked for match n, eleven players then the
    // substitutes.
    std::vector<int> Squad(int nFixture) const;

    CTBKDB& m_oDB;                   // the club filled; not owned
    std::vector<int> m_vMembers;     // IDs of the members added
    std::vector<int> m_vAvailable;   // IDs of those available for selection
};
