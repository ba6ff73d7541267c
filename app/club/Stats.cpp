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

const CColumnDef g_aColumns[] = {
    {"OwnerID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATE, 0, 0, CColumnDef::NO_FK},
    {"TypeID", QRCT_INT, 0, 0, FK_TYPES},
    {"Value", QRCT_DOUBLE, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CStats::CStats(CQRDB& oDB, const char* pszName, CStatTypes& oTypes) : CTable(oDB, pszName)
{
    CColumnDef::Add(*this, g_aColumns, {&oTypes});
}

CStats::~CStats() = default;

std::unique_ptr<CRow> CStats::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}

int CStats::DeleteOrphans(const CTable& oOwners)
{
    const int nOwnerID = oOwners.IdentityColumn();
    GUARD(nOwnerID != -1, 0);
    CResultSet oOrphans(*this);
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& rValue = Row(n);
        if (oOwners.SelectRow(nOwnerID, CValue(rValue[OWNER_ID].GetInt())) == nullptr)
            oOrphans.Add(&rValue);
    }
    if (oOrphans.Count() > 0)
        DeleteRows(oOrphans);
    return oOrphans.Count();
}
