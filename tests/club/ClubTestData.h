// Builders for club tests: rows added the way the views add them (a new row
// from CreateRow, filled, inserted as a change; items with their lines through
// the working tables and CClubEditor), so that tests start from data the
// program itself could have made. Refers to the club without owning it.
#pragma once

#include "app/club/ClubCheck.h"
#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "app/club/TmpExps.h"
#include "app/club/TmpSubs.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct CSubsLine
{
    const CRow* pMember;   // the member paying
    int nFee;              // pence owed
    int nPaid;             // pence paid
};

struct CExpenseLine
{
    int iTypeID;   // ExpenseTypes ID
    int nPaid;     // pence spent
};

class CClubTestData
{
public:
    explicit CClubTestData(CTBKDB& rDB) : m_oDB(rDB) {}

    CRow& AddMember(const char* pszForename, const char* pszSurname)
    {
        auto pRow = m_oDB.m_oMembers.CreateRow();
        (*pRow)[CMembers::FORENAME] = pszForename;
        (*pRow)[CMembers::SURNAME] = pszSurname;
        return *m_oDB.m_oMembers.InsertRow(std::move(pRow), true);
    }

    // An item as the item dialog and the balance-sheet view make it.
    CRow& AddItem(const char* pszName, int nCreditType, int nCredit, std::initializer_list<CSubsLine> vSubs,
                  int nDebitType = CBalSheet::NO_AMOUNT, int nDebit = 0, std::initializer_list<CExpenseLine> vExps = {})
    {
        CTmpSubs oSubs(m_oDB, m_oDB.m_oMembers, true);
        CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
        FillLines(oSubs, vSubs);
        FillLines(oExps, vExps);
        auto pItem = m_oDB.m_oBalanceSheet.CreateRow();
        (*pItem)[CBalSheet::NAME] = pszName;
        CBalSheet::ApplyIncome(*pItem, nCreditType, nCredit, oSubs);
        CBalSheet::ApplyExpenses(*pItem, nDebitType, nDebit, oExps);
        CResultSet oChanged(m_oDB.m_oMembers);
        return *CClubEditor(m_oDB).AddItem(std::move(pItem), oSubs, oExps, oChanged);
    }

    // A member's payment towards an item, as the item dialog makes it: the
    // item's lines copied, the member's Paid changed, the lines saved and the
    // item's income, the TOTAL row and the balances worked out again.
    // REQUIRES: the item's income is from its lines; the member has a line
    void PayTowards(CRow& rItem, const CRow& rMember, int nPaid)
    {
        const int iItemID = rItem[CBalSheet::ID].GetInt();
        CTmpSubs oSubs(m_oDB, m_oDB.m_oMembers, true);
        CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
        for (int n = 0; n < m_oDB.m_oSubs.RowCount(); ++n)
        {
            const CRow& rSub = m_oDB.m_oSubs.Row(n);
            if (rSub[CSubs::ITEM_ID].GetInt() != iItemID)
                continue;
            auto pLine = oSubs.CreateRow();
            (*pLine)[CTmpSubs::ITEM_ID] = iItemID;
            (*pLine)[CTmpSubs::MEMBER_ID] = rSub[CSubs::MEMBER_ID].GetInt();
            (*pLine)[CTmpSubs::FEE] = rSub[CSubs::FEE].GetInt();
            (*pLine)[CTmpSubs::PAID] = rSub[CSubs::PAID].GetInt();
            CRow& rLine = *oSubs.InsertRow(std::move(pLine), false);
            if (rSub[CSubs::MEMBER_ID].GetInt() == rMember[CMembers::ID].GetInt())
                rLine[CTmpSubs::PAID] = nPaid;
        }
        CBalSheet::ApplyIncome(rItem, CBalSheet::FROM_LINES, 0, oSubs);
        CResultSet oChanged(m_oDB.m_oMembers);
        CClubEditor(m_oDB).SaveItem(rItem, oSubs, oExps, oChanged);
    }

    CRow& AddAccount(const char* pszName, int nBalance)
    {
        auto pRow = m_oDB.m_oAccounts.CreateRow();
        (*pRow)[CAccounts::NAME] = pszName;
        (*pRow)[CAccounts::BALANCE] = nBalance;
        return *CClubEditor(m_oDB).AddAccount(std::move(pRow));
    }

    // A team sheet with the given members in its first places.
    CRow& AddTeamSheet(std::initializer_list<const CRow*> vPlayers)
    {
        auto pRow = m_oDB.m_oTeamSels.CreateRow();
        int nPlace = CTeamSels::FIRST_PLACE;
        for (const CRow* pPlayer : vPlayers)
            (*pRow)[nPlace++] = (*pPlayer)[CMembers::ID].GetInt();
        return *m_oDB.m_oTeamSels.InsertRow(std::move(pRow), true);
    }

    CRow& AddStat(CStats& rStats, int iOwnerID, int iTypeID, double dValue)
    {
        auto pRow = rStats.CreateRow();
        (*pRow)[CStats::OWNER_ID] = iOwnerID;
        (*pRow)[CStats::TYPE_ID] = iTypeID;
        (*pRow)[CStats::VALUE] = dValue;
        return *rStats.InsertRow(std::move(pRow), true);
    }

private:
    static void FillLines(CTmpSubs& rSubs, std::initializer_list<CSubsLine> vLines)
    {
        for (const CSubsLine& oLine : vLines)
        {
            auto pRow = rSubs.CreateRow();
            (*pRow)[CTmpSubs::MEMBER_ID] = (*oLine.pMember)[CMembers::ID].GetInt();
            (*pRow)[CTmpSubs::FEE] = oLine.nFee;
            (*pRow)[CTmpSubs::PAID] = oLine.nPaid;
            rSubs.InsertRow(std::move(pRow), true);
        }
    }

    static void FillLines(CTmpExps& rExps, std::initializer_list<CExpenseLine> vLines)
    {
        for (const CExpenseLine& oLine : vLines)
        {
            auto pRow = rExps.CreateRow();
            (*pRow)[CTmpExps::TYPE_ID] = oLine.iTypeID;
            (*pRow)[CTmpExps::PAID] = oLine.nPaid;
            rExps.InsertRow(std::move(pRow), true);
        }
    }

    CTBKDB& m_oDB;   // the club built; not owned
};

// Every test that changes a club ends with this: the whole club is sound.
inline void ExpectSound(const CTBKDB& rDB)
{
    const CStrArray vFaults = CClubCheck(rDB).Faults();
    std::string strFaults;
    for (const CString* pFault : vFaults)
        strFaults += std::string(*pFault) + "\n";
    EXPECT_EQ(vFaults.Size(), 0) << strFaults;
}
