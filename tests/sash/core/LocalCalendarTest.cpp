/*
 * Checks the conversion between calendar dates in a local time zone and 32-bit counts of seconds
 * since 1970 UTC. Most tests set a zone through CZoneScope, convert in both directions and compare
 * with fixed instants or with neighbouring days. A date is stored as the first instant of that
 * local day, which is not always midnight, and results outside the 32-bit range are clamped. The
 * zone applies to the whole process while its scope lives, so conversions must run inside that
 * scope. The last two tests read the clock, first running and then stopped at a chosen instant.
 */
#include "sash/core/LocalCalendar.h"

#include "support/ReportCapture.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
// A zone name the C library does not know silently reads as UTC.
void ExpectZoneInstalled(const char* pszZone)
{
    // A failing ASSERT returns from this helper only, so the calling test goes on with its next
    // statement.
    ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + pszZone))
        << pszZone << " is missing: install tzdata";
}

struct ZoneCase
{
    // Where the flag is false, the sweep below leaves out the check that the day starts at
    // 00:00:00.
    const char* pszZone;
    bool bMidnightAlwaysExists;   // in 1970-2038
};

const ZoneCase s_aZones[] = {
    {"UTC", true},          {"Europe/London", true},      {"America/New_York", true}, {"Pacific/Auckland", true},
    {"Asia/Kolkata", true}, {"America/Sao_Paulo", false},   // summer time began at midnight
};

// A CDate advances by a fixed 86400 seconds per day, whatever the zone, so the 23- and 25-hour
// days of a clock change cannot make this step miss or repeat a date.
CDate NextDay(const CDate& rDate)
{
    return CDate(rDate.Value() + CDate::SECS_PER_DAY);
}

TEST(LocalCalendarTest, EveryPickableDayIsStoredAsItsFirstLocalInstantAndReadsBack)
{
    for (const ZoneCase& z : s_aZones)
    {
        SCOPED_TRACE(z.pszZone);
        ExpectZoneInstalled(z.pszZone);
        CZoneScope oZone(z.pszZone);
        // Lower than every 32-bit value, so the first day passes the ordering check without a
        // special case.
        int64_t tPrevious = INT64_MIN;
        for (CDate oDate = CDate::Min(); oDate <= CDate::Max(); oDate = NextDay(oDate))
        {
            const int32_t tValue = CLocalCalendar::ToTimeValue(oDate);
            ASSERT_EQ(CLocalCalendar::ToDate(tValue), oDate) << oDate.Format(0xA4);
            // Together with the check above, this proves that tValue is the first second of the
            // day: it reads as oDate, and one second earlier still reads as the day before.
            ASSERT_EQ(CLocalCalendar::ToDate(tValue - 1), CDate(oDate.Value() - CDate::SECS_PER_DAY))
                << oDate.Format(0xA4);
            // Stored values must rise strictly with the date, or sorting by them would not sort by
            // day.
            ASSERT_GT(tValue, tPrevious) << oDate.Format(0xA4);
            if (z.bMidnightAlwaysExists)
            {
                ASSERT_EQ(CLocalCalendar::ToDateTime(tValue).Time(), CTime()) << oDate.Format(0xA4);
            }
            tPrevious = tValue;
        }
    }
}

