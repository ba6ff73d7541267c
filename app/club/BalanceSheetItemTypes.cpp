/*
 * Builds the table of item types: the constructor adds the columns and then the default rows, each
 * through AddType.
 */
#include "app/club/BalanceSheetItemTypes.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
};

// The order matters: the identity column numbers the rows as they go in, so "Other" gets 1,
// "Match" 2 and "Training" 3, as the enum in the header expects.
const char* const s_apszDefaults[] = {"Other", "Match", "Training"};
}   // namespace

CBalanceSheetItemTypes::CBalanceSheetItemTypes(CQRDB& rDB) : CTable(rDB, "BalanceSheetItemTypes")
{
    CColumnDef::Add(*this, s_aColumns);
    for (const char* pszName : s_apszDefaults)
        AddType(pszName);
}

CBalanceSheetItemTypes::~CBalanceSheetItemTypes() = default;

std::unique_ptr<CRow> CBalanceSheetItemTypes::CreateRow()
{
    return CTable::CreateRow();
}

void CBalanceSheetItemTypes::AddType(const char* pszName)
{
    ASSERT(pszName != nullptr);
    std::unique_ptr<CRow> pRow = CreateRow();
    (*pRow)[NAME] = pszName;
    InsertRow(std::move(pRow), false);
}
