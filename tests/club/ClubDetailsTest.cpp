/*
 * These tests check the season label that CClubDetails::Season derives from a date, and the one a
 * new club is given for today. A season runs from 1 July to 30 June, and both tests repeat their
 * cases in several time zones so that the label depends on the local calendar day alone.
 */
#include "app/club/ClubDetails.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
struct CSeasonCase
{
    int iDay, iMonth, iYear;
    const char* pszSeason;
};

// From July on the label starts with the date's own year, before that with the year before: 5 May
// 2000 gives 1999, then 2000 cut to two digits, "1999/00".
const CSeasonCase s_aSeasons[] = {
    {15, 3, 2003, "2002/03"},  {1, 1, 2003, "2002/03"},   {30, 6, 2003, "2002/03"}, {1, 7, 2003, "2003/04"},
    {31, 12, 2003, "2003/04"}, {20, 8, 2009, "2009/10"},  {1, 7, 2009, "2009/10"},  {5, 5, 2000, "1999/00"},
    {1, 7, 1999, "1999/00"},   {31, 12, 2037, "2037/38"}, {1, 1, 1970, "1969/70"},
};

const char* const s_apszZones[] = {"UTC", "Europe/London", "America/New_York", "Pacific/Kiritimati"};

TEST(ClubDetailsTest, SeasonStartsInJuly)
{
    for (const char* pszZone : s_apszZones)
    {
        CZoneScope oZone(pszZone);
        for (const CSeasonCase& oCase : s_aSeasons)
        {
            SCOPED_TRACE(std::string(pszZone) + " " + oCase.pszSeason);
            const CDate oDate(oCase.iDay, oCase.iMonth, oCase.iYear);
            EXPECT_EQ(std::string(CClubDetails::Season(oDate)), oCase.pszSeason);
        }
    }
}

// At one moment, 30 June 2024 23:30 UTC, a new club's season is that of its
// local day: 1 July east of Greenwich starts the next one.
TEST(ClubDetailsTest, NewClubTakesTheSeasonOfTodayInEveryZone)
{
    const struct
    {
        const char* pszZone;
        const char* pszSeason;
    } aCases[] = {
        {"UTC", "2023/24"},             // 23:30 on 30 June
        {"Europe/London", "2024/25"},   // 00:30 on 1 July
        {"America/New_York", "2023/24"},
        {"Pacific/Kiritimati", "2024/25"},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszZone);
        // The zone and moment must be set before the club is constructed, because its constructor
        // stores the season.
        const CZoneScope oZone(rCase.pszZone, 1719790200);
        CTBKDB oDB;
        EXPECT_STREQ(oDB.m_oClubDetails.Row(0)[CClubDetails::SEASON].GetString(), rCase.pszSeason);
    }
}
}   // namespace