TEST(LocalCalendarTest, DaysAroundClockChangesAndTheLimitsHaveTheirLocalMidnight)
{
    struct Case
    {
        const char* pszZone;
        CDate oDate;
        int32_t tExpected;   // worked out from the zone data apart from this code
    };
    // On most clock-change days here the change comes after midnight, so the day still starts with
    // the old offset. London on 28 October 2018 starts in summer time, one hour ahead of UTC:
    // 1540684800 - 3600 = 1540681200. New York on 4 November 2018 is still four hours behind:
    // 1541289600 + 14400 = 1541304000.
    const Case aCases[] = {
        {"UTC", CDate(1, 1, 1970), 0},
        {"UTC", CDate(31, 12, 2037), 2145830400},
        {"Europe/London", CDate(1, 1, 1970), -3600},   // British Standard Time, all year
        {"Europe/London", CDate(25, 3, 2018), 1521936000},
        {"Europe/London", CDate(28, 10, 2018), 1540681200},
        {"Europe/London", CDate(31, 12, 2037), 2145830400},
        {"America/New_York", CDate(1, 1, 1970), 18000},
        {"America/New_York", CDate(11, 3, 2018), 1520744400},
        {"America/New_York", CDate(4, 11, 2018), 1541304000},
        {"America/New_York", CDate(31, 12, 2037), 2145848400},
        {"Pacific/Auckland", CDate(1, 1, 1970), -43200},
        {"Pacific/Auckland", CDate(1, 4, 2018), 1522494000},
        {"Pacific/Auckland", CDate(30, 9, 2018), 1538222400},
        {"Pacific/Auckland", CDate(31, 12, 2037), 2145783600},
        {"Asia/Kolkata", CDate(1, 1, 1970), -19800},
        {"Asia/Kolkata", CDate(31, 12, 2037), 2145810600},
        {"America/Sao_Paulo", CDate(4, 11, 2018), 1541300400},   // midnight skipped: 01:00
        {"America/Sao_Paulo", CDate(17, 2, 2018), 1518832800},   // the hour before midnight repeated
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(std::string(c.pszZone) + " " + c.oDate.Format(0xA4).c_str());
        ExpectZoneInstalled(c.pszZone);
        CZoneScope oZone(c.pszZone);
        EXPECT_EQ(CLocalCalendar::ToTimeValue(c.oDate), c.tExpected);
        // The expected number is used here, not the result of ToTimeValue, so two errors that
        // cancel out cannot pass.
        EXPECT_EQ(CLocalCalendar::ToDate(c.tExpected), c.oDate);
    }
}

TEST(LocalCalendarTest, ADaySkippedByTheZoneGivesTheFirstInstantAfterIt)
{
    ExpectZoneInstalled("Pacific/Apia");
    CZoneScope oZone("Pacific/Apia");   // went from 29 to 31 December 2011
    // No local instant belongs to 30 December, so its value is the start of the 31st and reads
    // back as the 31st. One second earlier is the 29th: two dates apart in a single second.
    const int32_t tValue = CLocalCalendar::ToTimeValue(CDate(30, 12, 2011));
    EXPECT_EQ(tValue, CLocalCalendar::ToTimeValue(CDate(31, 12, 2011)));
    EXPECT_EQ(CLocalCalendar::ToDate(tValue), CDate(31, 12, 2011));
    EXPECT_EQ(CLocalCalendar::ToDate(tValue - 1), CDate(29, 12, 2011));
}

TEST(LocalCalendarTest, AClockStampedValueReadsAsItsLocalDayAndTime)
{
    struct Case
    {
        const char* pszZone;
        int32_t tValue;
        CDateTime oExpected;
    };
    // 1046701500 is 14:25 UTC on 3 March 2003. New York is five hours behind, giving 09:25, and
    // Auckland thirteen ahead, giving 03:25 on the 4th. The value -1 is an ordinary instant, one
    // second before 1970 UTC, and must not be taken as an error mark.
    const Case aCases[] = {
        {"UTC", 1046701500, CDateTime(CDate(3, 3, 2003), CTime(14, 25, 0))},
        {"America/New_York", 1046701500, CDateTime(CDate(3, 3, 2003), CTime(9, 25, 0))},
        {"Pacific/Auckland", 1046701500, CDateTime(CDate(4, 3, 2003), CTime(3, 25, 0))},
        {"Asia/Kolkata", 1046701500, CDateTime(CDate(3, 3, 2003), CTime(19, 55, 0))},
        {"America/New_York", 1046653200, CDateTime(CDate(2, 3, 2003), CTime(20, 0, 0))},
        {"America/New_York", -1, CDateTime(CDate(31, 12, 1969), CTime(18, 59, 59))},
        {"Pacific/Auckland", -1, CDateTime(CDate(1, 1, 1970), CTime(11, 59, 59))},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(std::string(c.pszZone) + " " + std::to_string(c.tValue));
        ExpectZoneInstalled(c.pszZone);
        CZoneScope oZone(c.pszZone);
        EXPECT_EQ(CLocalCalendar::ToDateTime(c.tValue), c.oExpected);
        EXPECT_EQ(CLocalCalendar::ToDate(c.tValue), c.oExpected.Date());
        // The way back is exact because none of these local times falls in an hour that a clock
        // change repeats.
        EXPECT_EQ(CLocalCalendar::ToTimeValue(c.oExpected), c.tValue);
    }
}

