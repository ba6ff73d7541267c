/*
 * Defines the table of expense kinds and fills it with three default types, each with a default
 * amount of 0. The columns are added before the rows, because AddType writes to them by index.
 */
#include "app/club/ExpenseTypes.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
// In the order of the class's enum, whose values index these columns.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Default", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};

const char* const s_apszDefaults[] = {"Pitch Hire", "Referees Fee", "Clean Kit"};
}   // namespace

CExpenseTypes::CExpenseTypes(CQRDB& rDB) : CTable(rDB, "ExpenseTypes")
{
    CColumnDef::Add(*this, s_aColumns);
    for (const char* pszName : s_apszDefaults)
        AddType(pszName, 0);
}

CExpenseTypes::~CExpenseTypes() = default;

std::unique_ptr<CRow> CExpenseTypes::CreateRow()
{
    return CTable::CreateRow();
}

void CExpenseTypes::AddType(const char* pszName, int nDefault)
{
    ASSERT(pszName != nullptr);
    std::unique_ptr<CRow> pRow = CreateRow();
    (*pRow)[NAME] = pszName;
    (*pRow)[DEFAULT] = nDefault;
    InsertRow(std::move(pRow), false);
}
