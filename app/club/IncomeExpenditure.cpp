/*
 * Builds the income, expenditure and account balances for a span of days, both ends included. The
 * constructor fills the three lists from the club: AddItems sorts the balance-sheet items into
 * income and expenditure, then AddAccounts takes the accounts' balances for the last day. Season
 * finds a span that covers the items, for a caller to pass in.
 */
#include "app/club/IncomeExpenditure.h"

#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>
#include <map>

namespace
{
// Drops the time of day, so that an entry at 18:00 on the last day of a span still falls within
// it.
CDate DayOf(const CRow& rRow, int nColumn)
{
    return CLocalCalendar::ToDate(static_cast<int32_t>(rRow[nColumn].GetTimeT()));
}

bool NameBefore(const CString& str1, const CString& str2)
{
    return str1.Compare(str2, true) < 0;
}
}   // namespace

CIncomeExpenditure::CIncomeExpenditure(const CTBKDB& rDB, const CDate& rFrom, const CDate& rTo)
    : m_oFrom(rFrom), m_oTo(rTo)
{
    ASSERT(rFrom <= rTo);
    AddItems(rDB);
    AddAccounts(rDB);
}

// The first item sets both ends and later ones can only widen them: the 5th, 2nd and 9th of a
// month give the 2nd to the 9th. With no items both ends are today.
void CIncomeExpenditure::Season(const CTBKDB& rDB, CDate& rFrom, CDate& rTo)
{
    const CBalSheet& rItems = rDB.m_oBalanceSheet;
    bool bAny = false;
    for (int n = 0; n < rItems.RowCount(); ++n)
    {
        const CRow& rItem = rItems.Row(n);
        if (CBalSheet::IsTotalRow(rItem))
            continue;
        const CDate oDay = DayOf(rItem, CBalSheet::DATE);
        rFrom = (bAny && rFrom < oDay) ? rFrom : oDay;
        rTo = (bAny && rTo > oDay) ? rTo : oDay;
        bAny = true;
    }
    if (!bAny)
        rFrom = rTo = CLocalCalendar::ToDate(CLocalCalendar::ToTimeValue(CLocalCalendar::Now()));
}

int64_t CIncomeExpenditure::Sum(const std::vector<Line>& vLines)
{
    int64_t nSum = 0;
    for (const Line& rLine : vLines)
        nSum += rLine.nAmount;
    return nSum;
}

