/*
 * Builds a table from a one-entry column list and leaves row making to CTable; a new column needs
 * an entry in both g_aColumns and the enum, in the same order.
 */
#include "app/club/AcctTrans.h"

#include "app/club/ColumnDef.h"
#include "quire/Row.h"

namespace
{
const CColumnDef g_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CAcctTrans::CAcctTrans(CQRDB& oDB) : CTable(oDB, "AcctTrans")
{
    CColumnDef::Add(*this, g_aColumns);
}

CAcctTrans::~CAcctTrans() = default;

std::unique_ptr<CRow> CAcctTrans::CreateRow()
{
    return CTable::CreateRow();
}
