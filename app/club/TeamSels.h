// CTeamSels: one team sheet per match: the eleven players on the pitch and
// five substitutes, each place a member or empty (null), the formation they
// play in and the fixture the sheet is for, if any. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CFixtures;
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
        NOTES,
        FORMATION,    // FORMATION_442 or FORMATION_532
        FIXTURE_ID,   // the fixture the sheet is for, or null

        // The columns of a version-1 club file, which had no formation or fixture.
        VERSION_1_COLUMNS = FORMATION
    };

    // Formations (Formation).
    enum
    {
        FORMATION_442 = 0,
        FORMATION_532 = 1
    };

    // The member places: PLAYER1 to SUBS5.
    static constexpr int FIRST_PLACE = PLAYER1;
    static constexpr int NUM_PLACES = SUBS5 - PLAYER1 + 1;

    CTeamSels(CQRDB& rDB, CMembers& rMembers, CFixtures& rFixtures);
    ~CTeamSels() override;

    // A new sheet is dated now with every place empty, in 4-4-2, for no fixture.
    std::unique_ptr<CRow> CreateRow() override;

    // The formation a sheet is shown and printed in: its own, or 4-4-2 for
    // a value that is neither (which the soundness check reports).
    static int FormationOf(const CRow& rSheet);

    // The first team sheet for the fixture, or null. It reads every sheet: a
    // club keeps one a match, so a list asking it of each fixture costs the
    // fixtures times the sheets.
    CRow* SheetFor(int iFixtureID) const;
    // Whether the sheet is for the fixture.
    static bool IsFor(const CRow& rSheet, int iFixtureID);
};
