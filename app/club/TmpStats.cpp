/*
 * Sets up a statistics page's working table, in which only the type is a foreign key and the owner
 * is a plain number, so one layout serves owners from different tables.
 */
#include "app/club/TmpStats.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "app/club/StatTypes.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    FK_TYPES
};

const CColumnDef s_aColumns[] = {
    {"OwnerID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATE, 0, 0, CColumnDef::NO_FK},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Value", QRCT_DOUBLE, 0, 0, CColumnDef::NO_FK},
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
};
}   // namespace

CTmpStats::CTmpStats(CQRDB& rDB, CStatTypes& rTypes) : CTable(rDB, "#TmpStats")
{
    CColumnDef::Add(*this, s_aColumns, {&rTypes});
}

CTmpStats::~CTmpStats() = default;

std::unique_ptr<CRow> CTmpStats::CreateRow()
{
    // The base class makes the row; only the date is set here.
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}
