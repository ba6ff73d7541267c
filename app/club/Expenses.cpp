/*
 * Defines the table of expense lines, tied to their item and their type, and replaces an item's
 * lines through CClubRows::ReplaceItemLines.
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
// Positions in the list of tables the constructor passes to CColumnDef::Add: 0 is the balance
// sheet, 1 the types.
enum
{
    FK_BALSHEET,
    FK_TYPES
};

const CColumnDef s_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, FK_BALSHEET},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CExpenses::CExpenses(CQRDB& rDB, CBalSheet& rBalSheet, CExpenseTypes& rTypes) : CTable(rDB, "Expenses")
{
    CColumnDef::Add(*this, s_aColumns, {&rBalSheet, &rTypes});
}

CExpenses::~CExpenses() = default;

std::unique_ptr<CRow> CExpenses::CreateRow()
{
    return CTable::CreateRow();
}

void CExpenses::SaveLines(int iItemID, const CTmpExps& rLines)
{
    // The callback copies only the type and the amount; the item's ID goes to the helper
    // separately.
    CClubRows::ReplaceItemLines(*this, ITEM_ID, iItemID, rLines, [](CRow& rRow, const CRow& rLine) {
        rRow[TYPE_ID] = rLine[CTmpExps::TYPE_ID];
        rRow[PAID] = rLine[CTmpExps::PAID];
    });
}
