/*
 * Sets up a table of statistic values from a fixed column list, dates new rows today, and clears
 * out values whose owner is gone.
 */
#include "app/club/Stats.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "app/club/StatTypes.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
enum
{
    FK_TYPES
};

// Rows are indexed by the header's enum (OWNER_ID, DATE, TYPE_ID, VALUE), so these entries must
// stay in that order.
const CColumnDef s_aColumns[] = {
    {"OwnerID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATE, 0, 0, CColumnDef::NO_FK},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Value", QRCT_DOUBLE, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CStats::CStats(CQRDB& rDB, const char* pszName, CStatTypes& rTypes) : CTable(rDB, pszName)
{
    CColumnDef::Add(*this, s_aColumns, {&rTypes});
}

CStats::~CStats() = default;

std::unique_ptr<CRow> CStats::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}

int CStats::DeleteOrphans(const CTable& rOwners)
{
    const int nOwnerID = rOwners.IdentityColumn();
    GUARD(nOwnerID != -1, 0);
    // Orphans are gathered first and deleted after the loop, so row indexes do not shift during
    // the walk.
    CResultSet oOrphans(*this);
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& rValue = Row(n);
        if (rOwners.SelectRow(nOwnerID, CValue(rValue[OWNER_ID].GetInt())) == nullptr)
            oOrphans.Add(&rValue);
    }
    if (oOrphans.Count() > 0)
        DeleteRows(oOrphans);
    return oOrphans.Count();
}
