#include "app/club/Subs.h"

#include "app/club/BalSheet.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/Debug.h"

namespace
{
enum
{
    FK_BALSHEET,
    FK_MEMBERS
};

const CColumnDef g_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, FK_BALSHEET},
    {"MemberID", QRCT_INT, 0, 0, FK_MEMBERS},
    {"Fee", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};
}  // namespace

CSubs::CSubs(CQRDB& oDB, CBalSheet& oBalSheet, CMembers& oMembers) : CTable(oDB, "Subs")
{
    CColumnDef::Add(*this, g_aColumns, {&oBalSheet, &oMembers});
}

CSubs::~CSubs() = default;

std::unique_ptr<CRow> CSubs::CreateRow()
{
    return CTable::CreateRow();
}

void CSubs::SaveLines(int iItemID, const CTmpSubs& oLines)
{
    ASSERT(Column(ITEM_ID).FKTable()->SelectRow(Column(ITEM_ID).FKColumn(), CValue(iItemID)) != nullptr);
    if (!oLines.Modified())
        return;
    CClubRows::DeleteWhere(*this, [iItemID](const CRow& oRow) { return oRow[ITEM_ID].GetInt() == iItemID; });
    for (int n = 0; n < oLines.RowCount(); ++n)
    {
        const CRow& oLine = oLines.Row(n);
        std::unique_ptr<CRow> pRow = CreateRow();
        CRow& oRow = *pRow;
        oRow[ITEM_ID] = iItemID;
        oRow[MEMBER_ID] = oLine[CTmpSubs::MEMBER_ID];
        oRow[FEE] = oLine[CTmpSubs::FEE];
        oRow[PAID] = oLine[CTmpSubs::PAID];
        InsertRow(std::move(pRow), true);
    }
}
