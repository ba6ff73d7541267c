// CIncomeExpenditure: what the club took and spent over a period, from the
// balance sheet: the income of each item dated in the period (what members
// paid, or the fixed amount; not the item a new season brings the members'
// balances forward on, CBalSheet::IsBroughtForward), the expenditure by expense type (the expense
// lines of those items) and each fixed expenditure by its item, the totals
// and the surplus (a deficit when negative); beside them the accounts'
// balances at the end of the period, and the difference between the money
// in the accounts and the surplus: money the balance sheet does not place
// (what the club held before the period, or what was never entered). A
// transactional account's balance at a date is the sum of its transactions
// dated up to it; a fixed account has only the balance it holds now. Built
// from the club once; holds copies of the names and amounts.
#pragma once

#include "sash/core/Date.h"
#include "sash/core/String.h"

#include <cstdint>
#include <vector>

class CRow;
class CTBKDB;

class CIncomeExpenditure
{
public:
    struct Line
    {
        CString strName;
        int64_t nAmount;   // pence
    };

    // REQUIRES: rFrom <= rTo
    CIncomeExpenditure(const CTBKDB& rDB, const CDate& rFrom, const CDate& rTo);

    // The season the balance sheet covers: the first item's day to the
    // last's; today for both when it has no item.
    static void Season(const CTBKDB& rDB, CDate& rFrom, CDate& rTo);

    const CDate& From() const { return m_oFrom; }
    const CDate& To() const { return m_oTo; }
    // Items by date, then name, each named with its day ("Match (08/09/24)");
    // none whose income is nothing.
    const std::vector<Line>& Income() const { return m_vIncome; }
    // The expense types by name, then each item's fixed expenditure by date
    // (named as the income's items are).
    const std::vector<Line>& Expenditure() const { return m_vExpenditure; }
    // Every account but TOTAL, by name.
    const std::vector<Line>& Accounts() const { return m_vAccounts; }

    int64_t TotalIncome() const { return Sum(m_vIncome); }
    int64_t TotalExpenditure() const { return Sum(m_vExpenditure); }
    int64_t Surplus() const { return TotalIncome() - TotalExpenditure(); }
    int64_t AccountsTotal() const { return Sum(m_vAccounts); }
    int64_t Difference() const { return AccountsTotal() - Surplus(); }

    // The balance of an account at the end of a day.
    // REQUIRES: rAccount is a row of rDB's Accounts
    static int64_t BalanceAt(const CTBKDB& rDB, const CRow& rAccount, const CDate& rDay);

private:
    static int64_t Sum(const std::vector<Line>& vLines);
    void AddItems(const CTBKDB& rDB);
    void AddAccounts(const CTBKDB& rDB);

    CDate m_oFrom;
    CDate m_oTo;
    std::vector<Line> m_vIncome;
    std::vector<Line> m_vExpenditure;
    std::vector<Line> m_vAccounts;
};
