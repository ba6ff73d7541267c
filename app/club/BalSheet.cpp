/*
 * Keeps the balance sheet's items, each with a credit, a debit and their difference, and a TOTAL
 * row in the same table. ApplyIncome and ApplyExpenses each write one side of an item and then
 * renew its Balance through UpdateBalance. Neither touches the TOTAL row, so UpdateTotals has to
 * run after them for it to be current.
 */
#include "app/club/BalSheet.h"

#include "app/club/BalanceSheetItemTypes.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Money.h"
#include "app/club/TmpExps.h"
#include "app/club/TmpSubs.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/Debug.h"

#include <cstdint>

namespace
{
enum
{
    FK_TYPES   // the position of BalanceSheetItemTypes in the referred tables
};

const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATETIME, 0, CColumn::DATE_ONLY, CColumnDef::NO_FK},  {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"CreditType", QRCT_INT, 0, 0, CColumnDef::NO_FK}, {"CreditTotal", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"DebitType", QRCT_INT, 0, 0, CColumnDef::NO_FK},  {"DebitTotal", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Balance", QRCT_INT, 0, 0, CColumnDef::NO_FK},    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};

// The TOTAL row's date, 1 January 2038, sorts after every real item.
constexpr int TOTAL_DAY = 1, TOTAL_MONTH = 1, TOTAL_YEAR = 2038;
}   // namespace

CBalSheet::CBalSheet(CQRDB& rDB, CBalanceSheetItemTypes& rTypes) : CTable(rDB, "BalanceSheet")
{
    CColumnDef::Add(*this, s_aColumns, {&rTypes});

    // CreateRow dates the row today, so the date is replaced below.
    std::unique_ptr<CRow> pTotal = CreateRow();
    CRow& oTotal = *pTotal;
    oTotal[NAME] = "TOTAL";
    oTotal[DATE] = CClubDates::Midnight(CDate(TOTAL_DAY, TOTAL_MONTH, TOTAL_YEAR));
    oTotal[CREDIT_TYPE] = FIXED_AMOUNT;
    oTotal[DEBIT_TYPE] = FIXED_AMOUNT;
    InsertRow(std::move(pTotal), false);
}

CBalSheet::~CBalSheet() = default;

std::unique_ptr<CRow> CBalSheet::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    (*pRow)[TYPE_ID] = static_cast<int>(CBalanceSheetItemTypes::OTHER);
    return pRow;
}

CRow* CBalSheet::TotalRow() const
{
    return SelectRow(ID, CValue(TOTAL_ID));
}

bool CBalSheet::IsTotalRow(const CRow& rRow)
{
    return rRow[ID].GetInt() == TOTAL_ID;
}

void CBalSheet::UpdateTotals()
{
    int64_t nCredit = 0, nDebit = 0, nBalance = 0;
    CRow* pTotal = nullptr;
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& oRow = Row(n);
        if (IsTotalRow(oRow))
        {
            pTotal = &oRow;
            // Skipped, or the previous total would be added into the new one.
            continue;
        }
        nCredit += oRow[CREDIT_TOTAL].GetInt();
        nDebit += oRow[DEBIT_TOTAL].GetInt();
        nBalance += oRow[BALANCE].GetInt();
    }
    GUARD(pTotal != nullptr);
    // Holds while each item's Balance is its credit less its debit: credits of 300 and 200 with
    // debits of 100 and 50 give 500 - 150 = 350, the same as 200 + 150.
    ASSERT(nCredit - nDebit == nBalance);
    (*pTotal)[CREDIT_TOTAL] = CMoney::Clamp(nCredit);
    (*pTotal)[DEBIT_TOTAL] = CMoney::Clamp(nDebit);
    (*pTotal)[BALANCE] = CMoney::Clamp(nBalance);
}

// With 500 typed and lines that sum to 320, FIXED_AMOUNT gives 500, FROM_LINES 320 and any other
// type 0.
int CBalSheet::AmountOf(int nType, int nTyped, int nLinesSum)
{
    switch (nType)
    {
    case FIXED_AMOUNT:
        return nTyped;
    case FROM_LINES:
        return nLinesSum;
    default:
        return 0;
    }
}

void CBalSheet::ApplyIncome(CRow& rItem, int nCreditType, int nTyped, const CTmpSubs& rLines)
{
    ASSERT((nCreditType >= NO_AMOUNT) && (nCreditType <= FROM_LINES));
    rItem[CREDIT_TYPE] = nCreditType;
    rItem[CREDIT_TOTAL] = AmountOf(nCreditType, nTyped, rLines.SumPaid());
    // Must follow the new credit total, which it reads back from the row.
    UpdateBalance(rItem);
}

void CBalSheet::ApplyExpenses(CRow& rItem, int nDebitType, int nTyped, const CTmpExps& rLines)
{
    ASSERT((nDebitType >= NO_AMOUNT) && (nDebitType <= FROM_LINES));
    rItem[DEBIT_TYPE] = nDebitType;
    // The type is stored beside the amount it produced; the credit side stays as it was.
    rItem[DEBIT_TOTAL] = AmountOf(nDebitType, nTyped, rLines.SumPaid());
    UpdateBalance(rItem);
}

void CBalSheet::UpdateBalance(CRow& rItem)
{
    // Widened before subtracting: -2,000,000,000 less 2,000,000,000 does not fit an int, and would
    // overflow before Clamp saw it.
    rItem[BALANCE] = CMoney::Clamp(static_cast<int64_t>(rItem[CREDIT_TOTAL].GetInt()) - rItem[DEBIT_TOTAL].GetInt());
}
