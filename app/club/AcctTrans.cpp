#include "app/club/AcctTrans.h"

#include "app/club/ColumnDef.h"
#include "quire/Row.h"

namespace
{
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CAcctTrans::CAcctTrans(CQRDB& rDB) : CTable(rDB, "AcctTrans")
{
    CColumnDef::Add(*this, s_aColumns);
}

CAcctTrans::~CAcctTrans() = default;

std::unique_ptr<CRow> CAcctTrans::CreateRow()
{
    return CTable::CreateRow();
}