TEST(LocalCalendarTest, ValuesBeyondThe32BitRangeAreClamped)
{
    {
        CZoneScope oZone("Pacific/Auckland");   // local midnight of 14 Dec 1901 is before the range
        EXPECT_EQ(CLocalCalendar::ToTimeValue(CDate::Earliest()), INT32_MIN);
        EXPECT_EQ(CLocalCalendar::ToDate(INT32_MIN), CDate::Earliest());
        // The last instant is already the afternoon of 19 January 2038 in Auckland, later than a
        // CDateTime can hold, so the result stops at the largest one.
        EXPECT_EQ(CLocalCalendar::ToDateTime(INT32_MAX), CDateTime(INT32_MAX));
    }
    {
        // Here the local clock is behind UTC, so the limits fail the other way round: the first
        // instant reads too early for a CDate, and the last local day starts after the final
        // 32-bit second.
        CZoneScope oZone("America/New_York");   // 13 Dec 1901 locally, a day no CDate holds
        EXPECT_EQ(CLocalCalendar::ToDate(INT32_MIN), CDate::Earliest());
        EXPECT_EQ(CLocalCalendar::ToDateTime(INT32_MIN), CDateTime(CDate::Earliest(), CTime()));
        EXPECT_EQ(CLocalCalendar::ToTimeValue(CDate::Latest()), INT32_MAX);
        EXPECT_EQ(CLocalCalendar::ToTimeValue(CDateTime(INT32_MAX)), INT32_MAX);
        // The range ends at 03:14:07 UTC on 19 January, which is 22:14:07 on the 18th in New York.
        // A clamped date therefore need not read back as itself.
        EXPECT_EQ(CLocalCalendar::ToDate(INT32_MAX), CDate(18, 1, 2038));
    }
}

TEST(LocalCalendarTest, TheClockReadsTheLocalWallClock)
{
    for (const ZoneCase& z : s_aZones)
    {
        SCOPED_TRACE(z.pszZone);
        CZoneScope oZone(z.pszZone);
        // The clock may tick between any two calls, so each reading is only required to lie
        // between the instants taken before and after.
        const int32_t tBefore = static_cast<int32_t>(std::time(nullptr));
        const CDateTime oNow = CLocalCalendar::Now();
        const CDate oToday = CDate::Today();
        const CTime oTime = CTime::Current();
        const CDateTime oCurrent = CDateTime::Current();
        const int32_t tAfter = static_cast<int32_t>(std::time(nullptr));

        const CDateTime oFirst = CLocalCalendar::ToDateTime(tBefore);
        const CDateTime oLast = CLocalCalendar::ToDateTime(tAfter);
        EXPECT_LE(oFirst, oNow);
        EXPECT_LE(oNow, oLast);
        EXPECT_LE(oFirst, oCurrent);
        EXPECT_LE(oCurrent, oLast);
        EXPECT_LE(oFirst.Date(), oToday);
        EXPECT_LE(oToday, oLast.Date());
        // A time of day starts again at midnight: 23:59:59 followed by 00:00:00 would break the
        // order although the clock is right.
        if (oFirst.Date() == oLast.Date())   // no midnight in between
        {
            EXPECT_LE(oFirst.Time(), oTime);
            EXPECT_LE(oTime, oLast.Time());
        }
    }
}
}   // namespace

// The tests' stopped clock: every reading of the clock is the chosen instant
// in the zone's wall-clock time, until the scope gives the clock back.
TEST(LocalCalendarTest, AStoppedClockReadsTheChosenInstantInTheZone)
{
    // One instant gives all three rows: 23:30 UTC is 00:30 on the next day in London, an hour
    // ahead in summer, and 19:30 in New York, four hours behind.
    const struct
    {
        const char* pszZone;
        CDate oDate;
        CTime oTime;
    } aCases[] = {
        {"UTC", CDate(30, 6, 2024), CTime(23, 30, 0)},
        {"Europe/London", CDate(1, 7, 2024), CTime(0, 30, 0)},
        {"America/New_York", CDate(30, 6, 2024), CTime(19, 30, 0)},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszZone);
        {
            // The inner block ends the scope before the last check, which needs the running clock.
            const CZoneScope oZone(rCase.pszZone, 1719790200);   // 2024-06-30 23:30 UTC
            EXPECT_EQ(CLocalCalendar::Now(), CDateTime(rCase.oDate, rCase.oTime));
            EXPECT_EQ(CDateTime::Current(), CDateTime(rCase.oDate, rCase.oTime));
            EXPECT_EQ(CDate::Today(), rCase.oDate);
            EXPECT_EQ(CTime::Current(), rCase.oTime);
        }
        // The stopped instant lies in 2024, so a date after 1 January 2025 can only come from the
        // system clock. The machine's own date must be later than that too.
        EXPECT_GT(CDate::Today(), CDate(1, 1, 2025));   // the system clock again
    }
}
