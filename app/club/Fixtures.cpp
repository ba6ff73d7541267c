#include "app/club/Fixtures.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
const CColumnDef g_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATETIME, 0, 0, CColumnDef::NO_FK},
    {"Type", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},
    {"HomeTeam", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"AwayTeam", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Referee", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Result", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},
    {"PitchCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"OpponentsCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"RefereeCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}  // namespace

CFixtures::CFixtures(CQRDB& oDB) : CTable(oDB, "Fixtures")
{
    CColumnDef::Add(*this, g_aColumns);
}

CFixtures::~CFixtures() = default;

std::unique_ptr<CRow> CFixtures::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}
