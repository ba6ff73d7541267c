// CTeamSels: one team sheet per match: the eleven players on the pitch and
// five substitutes, each place a member or empty (null). The table owns its
// rows.
#pragma once

#include "quire/Table.h"

class CMembers;

class CTeamSels : public CTable
{
public:
    enum
    {
        ID,
        DATE,
        OPPONENTS,
        PLAYER1,
        PLAYER2,
        PLAYER3,
        PLAYER4,
        PLAYER5,
        PLAYER6,
        PLAYER7,
        PLAYER8,
        PLAYER9,
        PLAYER10,
        PLAYER11,
        SUBS1,
        SUBS2,
        SUBS3,
        SUBS4,
        SUBS5,
        NOTES
    };

    // The member places: PLAYER1 to SUBS5.
    static constexpr int FIRST_PLACE = PLAYER1;
    static constexpr int NUM_PLACES = SUBS5 - PLAYER1 + 1;

    CTeamSels(CQRDB& rDB, CMembers& rMembers);
    ~CTeamSels() override;

    // A new sheet is dated now with every place empty.
    std::unique_ptr<CRow> CreateRow() override;
};
