// A fixture as the club plays it: which side is the club, who the opponents
// are as the league clubs spell them, whose ground, and the kick-off its
// date holds.
#include "app/club/Match.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
CRow& Insert(CTable& rTable, std::initializer_list<std::pair<int, const char*>> vTexts)
{
    std::unique_ptr<CRow> pRow = rTable.CreateRow();
    for (const auto& [nColumn, pszText] : vTexts)
        (*pRow)[nColumn] = pszText;
    return *rTable.InsertRow(std::move(pRow), true);
}

TEST(MatchTest, TheOpponentsVenueAndGroundComeFromTheSidesAndTheLeagueClubs)
{
    CTBKDB oDB;
    oDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Riverside Rovers F.C.";
    Insert(oDB.m_oOpponents, {{COpponents::NAME, "Hartley Celtic"}, {COpponents::GROUND, "Victoria Park"}});
    Insert(oDB.m_oOpponents, {{COpponents::NAME, "Red Lion Athletic"}});
    const struct
    {
        const char* pszHome;
        const char* pszAway;
        const char* pszOpponents;
        CMatch::Venue eVenue;
        const char* pszVenue;
        const char* pszGround;
    } aCases[] = {
        // Away at a league club: its ground, its name as the league spells it.
        {"hartley celtic", "Riverside Rovers F.C.", "Hartley Celtic", CMatch::Venue::AWAY, "Away", "Victoria Park"},
        // At home: the club's own ground is not listed yet.
        {"RIVERSIDE ROVERS F.C.", "Hartley Celtic", "Hartley Celtic", CMatch::Venue::HOME, "Home", ""},
        // A side typed freely, no league club: as typed, no ground.
        {"Town Reserves", "Riverside Rovers F.C.", "Town Reserves", CMatch::Venue::AWAY, "Away", ""},
        {"Red Lion Athletic", "Riverside Rovers F.C.", "Red Lion Athletic", CMatch::Venue::AWAY, "Away", ""},
        // Neither side is the club: the away side, the home side's ground.
        {"Hartley Celtic", "Red Lion Athletic", "Red Lion Athletic", CMatch::Venue::UNKNOWN, "", "Victoria Park"},
        {"Hartley Celtic", "", "Hartley Celtic", CMatch::Venue::UNKNOWN, "", "Victoria Park"},
        // The club against itself names no venue.
        {"Riverside Rovers F.C.", "Riverside Rovers F.C.", "Riverside Rovers F.C.", CMatch::Venue::UNKNOWN, "", ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszHome << " v " << c.pszAway);
        CRow& rFixture =
            Insert(oDB.m_oFixtures, {{CFixtures::HOME_TEAM, c.pszHome}, {CFixtures::AWAY_TEAM, c.pszAway}});
        const CMatch oMatch(oDB, rFixture);
        EXPECT_EQ(std::string(oMatch.Opponents()), c.pszOpponents);
        EXPECT_EQ(oMatch.Where(), c.eVenue);
        EXPECT_STREQ(oMatch.VenueText(), c.pszVenue);
        EXPECT_EQ(std::string(oMatch.Ground()), c.pszGround);
    }

    // Once the club stands among the league clubs, its ground is the home ground.
    Insert(oDB.m_oOpponents, {{COpponents::NAME, "Riverside Rovers F.C."}, {COpponents::GROUND, "Riverside Meadow"}});
    CRow& rHome = Insert(oDB.m_oFixtures,
                         {{CFixtures::HOME_TEAM, "Riverside Rovers F.C."}, {CFixtures::AWAY_TEAM, "Hartley Celtic"}});
    EXPECT_EQ(std::string(CMatch(oDB, rHome).Ground()), "Riverside Meadow");
    EXPECT_EQ(std::string(CMatch(oDB, rHome).Opponents()), "Hartley Celtic");
}

TEST(MatchTest, TheKickOffIsTheFixturesTimeOfDay)
{
    const CZoneScope oZone("Europe/London");
    CTBKDB oDB;
    CRow& rFixture = Insert(oDB.m_oFixtures, {{CFixtures::HOME_TEAM, "Hartley Celtic"}});
    rFixture[CFixtures::DATE] = static_cast<time_t>(1743258600);   // 14:30 on 29 March 2025
    ASSERT_TRUE(CMatch(oDB, rFixture).KickOff().has_value());
    EXPECT_EQ(*CMatch(oDB, rFixture).KickOff(), CTime(14, 30, 0));
    rFixture[CFixtures::DATE] = static_cast<time_t>(1743206400);   // midnight
    EXPECT_FALSE(CMatch(oDB, rFixture).KickOff().has_value());
}

// The kick-off a date holds, wherever midnight falls.
TEST(MatchTest, ADateHoldsAKickOffUnlessItIsTheDaysFirstInstant)
{
    const struct
    {
        const char* pszZone;
        time_t tDate;
        int nKickOff;   // seconds after midnight, -1 for none
    } aCases[] = {
        {"Europe/London", 1743292800, -1},      // 00:00 on 30 March 2025
        {"Europe/London", 1743341400, 52200},   // 14:30 BST that day
        {"Europe/London", 1743292860, 60},      // 00:01
        // 4 November 2018 in Sao Paulo: the clocks went from 00:00 to 01:00.
        {"America/Sao_Paulo", 1541300400, -1},
        {"America/Sao_Paulo", 1541304000, 7200},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszZone << " " << c.tDate);
        const CZoneScope oZone(c.pszZone);
        const std::optional<CTime> oKickOff = CFixtures::KickOff(c.tDate);
        EXPECT_EQ(oKickOff.has_value() ? oKickOff->Value() : -1, c.nKickOff);
        const CDate oDay = CLocalCalendar::ToDate(static_cast<int32_t>(c.tDate));
        EXPECT_EQ(CFixtures::MatchDate(oDay, oKickOff), c.tDate);
    }
}
}   // namespace
