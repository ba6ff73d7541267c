/*
 * Defines the table of matches, finds the latest match of a side or a referee, and converts
 * between a Date value and a day with an optional kick-off. Both public searches go through
 * LastDateWith and differ just in the columns they search. KickOff and MatchDate share one
 * convention: the day's first instant stands for no time given.
 */
#include "app/club/Fixtures.h"

#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"

#include <cstring>

namespace
{
// In the order of the class's enum, whose values index these columns.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},        {"Date", QRCT_DATETIME, 0, CColumn::DATE_ONLY, CColumnDef::NO_FK},
    {"Type", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},       {"HomeTeam", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"AwayTeam", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},   {"Referee", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Result", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},     {"PitchCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"OpponentsCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK}, {"RefereeCfmd", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}   // namespace

CFixtures::CFixtures(CQRDB& rDB) : CTable(rDB, "Fixtures")
{
    CColumnDef::Add(*this, s_aColumns);
}

CFixtures::~CFixtures() = default;

time_t CFixtures::LastDateWithSide(const char* pszClub, time_t tUntil) const
{
    return LastDateWith(pszClub, {HOME_TEAM, AWAY_TEAM}, tUntil);
}

time_t CFixtures::LastDateWithReferee(const char* pszReferee, time_t tUntil) const
{
    return LastDateWith(pszReferee, {REFEREE}, tUntil);
}

time_t CFixtures::LastDateWith(const char* pszName, std::initializer_list<int> vColumns, time_t tUntil) const
{
    // 0 stands for no match found, so only dates above 0 can be returned.
    time_t tLast = 0;
    if ((pszName == nullptr) || (*pszName == '\0'))
        return tLast;
    for (int n = 0; n < RowCount(); ++n)
    {
        const CRow& rFixture = Row(n);
        const time_t tDate = rFixture[DATE].GetTimeT();
        // The rows need no order: a date counts only if it is within the limit and later than the
        // best so far, which also saves comparing names for the others.
        if ((tDate > tUntil) || (tDate <= tLast))
            continue;
        for (int nColumn : vColumns)
            if (std::strcmp(rFixture[nColumn].GetString(), pszName) == 0)
                tLast = tDate;
    }
    return tLast;
}

std::unique_ptr<CRow> CFixtures::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}

std::optional<CTime> CFixtures::KickOff(time_t tDate)
{
    // The day's first instant is midnight, or later where a clock change skips midnight.
    const auto tValue = static_cast<int32_t>(tDate);
    // Going to the day and back gives the day's first instant. A value equal to it has no
    // kick-off, so a kick-off at exactly that instant reads back as none.
    if (tValue == CLocalCalendar::ToTimeValue(CLocalCalendar::ToDate(tValue)))
        return std::nullopt;
    return CLocalCalendar::ToDateTime(tValue).Time();
}

time_t CFixtures::MatchDate(const CDate& rDay, const std::optional<CTime>& rKickOff)
{
    if (!rKickOff)
        return CLocalCalendar::ToTimeValue(rDay);
    return CLocalCalendar::ToTimeValue(CDateTime(rDay, *rKickOff));
}
