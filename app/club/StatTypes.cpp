/*
 * Sets up the two-column table that the kinds of statistic types share, and lets derived classes
 * fill in default rows by name. AddTypes goes through AddType, which goes through CreateRow.
 */
#include "app/club/StatTypes.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
// The order must match the ID and NAME enum values, which serve as column positions.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
};
}   // namespace

CStatTypes::CStatTypes(CQRDB& rDB, const char* pszName) : CTable(rDB, pszName)
{
    CColumnDef::Add(*this, s_aColumns);
}

CStatTypes::~CStatTypes() = default;

std::unique_ptr<CRow> CStatTypes::CreateRow()
{
    return CTable::CreateRow();
}

void CStatTypes::AddType(const char* pszName)
{
    ASSERT(pszName != nullptr);
    // Only the name is set; ID is an identity column.
    std::unique_ptr<CRow> pRow = CreateRow();
    (*pRow)[NAME] = pszName;
    InsertRow(std::move(pRow), false);
}

void CStatTypes::AddTypes(std::initializer_list<const char*> vNames)
{
    for (const char* pszName : vNames)
        AddType(pszName);
}
