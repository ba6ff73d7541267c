// CBalSheet: the balance sheet, one row per item (a match, a training evening
// or any other income or expense) plus the TOTAL row, ID 1, which holds the
// sums of the other rows. An item's income and expenditure are each nothing,
// a fixed amount or the sum of its lines (Subs and Expenses). The table owns
// its rows.
#pragma once

#include "quire/Table.h"

class CBalanceSheetItemTypes;
class CTmpExps;
class CTmpSubs;

class CBalSheet : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        DATE,
        TYPE_ID,
        CREDIT_TYPE,
        CREDIT_TOTAL,
        DEBIT_TYPE,
        DEBIT_TOTAL,
        BALANCE,
        NOTES
    };

    // How CreditTotal and DebitTotal are given.
    enum
    {
        NO_AMOUNT = 0,      // no income / no expenditure
        FIXED_AMOUNT = 1,   // the amount typed
        FROM_LINES = 2      // the sum of Paid over the item's lines
    };

    static constexpr int TOTAL_ID = 1;   // the ID of the TOTAL row

    CBalSheet(CQRDB& rDB, CBalanceSheetItemTypes& rTypes);
    ~CBalSheet() override;

    // A new item is dated today (a date-only column: local midnight) and is
    // of the first type.
    std::unique_ptr<CRow> CreateRow() override;

    // The TOTAL row, or nullptr when the table has none.
    CRow* TotalRow() const;
    static bool IsTotalRow(const CRow& rRow);

    // The TOTAL row's CreditTotal, DebitTotal and Balance := the sums of the
    // same columns over every other row.
    // REQUIRES: TotalRow() != nullptr; every item's Balance is CreditTotal - DebitTotal
    void UpdateTotals();

    // The income of an item: CreditType := nCreditType; CreditTotal := 0, the
    // typed amount or the sum of Paid over rLines by type; Balance := the new
    // CreditTotal - the DebitTotal the row holds. The lines stay whatever the
    // type.
    // REQUIRES: (nCreditType >= NO_AMOUNT) && (nCreditType <= FROM_LINES)
    static void ApplyIncome(CRow& rItem, int nCreditType, int nTyped, const CTmpSubs& rLines);
    // The same for the expenditure, with DebitType, DebitTotal and the
    // expense lines.
    // REQUIRES: (nDebitType >= NO_AMOUNT) && (nDebitType <= FROM_LINES)
    static void ApplyExpenses(CRow& rItem, int nDebitType, int nTyped, const CTmpExps& rLines);
    // Balance := CreditTotal - DebitTotal.
    static void UpdateBalance(CRow& rItem);

private:
    // The total of an amount of nType: 0, the typed amount or the lines' sum.
    static int AmountOf(int nType, int nTyped, int nLinesSum);
};
