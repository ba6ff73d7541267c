#include "app/club/ClubCheck.h"

#include "app/club/ClubRows.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/UniqueIndex.h"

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
    return vFaults;
}

CString CClubCheck::Summary() const
{
    const auto Items = [](const CTable& rTable, const CRow* pTotal) {
        return rTable.RowCount() - (pTotal != nullptr ? 1 : 0);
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

void CClubCheck::CheckTable(const CTable& rTable, CStrArray& vFaults) const
{
    CheckIndexes(rTable, vFaults);
    if (rTable.IdentityColumn() != -1 && rTable.IdentityValue() == std::numeric_limits<int>::max())
        AddFault(vFaults, "%s: the last identity issued, %d, leaves none to issue", rTable.Name(),
                 rTable.IdentityValue());
    for (int n = 0; n < rTable.RowCount(); ++n)
        CheckRow(rTable, n, vFaults);
}

void CClubCheck::CheckIndexes(const CTable& rTable, CStrArray& vFaults) const
{
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rTable.Column(k);
        if (!oColumn.Unique())
            continue;
        const auto* pIndex = dynamic_cast<const CUniqueIndex*>(oColumn.Index());
        if (pIndex == nullptr)
        {
            AddFault(vFaults, "%s: the unique column \"%s\" has no index", rTable.Name(), oColumn.Name());
            continue;
        }
        if (pIndex->RowCount() != rTable.RowCount())
            AddFault(vFaults, "%s: the index of \"%s\" holds %d rows, the table %d", rTable.Name(), oColumn.Name(),
                     pIndex->RowCount(), rTable.RowCount());
        for (int n = 0; n < rTable.RowCount(); ++n)
        {
            const CField& oField = rTable.Row(n)[k];
            if (!oField.IsNull() && pIndex->FindRow(oField.GetValue()) != &rTable.Row(n))
                AddFault(vFaults, "%s row %d: the index of \"%s\" does not lead to the row (%s)", rTable.Name(), n + 1,
                         oColumn.Name(), static_cast<const char*>(oField.DebugText()));
        }
    }
}

void CClubCheck::CheckRow(const CTable& rTable, int nRow, CStrArray& vFaults) const
{
    const CRow& oRow = rTable.Row(nRow);
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rTable.Column(k);
        const CField& oField = oRow[k];
        if (oField.IsNull())
        {
            if (!oColumn.Nullable())
                AddFault(vFaults, "%s row %d: \"%s\" is empty", rTable.Name(), nRow + 1, oColumn.Name());
            continue;
        }
        if (oColumn.ForeignKey() && oColumn.FKTable() != nullptr &&
            oColumn.FKTable()->SelectRow(oColumn.FKColumn(), oField.GetValue()) == nullptr)
            AddFault(vFaults, "%s row %d: \"%s\" %d refers to no row of %s", rTable.Name(), nRow + 1, oColumn.Name(),
                     oField.GetInt(), oColumn.FKTable()->Name());
        if (k == rTable.IdentityColumn() && oField.GetInt() > rTable.IdentityValue())
            AddFault(vFaults, "%s row %d: \"%s\" %d is above the last identity issued, %d", rTable.Name(), nRow + 1,
                     oColumn.Name(), oField.GetInt(), rTable.IdentityValue());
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

void CClubCheck::CheckItem(const CRow& rItem, const CSums& mapIncome, const CSums& mapExpenses,
                           CStrArray& vFaults) const
{
    const auto SumOf = [](const CSums& mapSums, int iItemID) {
        const auto it = mapSums.find(iItemID);
        return (it != mapSums.end()) ? it->second : 0;
    };
    const int iItemID = rItem[CBalSheet::ID].GetInt();
    const int nCredit = rItem[CBalSheet::CREDIT_TOTAL].GetInt();
    const int nDebit = rItem[CBalSheet::DEBIT_TOTAL].GetInt();
    const int nBalance = rItem[CBalSheet::BALANCE].GetInt();
    if (static_cast<int64_t>(nCredit) - nDebit != nBalance)
        AddFault(vFaults, "BalanceSheet item %d \"%s\": Balance %s is not CreditTotal %s - DebitTotal %s", iItemID,
                 rItem[CBalSheet::NAME].GetString(), static_cast<const char*>(Money(nBalance)),
                 static_cast<const char*>(Money(nCredit)), static_cast<const char*>(Money(nDebit)));
    if (CBalSheet::IsTotalRow(rItem))
        return;   // its amounts are sums, checked with the TOTAL row
    CheckItemAmount(rItem, "Credit", CBalSheet::CREDIT_TYPE, CBalSheet::CREDIT_TOTAL, SumOf(mapIncome, iItemID),
                    vFaults);
    CheckItemAmount(rItem, "Debit", CBalSheet::DEBIT_TYPE, CBalSheet::DEBIT_TOTAL, SumOf(mapExpenses, iItemID),
                    vFaults);
}

void CClubCheck::CheckItemAmount(const CRow& rItem, const char* pszWhat, int nTypeColumn, int nTotalColumn,
                                 int64_t nLinesSum, CStrArray& vFaults) const
{
    const int nType = rItem[nTypeColumn].GetInt();
    const int nTotal = rItem[nTotalColumn].GetInt();
    const int iItemID = rItem[CBalSheet::ID].GetInt();
    const char* pszName = rItem[CBalSheet::NAME].GetString();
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
