/*
 * Checks how a date is turned into a season text such as "2003/04", and that a new club is given
 * the season of the current day. Both tests repeat their work in several time zones, because a
 * date that slips by a day at the end of June would land in the wrong season.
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

// The pairs around the turn of the season matter most: 30 June 2003 still gives 2002/03, and 1
// July 2003 gives 2003/04. The second year keeps two digits, so 1999 is followed by 00.
const CSeasonCase g_aSeasons[] = {
    {15, 3, 2003, "2002/03"},  {1, 1, 2003, "2002/03"},   {30, 6, 2003, "2002/03"}, {1, 7, 2003, "2003/04"},
    {31, 12, 2003, "2003/04"}, {20, 8, 2009, "2009/10"},  {1, 7, 2009, "2009/10"},  {5, 5, 2000, "1999/00"},
    {1, 7, 1999, "1999/00"},   {31, 12, 2037, "2037/38"}, {1, 1, 1970, "1969/70"},
};

const char* const g_apszZones[] = {"UTC", "Europe/London", "America/New_York", "Pacific/Kiritimati"};

TEST(ClubDetailsTest, SeasonStartsInJuly)
{
    for (const char* pszZone : g_apszZones)
    {
        CZoneScope oZone(pszZone);
        for (const CSeasonCase& oCase : g_aSeasons)
        {
            SCOPED_TRACE(std::string(pszZone) + " " + oCase.pszSeason);
            const CDate oDate(oCase.iDay, oCase.iMonth, oCase.iYear);
            EXPECT_EQ(std::string(CClubDetails::Season(oDate)), oCase.pszSeason);
        }
    }
}

TEST(ClubDetailsTest, NewClubTakesTheSeasonOfTodayInEveryZone)
{
    for (const char* pszZone : g_apszZones)
    {
        SCOPED_TRACE(pszZone);
        CZoneScope oZone(pszZone);
        // Today is read on both sides of the construction, since midnight may pass in between;
        // either season is then accepted.
        const CDate oBefore = CDate::Today();
        CTBKDB oDB;
        const CDate oAfter = CDate::Today();
        const CString strSeason = oDB.m_oClubDetails.Row(0)[CClubDetails::SEASON].GetString();
        EXPECT_TRUE(strSeason == CClubDetails::Season(oBefore) || strSeason == CClubDetails::Season(oAfter));
        EXPECT_EQ(strSeason.Length(), 7);
    }
}
}   // namespace
