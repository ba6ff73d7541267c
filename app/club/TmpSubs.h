// CTmpSubs: the working table "#TmpSubs" of one dialog or page: the Subs lines
// of one item (MemberID unique, so a member has one line) or of one member
// (not unique), with the item's date and name for display. Never registered
// with the database, so never stored or dumped. Owns its rows; lives as long
// as the dialog or page that built it.
#pragma once

#include "quire/Table.h"

#include <span>

class CMembers;

class CTmpSubs : public CTable
{
public:
    enum
    {
        ITEM_ID,
        MEMBER_ID,
        FEE,
        PAID,
        ITEM_DATE,
        ITEM_NAME
    };

    // bUnique: one line per member, for the lines of one item.
    CTmpSubs(CQRDB& rDB, CMembers& rMembers, bool bUnique);
    ~CTmpSubs() override;

    std::unique_ptr<CRow> CreateRow() override;

    // The sum of Paid over the lines, as the income from players.
    int SumPaid() const;
    // One line for each member, with the one fee and paid amount, each
    // inserted as a change; a member who has a line already (in a table of
    // one item's lines) gets no second. Returns how many lines were added.
    int AddLines(std::span<const int> vMemberIDs, int nFee, int nPaid);
};
