/*
 * Lays out the fee lines that join an item to a member, and saves a dialog's working lines through
 * the shared CClubRows helper, which is told the item column, the item's ID and how to copy one
 * line.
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
// These are positions in the list of tables the constructor passes, so the two orders must match.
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
}   // namespace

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
    // The copy leaves out the item ID, which is passed to the helper separately, and the item's
    // date and name, which have no column here.
    CClubRows::ReplaceItemLines(*this, ITEM_ID, iItemID, oLines, [](CRow& oRow, const CRow& oLine) {
        oRow[MEMBER_ID] = oLine[CTmpSubs::MEMBER_ID];
        oRow[FEE] = oLine[CTmpSubs::FEE];
        oRow[PAID] = oLine[CTmpSubs::PAID];
    });
}
