/*
 * Defines the team sheet table, gives new sheets their starting values and finds the sheet that
 * belongs to a fixture. The column list and the header's enum describe the same columns and must
 * agree in order, since rows are indexed by the enum. SheetFor relies on IsFor for the match, so
 * both treat a sheet without a fixture alike.
 */
#include "app/club/TeamSels.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "app/club/Fixtures.h"
#include "app/club/Members.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    // Positions in the list of tables given to CColumnDef::Add below.
    FK_MEMBERS,
    FK_FIXTURES
};

constexpr int PLACE = CColumn::NULLABLE;   // flags of a member place

const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATETIME, 0, 0, CColumnDef::NO_FK},
    {"Opponents", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Player1", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player2", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player3", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player4", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player5", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player6", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player7", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player8", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player9", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player10", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Player11", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Subs1", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Subs2", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Subs3", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Subs4", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Subs5", QRCT_INT, 0, PLACE, FK_MEMBERS},
    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
    {"Formation", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"FixtureID", QRCT_INT, 0, CColumn::NULLABLE, FK_FIXTURES},
};
}   // namespace

CTeamSels::CTeamSels(CQRDB& rDB, CMembers& rMembers, CFixtures& rFixtures) : CTable(rDB, "TeamSels")
{
    CColumnDef::Add(*this, s_aColumns, {&rMembers, &rFixtures});
}

CTeamSels::~CTeamSels() = default;

std::unique_ptr<CRow> CTeamSels::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    CRow& oRow = *pRow;
    oRow[DATE] = CClubDates::Now();
    // PLAYER1 is column 3 and SUBS5 column 18, so the loop empties 16 places, 3 to 18. It needs
    // the places to stay next to each other in the enum.
    for (int nPlace = FIRST_PLACE; nPlace < FIRST_PLACE + NUM_PLACES; ++nPlace)
        oRow[nPlace] = null;
    oRow[FORMATION] = FORMATION_442;
    oRow[FIXTURE_ID] = null;
    return pRow;
}

int CTeamSels::FormationOf(const CRow& rSheet)
{
    const CField& rFormation = rSheet[FORMATION];
    // Null is tested before the number is read; a null, or a stray value such as 7, gives
    // FORMATION_442.
    return !rFormation.IsNull() && rFormation.GetInt() == FORMATION_532 ? FORMATION_532 : FORMATION_442;
}

bool CTeamSels::IsFor(const CRow& rSheet, int iFixtureID)
{
    const CField& rFixture = rSheet[FIXTURE_ID];
    // A null fixture matches no ID, not even 0.
    return !rFixture.IsNull() && rFixture.GetInt() == iFixtureID;
}

CRow* CTeamSels::SheetFor(int iFixtureID) const
{
    for (int n = 0; n < RowCount(); ++n)
        if (IsFor(Row(n), iFixtureID))
            return &Row(n);
    return nullptr;
}
