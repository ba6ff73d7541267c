#include "app/club/ClubCheck.h"

#include "app/club/ClubRows.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/UniqueIndex.h"
#include "sash/core/Utf8.h"

#include <cstdarg>
#include <limits>
#include <set>
#include <utility>

namespace
{
void AddFault(CStrArray& vFaults, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

void AddFault(CStrArray& vFaults, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    CString strFault;
    strFault.FormatV(pszFormat, args);
    va_end(args);
    vFaults.Add(strFault);
}

CString Money(int64_t nPence)
{
    return CMoney::Format(CMoney::Clamp(nPence));
}

}   // namespace

CStrArray CClubCheck::Faults() const
{
    CStrArray vFaults;
    for (int n = 0; n < m_oDB.TableCount(); ++n)
        CheckTable(m_oDB.Table(n), vFaults);
    CheckClubDetails(vFaults);
    CheckBalanceSheet(vFaults);
    CheckAccounts(vFaults);
    CheckSubs(vFaults);
    CheckMembers(vFaults);
    CheckTeamSheets(vFaults);
    CheckTransactions(vFaults);
    return vFaults;
}

CString CClubCheck::Summary() const
{
    const auto Items = [](const CTable& oTable, const CRow* pTotal) {
        return oTable.RowCount() - (pTotal != nullptr ? 1 : 0);
    };
    CString strSummary;
    strSummary.Format("%d members, %d fixtures, %d balance-sheet items, %d accounts, "
                      "%d team sheets, %d opponents, %d referees, %d subscription lines, "
                      "%d expense lines, %d statistics",
                      m_oDB.m_oMembers.RowCount(), m_oDB.m_oFixtures.RowCount(),
                      Items(m_oDB.m_oBalanceSheet, m_oDB.m_oBalanceSheet.TotalRow()),
                      Items(m_oDB.m_oAccounts, m_oDB.m_oAccounts.TotalRow()), m_oDB.m_oTeamSels.RowCount(),
                      m_oDB.m_oOpponents.RowCount(), m_oDB.m_oReferees.RowCount(), m_oDB.m_oSubs.RowCount(),
                      m_oDB.m_oExpenses.RowCount(),
                      m_oDB.m_oMemStats.RowCount() + m_oDB.m_oFixStats.RowCount() + m_oDB.m_oOppStats.RowCount() +
                          m_oDB.m_oRefStats.RowCount());
    return strSummary;
}

void CClubCheck::CheckTable(const CTable& oTable, CStrArray& vFaults) const
{
    CheckIndexes(oTable, vFaults);
    if (oTable.IdentityColumn() != -1 && oTable.IdentityValue() == std::numeric_limits<int>::max())
        AddFault(vFaults, "%s: the last identity issued, %d, leaves none to issue", oTable.Name(),
                 oTable.IdentityValue());
    for (int n = 0; n < oTable.RowCount(); ++n)
        CheckRow(oTable, n, vFaults);
}

void CClubCheck::CheckIndexes(const CTable& oTable, CStrArray& vFaults) const
{
    for (int k = 0; k < oTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = oTable.Column(k);
        if (!oColumn.Unique())
            continue;
        const auto* pIndex = dynamic_cast<const CUniqueIndex*>(oColumn.Index());
        if (pIndex == nullptr)
        {
            AddFault(vFaults, "%s: the unique column \"%s\" has no index", oTable.Name(), oColumn.Name());
            continue;
        }
        if (pIndex->RowCount() != oTable.RowCount())
            AddFault(vFaults, "%s: the index of \"%s\" holds %d rows, the table %d", oTable.Name(), oColumn.Name(),
                     pIndex->RowCount(), oTable.RowCount());
        for (int n = 0; n < oTable.RowCount(); ++n)
        {
            const CField& oField = oTable.Row(n)[k];
            if (!oField.IsNull() && pIndex->FindRow(oField.GetValue()) != &oTable.Row(n))
                AddFault(vFaults, "%s row %d: the index of \"%s\" does not lead to the row (%s)", oTable.Name(), n + 1,
                         oColumn.Name(), static_cast<const char*>(oField.DebugText()));
        }
    }
}

void CClubCheck::CheckRow(const CTable& oTable, int nRow, CStrArray& vFaults) const
{
    const CRow& oRow = oTable.Row(nRow);
    for (int k = 0; k < oTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = oTable.Column(k);
        const CField& oField = oRow[k];
        if (oField.IsNull())
        {
            if (!oColumn.Nullable())
                AddFault(vFaults, "%s row %d: \"%s\" is empty", oTable.Name(), nRow + 1, oColumn.Name());
            continue;
        }
        if (oColumn.StgType() == QRST_STRING)
        {
            const int nChars = CUtf8::Length(oField.GetString());
            if (nChars < 0)
                AddFault(vFaults, "%s row %d: \"%s\" is not UTF-8 text", oTable.Name(), nRow + 1, oColumn.Name());
            else if (nChars > oColumn.Length())
                AddFault(vFaults, "%s row %d: \"%s\" holds %d characters, more than %d", oTable.Name(), nRow + 1,
                         oColumn.Name(), nChars, oColumn.Length());
        }
        if (oColumn.ForeignKey() && oColumn.FKTable() != nullptr &&
            oColumn.FKTable()->SelectRow(oColumn.FKColumn(), oField.GetValue()) == nullptr)
            AddFault(vFaults, "%s row %d: \"%s\" %d refers to no row of %s", oTable.Name(), nRow + 1, oColumn.Name(),
                     oField.GetInt(), oColumn.FKTable()->Name());
        if (k == oTable.IdentityColumn() && oField.GetInt() > oTable.IdentityValue())
            AddFault(vFaults, "%s row %d: \"%s\" %d is above the last identity issued, %d", oTable.Name(), nRow + 1,
                     oColumn.Name(), oField.GetInt(), oTable.IdentityValue());
    }
}

void CClubCheck::CheckClubDetails(CStrArray& vFaults) const
{
    if (m_oDB.m_oClubDetails.RowCount() != 1)
        AddFault(vFaults, "ClubDetails: %d rows instead of one", m_oDB.m_oClubDetails.RowCount());
}

void CClubCheck::CheckBalanceSheet(CStrArray& vFaults) const
{
    // The lines summed once per table rather than once per item.
    const CSums mapIncome = CClubRows::SumBy(m_oDB.m_oSubs, CSubs::ITEM_ID, CSubs::PAID);
    const CSums mapExpenses = CClubRows::SumBy(m_oDB.m_oExpenses, CExpenses::ITEM_ID, CExpenses::PAID);
    const CBalSheet& oBalSheet = m_oDB.m_oBalanceSheet;
    for (int n = 0; n < oBalSheet.RowCount(); ++n)
        CheckItem(oBalSheet.Row(n), mapIncome, mapExpenses, vFaults);
    CheckBalanceSheetTotal(vFaults);
}

void CClubCheck::CheckItem(const CRow& oItem, const CSums& mapIncome, const CSums& mapExpenses,
                           CStrArray& vFaults) const
{
    const auto SumOf = [](const CSums& mapSums, int iItemID) {
        const auto it = mapSums.find(iItemID);
        return (it != mapSums.end()) ? it->second : 0;
    };
    const int iItemID = oItem[CBalSheet::ID].GetInt();
    const int nCredit = oItem[CBalSheet::CREDIT_TOTAL].GetInt();
    const int nDebit = oItem[CBalSheet::DEBIT_TOTAL].GetInt();
    const int nBalance = oItem[CBalSheet::BALANCE].GetInt();
    if (static_cast<int64_t>(nCredit) - nDebit != nBalance)
        AddFault(vFaults, "BalanceSheet item %d \"%s\": Balance %s is not CreditTotal %s - DebitTotal %s", iItemID,
                 oItem[CBalSheet::NAME].GetString(), static_cast<const char*>(Money(nBalance)),
                 static_cast<const char*>(Money(nCredit)), static_cast<const char*>(Money(nDebit)));
    if (CBalSheet::IsTotalRow(oItem))
        return;   // its amounts are sums, checked with the TOTAL row
    CheckItemAmount(oItem, "Credit", CBalSheet::CREDIT_TYPE, CBalSheet::CREDIT_TOTAL, SumOf(mapIncome, iItemID),
                    vFaults);
    CheckItemAmount(oItem, "Debit", CBalSheet::DEBIT_TYPE, CBalSheet::DEBIT_TOTAL, SumOf(mapExpenses, iItemID),
                    vFaults);
}

void CClubCheck::CheckItemAmount(const CRow& oItem, const char* pszWhat, int nTypeColumn, int nTotalColumn,
                                 int64_t nLinesSum, CStrArray& vFaults) const
{
    const int nType = oItem[nTypeColumn].GetInt();
    const int nTotal = oItem[nTotalColumn].GetInt();
    const int iItemID = oItem[CBalSheet::ID].GetInt();
    const char* pszName = oItem[CBalSheet::NAME].GetString();
    if (nType < CBalSheet::NO_AMOUNT || nType > CBalSheet::FROM_LINES)
        AddFault(vFaults, "BalanceSheet item %d \"%s\": %sType %d is not 0, 1 or 2", iItemID, pszName, pszWhat, nType);
    else if (nType == CBalSheet::NO_AMOUNT && nTotal != 0)
        AddFault(vFaults, "BalanceSheet item %d \"%s\": %sType 0 with %sTotal %s", iItemID, pszName, pszWhat, pszWhat,
                 static_cast<const char*>(Money(nTotal)));
    else if (nType == CBalSheet::FROM_LINES && nTotal != nLinesSum)
        AddFault(vFaults, "BalanceSheet item %d \"%s\": %sTotal %s is not the sum of its lines, %s", iItemID, pszName,
                 pszWhat, static_cast<const char*>(Money(nTotal)), static_cast<const char*>(Money(nLinesSum)));
}

void CClubCheck::CheckBalanceSheetTotal(CStrArray& vFaults) const
{
    const CBalSheet& oBalSheet = m_oDB.m_oBalanceSheet;
    const CRow* pTotal = oBalSheet.TotalRow();
    if (pTotal == nullptr)
    {
        AddFault(vFaults, "BalanceSheet: the TOTAL row (ID 1) is missing");
        return;
    }
    const int anColumns[] = {CBalSheet::CREDIT_TOTAL, CBalSheet::DEBIT_TOTAL, CBalSheet::BALANCE};
    for (int nColumn : anColumns)
    {
        const int64_t nSum = CClubRows::Sum(oBalSheet, nColumn) - (*pTotal)[nColumn].GetInt();
        if ((*pTotal)[nColumn].GetInt() != nSum)
            AddFault(vFaults, "BalanceSheet TOTAL: %s %s is not the sum of the items, %s",
                     oBalSheet.Column(nColumn).Name(), static_cast<const char*>(Money((*pTotal)[nColumn].GetInt())),
                     static_cast<const char*>(Money(nSum)));
    }
}

void CClubCheck::CheckAccounts(CStrArray& vFaults) const
{
    const CAccounts& oAccounts = m_oDB.m_oAccounts;
    const CRow* pTotal = oAccounts.TotalRow();
    if (pTotal == nullptr)
    {
        AddFault(vFaults, "Accounts: the TOTAL row (ID 1) is missing");
        return;
    }
    const int nTotal = (*pTotal)[CAccounts::BALANCE].GetInt();
    const int64_t nSum = CClubRows::Sum(oAccounts, CAccounts::BALANCE) - nTotal;
    if (nTotal != nSum)
        AddFault(vFaults, "Accounts TOTAL: Balance %s is not the sum of the accounts, %s",
                 static_cast<const char*>(Money(nTotal)), static_cast<const char*>(Money(nSum)));
}

void CClubCheck::CheckSubs(CStrArray& vFaults) const
{
    const CSubs& oSubs = m_oDB.m_oSubs;
    std::set<std::pair<int, int>> setLines;   // (item, member) seen
    for (int n = 0; n < oSubs.RowCount(); ++n)
    {
        const CRow& oLine = oSubs.Row(n);
        const int iItemID = oLine[CSubs::ITEM_ID].GetInt();
        const int iMemberID = oLine[CSubs::MEMBER_ID].GetInt();
        if (!setLines.emplace(iItemID, iMemberID).second)
            AddFault(vFaults, "Subs row %d: member %d has a second line on item %d", n + 1, iMemberID, iItemID);
    }
}

void CClubCheck::CheckMembers(CStrArray& vFaults) const
{
    const auto mapBalances = CClubRows::NetBy(m_oDB.m_oSubs, CSubs::MEMBER_ID, CSubs::PAID, CSubs::FEE);
    const CMembers& oMembers = m_oDB.m_oMembers;
    for (int n = 0; n < oMembers.RowCount(); ++n)
    {
        const CRow& oMember = oMembers.Row(n);
        const int iMemberID = oMember[CMembers::ID].GetInt();
        const auto it = mapBalances.find(iMemberID);
        const int64_t nExpected = (it != mapBalances.end()) ? it->second : 0;
        const int nBalance = oMember[CMembers::BALANCE].GetInt();
        if (nBalance != nExpected)
            AddFault(vFaults, "Members ID %d \"%s %s\": Balance %s is not paid - fees over their lines, %s", iMemberID,
                     oMember[CMembers::FORENAME].GetString(), oMember[CMembers::SURNAME].GetString(),
                     static_cast<const char*>(Money(nBalance)), static_cast<const char*>(Money(nExpected)));
    }
}

void CClubCheck::CheckTeamSheets(CStrArray& vFaults) const
{
    const CTeamSels& rTeamSels = m_oDB.m_oTeamSels;
    for (int n = 0; n < rTeamSels.RowCount(); ++n)
    {
        const CRow& rSheet = rTeamSels.Row(n);
        const CField& rFormation = rSheet[CTeamSels::FORMATION];
        const int nFormation = rFormation.IsNull() ? CTeamSels::FORMATION_442 : rFormation.GetInt();   // null: above
        if (nFormation != CTeamSels::FORMATION_442 && nFormation != CTeamSels::FORMATION_532)
            AddFault(vFaults, "TeamSels ID %d: Formation %d is neither 0 (4-4-2) nor 1 (5-3-2)",
                     rSheet[CTeamSels::ID].GetInt(), nFormation);
    }
}

void CClubCheck::CheckTransactions(CStrArray& vFaults) const
{
    const CAcctTrans& rAcctTrans = m_oDB.m_oAcctTrans;
    for (int n = 0; n < rAcctTrans.RowCount(); ++n)
    {
        const CField& rAccount = rAcctTrans.Row(n)[CAcctTrans::ACCOUNT_ID];
        if (!rAccount.IsNull() && rAccount.GetInt() == CAccounts::TOTAL_ID)
            AddFault(vFaults, "AcctTrans ID %d: a transaction of the TOTAL row, which is no account",
                     rAcctTrans.Row(n)[CAcctTrans::ID].GetInt());
    }
}
