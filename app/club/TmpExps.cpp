/*
 * Sets up the item dialog's working table of expense lines and totals what they paid. Only the
 * expense type is a foreign key; ItemID is a plain number, so the table itself ties no line to a
 * stored item.
 */
#include "app/club/TmpExps.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/ExpenseTypes.h"
#include "app/club/Money.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    FK_TYPES
};

const CColumnDef s_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"ItemDate", QRCT_DATE, 0, CColumn::NULLABLE, CColumnDef::NO_FK},
    {"ItemName", QRCT_FXDSTR, 50, CColumn::NULLABLE, CColumnDef::NO_FK},
};
}   // namespace

CTmpExps::CTmpExps(CQRDB& rDB, CExpenseTypes& rTypes) : CTable(rDB, "#TmpExps")
{
    CColumnDef::Add(*this, s_aColumns, {&rTypes});
}

CTmpExps::~CTmpExps() = default;

std::unique_ptr<CRow> CTmpExps::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[ITEM_DATE] = null;
    (*pRow)[ITEM_NAME] = null;
    return pRow;
}

int CTmpExps::SumPaid() const
{
    // The total passes through CMoney::Clamp before it is returned as an int.
    return CMoney::Clamp(CClubRows::Sum(*this, PAID));
}
