/*
 * Defines the expense lines table, tied to its items and expense types, and saves edited lines by
 * handing the replacement to CClubRows.
 */
#include "app/club/Expenses.h"

#include "app/club/BalSheet.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/ExpenseTypes.h"
#include "app/club/TmpExps.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
// Positions in the list of parent tables given to CColumnDef::Add; the two orders must agree.
enum
{
    FK_BALSHEET,
    FK_TYPES
};

// In the order of the header's enum.
const CColumnDef g_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, FK_BALSHEET},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CExpenses::CExpenses(CQRDB& oDB, CBalSheet& oBalSheet, CExpenseTypes& oTypes) : CTable(oDB, "Expenses")
{
    CColumnDef::Add(*this, g_aColumns, {&oBalSheet, &oTypes});
}

CExpenses::~CExpenses() = default;

std::unique_ptr<CRow> CExpenses::CreateRow()
{
    return CTable::CreateRow();
}

void CExpenses::SaveLines(int iItemID, const CTmpExps& oLines)
{
    // The callback copies just the type and the amount; the item ID is passed separately as the
    // key.
    CClubRows::ReplaceItemLines(*this, ITEM_ID, iItemID, oLines, [](CRow& oRow, const CRow& oLine) {
        oRow[TYPE_ID] = oLine[CTmpExps::TYPE_ID];
        oRow[PAID] = oLine[CTmpExps::PAID];
    });
}
