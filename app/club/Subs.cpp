/*
 * Defines the columns of the stored subscription lines and copies a dialog's working lines back
 * over them. The constructor turns the column list into real columns and ties two of them to the
 * tables they refer to; SaveLines hands a working table to the shared replacing helper.
 */
#include "app/club/Subs.h"

#include "app/club/BalSheet.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    // Positions in the table list the constructor passes, so the two must keep one order.
    FK_BALSHEET,
    FK_MEMBERS
};

const CColumnDef s_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, FK_BALSHEET},
    {"MemberID", QRCT_INT, 0, 0, FK_MEMBERS},
    {"Fee", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CSubs::CSubs(CQRDB& rDB, CBalSheet& rBalSheet, CMembers& rMembers) : CTable(rDB, "Subs")
{
    CColumnDef::Add(*this, s_aColumns, {&rBalSheet, &rMembers});
}

CSubs::~CSubs() = default;

std::unique_ptr<CRow> CSubs::CreateRow()
{
    return CTable::CreateRow();
}

void CSubs::SaveLines(int iItemID, const CTmpSubs& rLines)
{
    // The callback copies three values but not ITEM_ID, which goes to the helper as iItemID.
    CClubRows::ReplaceItemLines(*this, ITEM_ID, iItemID, rLines, [](CRow& rRow, const CRow& rLine) {
        rRow[MEMBER_ID] = rLine[CTmpSubs::MEMBER_ID];
        rRow[FEE] = rLine[CTmpSubs::FEE];
        rRow[PAID] = rLine[CTmpSubs::PAID];
    });
}
