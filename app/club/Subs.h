// CSubs: what one member owes (Fee) and has paid (Paid) towards one
// balance-sheet item. A line is known by its ItemID and MemberID; a member has
// at most one line per item. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CBalSheet;
class CMembers;
class CTmpSubs;

class CSubs : public CTable
{
public:
    enum
    {
        ITEM_ID,
        MEMBER_ID,
        FEE,
        PAID
    };

    CSubs(CQRDB& rDB, CBalSheet& rBalSheet, CMembers& rMembers);
    ~CSubs() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Replaces the item's lines by the working lines, each inserted as a
    // change, when the working table holds any change; otherwise leaves the
    // item's lines untouched.
    // REQUIRES: the item exists
    void SaveLines(int iItemID, const CTmpSubs& rLines);
};