// Works in three steps: pick the items within the span, add up the expense lines of those items by
// type, then sort and name the results. The second step relies on mapLinesCount from the first.
void CIncomeExpenditure::AddItems(const CTBKDB& rDB)
{
    struct Dated
    {
        CDate oDay;
        CString strName;
        int64_t nAmount;
    };
    std::vector<Dated> vIncome;
    std::vector<Dated> vFixed;
    std::map<int, int64_t> mapByType;   // expense type ID -> what its lines paid
    const CBalSheet& rItems = rDB.m_oBalanceSheet;
    std::map<int, bool> mapLinesCount;   // item ID -> its expense lines are its expenditure
    for (int n = 0; n < rItems.RowCount(); ++n)
    {
        const CRow& rItem = rItems.Row(n);
        const CDate oDay = DayOf(rItem, CBalSheet::DATE);
        // What members owed or were owed at the season's start is no income of it.
        if (CBalSheet::IsTotalRow(rItem) || CBalSheet::IsBroughtForward(rItem) || oDay < m_oFrom || oDay > m_oTo)
            continue;
        const CString strName = rItem[CBalSheet::NAME].GetString();
        // Income and expenditure are tested separately, as one item can have both.
        if (rItem[CBalSheet::CREDIT_TYPE].GetInt() != CBalSheet::NO_AMOUNT)
            vIncome.push_back({oDay, strName, rItem[CBalSheet::CREDIT_TOTAL].GetInt()});
        const int nDebitType = rItem[CBalSheet::DEBIT_TYPE].GetInt();
        if (nDebitType == CBalSheet::FIXED_AMOUNT)
            vFixed.push_back({oDay, strName, rItem[CBalSheet::DEBIT_TOTAL].GetInt()});
        // Items passed over above get no entry here, so their expense lines are passed over as
        // well.
        mapLinesCount[rItem[CBalSheet::ID].GetInt()] = nDebitType == CBalSheet::FROM_LINES;
    }
    // An item's expense lines count only while its expenditure is theirs.
    const CExpenses& rExpenses = rDB.m_oExpenses;
    for (int n = 0; n < rExpenses.RowCount(); ++n)
    {
        const CRow& rLine = rExpenses.Row(n);
        const auto it = mapLinesCount.find(rLine[CExpenses::ITEM_ID].GetInt());
        // Lines are summed by type across items: 2000 and 1500 of one type make a single line of
        // 3500.
        if (it != mapLinesCount.end() && it->second)
            mapByType[rLine[CExpenses::TYPE_ID].GetInt()] += rLine[CExpenses::PAID].GetInt();
    }

    // Compares the days themselves, since the printed text starts with the day of the month and
    // would put 01/09/26 before 29/08/26.
    const auto ByDate = [](const Dated& r1, const Dated& r2) {
        return (r1.oDay != r2.oDay) ? r1.oDay < r2.oDay : NameBefore(r1.strName, r2.strName);
    };
    std::stable_sort(vIncome.begin(), vIncome.end(), ByDate);
    std::stable_sort(vFixed.begin(), vFixed.end(), ByDate);
    // Items of one name (the training evenings) are told apart by their day.
    const auto Named = [](const Dated& rItem) {
        return rItem.strName + " (" + rItem.oDay.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR) +
               ")";
    };
    for (const Dated& rItem : vIncome)
        m_vIncome.push_back({Named(rItem), rItem.nAmount});

    std::vector<Line> vTypes;
    for (const auto& [iTypeID, nPaid] : mapByType)
    {
        // A type with no row is shown as "?", so that its amount still counts in the expenditure.
        const CRow* pType = rDB.m_oExpenseTypes.SelectRow(CExpenseTypes::ID, CValue(iTypeID));
        vTypes.push_back({pType != nullptr ? CString((*pType)[CExpenseTypes::NAME].GetString()) : CString("?"), nPaid});
    }
    std::stable_sort(vTypes.begin(), vTypes.end(),
                     [](const Line& r1, const Line& r2) { return NameBefore(r1.strName, r2.strName); });
    // The types come first, by name, then the items of fixed amount, by date.
    m_vExpenditure = std::move(vTypes);
    for (const Dated& rItem : vFixed)
        m_vExpenditure.push_back({Named(rItem), rItem.nAmount});
}

// Adds up the account's transactions up to and including rDay, starting from 0. An account that is
// not TRANSACTIONAL gives its stored balance, whatever the day.
int64_t CIncomeExpenditure::BalanceAt(const CTBKDB& rDB, const CRow& rAccount, const CDate& rDay)
{
    ASSERT(&rAccount.Table() == &rDB.m_oAccounts);
    if (rAccount[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL)
        return rAccount[CAccounts::BALANCE].GetInt();
    const int iAccountID = rAccount[CAccounts::ID].GetInt();
    int64_t nBalance = 0;
    const CAcctTrans& rTrans = rDB.m_oAcctTrans;
    for (int n = 0; n < rTrans.RowCount(); ++n)
    {
        const CRow& rLine = rTrans.Row(n);
        if (rLine[CAcctTrans::ACCOUNT_ID].GetInt() == iAccountID && !(DayOf(rLine, CAcctTrans::DATE) > rDay))
            nBalance += rLine[CAcctTrans::AMOUNT].GetInt();
    }
    return nBalance;
}

void CIncomeExpenditure::AddAccounts(const CTBKDB& rDB)
{
    const CAccounts& rAccounts = rDB.m_oAccounts;
    for (int n = 0; n < rAccounts.RowCount(); ++n)
    {
        const CRow& rAccount = rAccounts.Row(n);
        if (!CAccounts::IsTotalRow(rAccount))
            m_vAccounts.push_back({rAccount[CAccounts::NAME].GetString(), BalanceAt(rDB, rAccount, m_oTo)});
    }
    // The sort is stable, so accounts of equal name keep the table's order.
    std::stable_sort(m_vAccounts.begin(), m_vAccounts.end(),
                     [](const Line& r1, const Line& r2) { return NameBefore(r1.strName, r2.strName); });
}
