#include "app/club/TeamSels.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "app/club/Members.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    FK_MEMBERS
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
};
}   // namespace

CTeamSels::CTeamSels(CQRDB& rDB, CMembers& rMembers) : CTable(rDB, "TeamSels")
{
    CColumnDef::Add(*this, s_aColumns, {&rMembers});
}

CTeamSels::~CTeamSels() = default;

std::unique_ptr<CRow> CTeamSels::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    CRow& oRow = *pRow;
    oRow[DATE] = CClubDates::Now();
    for (int nPlace = FIRST_PLACE; nPlace < FIRST_PLACE + NUM_PLACES; ++nPlace)
        oRow[nPlace] = null;
    return pRow;
}
