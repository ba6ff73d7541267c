/*
 * Sets up the working table of subscription lines, totals what they paid and adds lines for many
 * members at once. The constructor's bUnique decides whether MemberID is unique, and AddLines
 * later reads that choice back from the column, so it is not stored twice.
 */
#include "app/club/TmpSubs.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Members.h"
#include "app/club/Money.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <algorithm>
#include <iterator>

namespace
{
enum
{
    FK_MEMBERS
};

const CColumnDef s_aColumns[] = {
    {"ItemID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"MemberID", QRCT_INT, 0, 0, FK_MEMBERS},   // UNIQUE added for an item's lines
    {"Fee", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Paid", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"ItemDate", QRCT_DATE, 0, CColumn::NULLABLE, CColumnDef::NO_FK},
    {"ItemName", QRCT_FXDSTR, 50, CColumn::NULLABLE, CColumnDef::NO_FK},
};
}   // namespace

CTmpSubs::CTmpSubs(CQRDB& rDB, CMembers& rMembers, bool bUnique) : CTable(rDB, "#TmpSubs")
{
    // The shared list is const, so the flag goes into a copy and does not reach other tables.
    CColumnDef aColumns[std::size(s_aColumns)];
    std::copy(std::begin(s_aColumns), std::end(s_aColumns), aColumns);
    if (bUnique)
        aColumns[MEMBER_ID].nFlags |= CColumn::UNIQUE;
    CColumnDef::Add(*this, aColumns, {&rMembers});
}

CTmpSubs::~CTmpSubs() = default;

std::unique_ptr<CRow> CTmpSubs::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[ITEM_DATE] = null;
    (*pRow)[ITEM_NAME] = null;
    return pRow;
}

int CTmpSubs::SumPaid() const
{
    return CMoney::Clamp(CClubRows::Sum(*this, PAID));
}

int CTmpSubs::AddLines(std::span<const int> vMemberIDs, int nFee, int nPaid)
{
    const bool bOnePerMember = Column(MEMBER_ID).Unique();
    int nAdded = 0;
    for (const int iMemberID : vMemberIDs)
    {
        // In a table with unique members that holds a line for 3, the IDs 3, 7, 7 add one line: 3
        // is found, the first 7 goes in, and the second finds it.
        if (bOnePerMember && SelectRow(MEMBER_ID, CValue(iMemberID)) != nullptr)
            continue;
        std::unique_ptr<CRow> pLine = CreateRow();
        (*pLine)[MEMBER_ID] = iMemberID;
        (*pLine)[FEE] = nFee;
        (*pLine)[PAID] = nPaid;
        // An insert that gives null is not counted.
        if (InsertRow(std::move(pLine), true) != nullptr)
            ++nAdded;
    }
    return nAdded;
}
