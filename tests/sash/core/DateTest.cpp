/*
 * Tests CDate, which keeps a day as a signed 32-bit count of seconds from 1 January 1970, in whole
 * days. That type limits dates to 14 December 1901 to 19 January 2038, a narrower span than the
 * years 1901 to 2099 that the year check lets through, so several tests probe the gap between the
 * two. One table of known dates serves both the Set and Get test and the Format and Parse test.
 * Bad input is refused in different ways: Set raises a report, while Parse returns false or
 * throws, and in all of these the date must keep its old value.
 */
#include "sash/core/Date.h"

#include "sash/core/StrCvtException.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// These four are handed to CReportCapture::Failed, to tell which condition refused a date and not
// merely that one did.
const char* const YEAR_CHECK = "(iYear >= MIN_YEAR) && (iYear <= MAX_YEAR)";
const char* const MONTH_CHECK = "(iMonth >= 1) && (iMonth <= 12)";
const char* const DAY_CHECK = "(iDay >= 1) && (iDay <= DaysInMonth(iMonth, iYear))";
// Comes into play for dates that exist in the calendar but do not fit the value: 1 January 1901
// passes the year, month and day checks and fails here.
const char* const RANGE_CHECK = "InRange(nDays)";

// One known date in all the forms CDate gives it: its fields, its stored value and its week day.
struct DateCase
{
    const char* pszName;
    int iDay, iMonth, iYear;
    // The limit is 24855 days either way, 24855 * 86400 = 2147472000. One more day makes
    // 2147558400, above the highest 32-bit value, 2147483647.
    int32_t tValue;   // seconds from 1 Jan 1970, whole days
    // Day 0 is a Thursday, 3, and the count must run backwards through 1970 without going
    // negative: 31 December 1969 is 2, and 14 December 1901, 24855 days earlier than day 0, is 5.
    int iWeekDay;     // Monday 0
};

// Values and week days worked out apart from the code under test.
const DateCase s_aDates[] = {
    {"the first day of 1970", 1, 1, 1970, 0, 3},
    {"the day after", 2, 1, 1970, 86400, 4},
    {"the first Monday of 1970", 5, 1, 1970, 4 * 86400, 0},
    {"the day before 1970", 31, 12, 1969, -86400, 2},
    {"a Monday in March", 3, 3, 2003, 1046649600, 0},
    {"a leap day of a century year", 29, 2, 2000, 951782400, 1},
    {"the last day before 2038", 31, 12, 2037, 2145830400, 3},
    {"the last pickable day", 1, 1, 2038, 2145916800, 4},
    {"the first day a 32-bit value holds", 14, 12, 1901, -2147472000, 5},
    {"the last day a 32-bit value holds", 19, 1, 2038, 2147472000, 1},
};

TEST(DateTest, SetStoresWholeDaysAndGetReadsThemBack)
{
    for (const DateCase& c : s_aDates)
    {
        SCOPED_TRACE(c.pszName);
        CDate oDate;
        oDate.Set(c.iDay, c.iMonth, c.iYear);
        EXPECT_EQ(oDate.Value(), c.tValue);
        EXPECT_EQ(oDate.DayOfWeek(), c.iWeekDay);
        // The constructor taking three fields must agree with Set.
        EXPECT_EQ(CDate(c.iDay, c.iMonth, c.iYear), oDate);

        // Zero is no valid day, month or year, so a Get that left one of them unwritten would
        // show.
        int iDay = 0, iMonth = 0, iYear = 0;
        oDate.Get(iDay, iMonth, iYear);
        EXPECT_EQ(iDay, c.iDay);
        EXPECT_EQ(iMonth, c.iMonth);
        EXPECT_EQ(iYear, c.iYear);
    }
}

TEST(DateTest, EveryDayOfTheRangeRoundTripsAndFollowsItsPredecessor)
{
    // The walk starts from the earliest day's week day, which the table above checks by itself;
    // the loop then begins one day later, so that each day has a predecessor to follow.
    int iPrevWeekDay = CDate::Earliest().DayOfWeek();
    // The counter is 64 bits wide because the step past the latest day gives 2147558400, which
    // would overflow an int32_t before the comparison could end the loop.
    for (int64_t tValue = int64_t{CDate::Earliest().Value()} + 86400; tValue <= CDate::Latest().Value();
         tValue += 86400)
    {
        const CDate oDate(static_cast<int32_t>(tValue));
        int iDay = 0, iMonth = 0, iYear = 0;
        oDate.Get(iDay, iMonth, iYear);
        // The loop covers 49710 days, so it asserts and stops at the first wrong one instead of
        // reporting thousands. The fields are validated before the next line builds a date from
        // them, since an invalid date would raise a report there.
        ASSERT_TRUE(CDate::IsValid(iDay, iMonth, iYear)) << tValue;
        ASSERT_EQ(CDate(iDay, iMonth, iYear).Value(), tValue) << iDay << "/" << iMonth << "/" << iYear;
        ASSERT_EQ(oDate.DayOfWeek(), (iPrevWeekDay + 1) % 7) << tValue;
        iPrevWeekDay = oDate.DayOfWeek();
    }
}

// The value is rounded down to midnight, not towards zero. For -1, a plain integer division by
// 86400 would give day 0, but the second belongs to day -1, 31 December 1969. At the bottom,
// rounding INT32_MIN down would give day -24856, which does not fit in 32 bits, so the result is
// held at the earliest day.
TEST(DateTest, ATimeValueIsTruncatedDownToItsDay)
{
    struct Case
    {
        const char* pszName;
        int32_t tValue;
        CDate oExpected;
    };
    const Case aCases[] = {
        {"3 March 2003 14:25:00", 1046701500, CDate(3, 3, 2003)},
        {"the last second of a day", 86400 - 1, CDate(1, 1, 1970)},
        {"the first second of a day", 86400, CDate(2, 1, 1970)},
        {"a second before 1970 belongs to the day before", -1, CDate(31, 12, 1969)},
        {"the highest 32-bit value", INT32_MAX, CDate(19, 1, 2038)},
        // 13 December 1901, whose midnight no 32-bit value holds
        {"the lowest 32-bit value", INT32_MIN, CDate::Earliest()},
        {"the last second before the first whole day", -2147472000 - 1, CDate::Earliest()},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CDate(c.tValue), c.oExpected);
    }
}

TEST(DateTest, LimitsAreTheFirstAndLastDays)
{
    EXPECT_EQ(CDate::Min(), CDate(1, 1, 1970));
    EXPECT_EQ(CDate::Min().Value(), 0);
    EXPECT_EQ(CDate::Max(), CDate(1, 1, 2038));
    EXPECT_EQ(CDate::Earliest(), CDate(14, 12, 1901));
    EXPECT_EQ(CDate::Latest(), CDate(19, 1, 2038));
    // Min and Max lie strictly inside what the type can hold, so a date may be valid and still
    // fall outside them.
    EXPECT_LT(CDate::Earliest(), CDate::Min());
    EXPECT_LT(CDate::Max(), CDate::Latest());
}

TEST(DateTest, DaysInMonthFollowsTheTable)
{
    struct Case
    {
        int iMonth, iYear, nDays;
    };
    // The last row holds the Februaries. Within 1901 to 2099 each year divisible by four is a leap
    // year, since 2000 is divisible by 400; 1900 and 2100, which are not leap years, lie just
    // outside.
    const Case aCases[] = {
        {1, 2003, 31}, {2, 2003, 28}, {3, 2003, 31}, {4, 2003, 30},  {5, 2003, 31},  {6, 2003, 30},
        {7, 2003, 31}, {8, 2003, 31}, {9, 2003, 30}, {10, 2003, 31}, {11, 2003, 30}, {12, 2003, 31},
        {2, 2000, 29}, {2, 2004, 29}, {2, 1904, 29}, {2, 2096, 29},  {2, 1901, 28},  {2, 2099, 28},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(std::to_string(c.iMonth) + "/" + std::to_string(c.iYear));
        EXPECT_EQ(CDate::DaysInMonth(c.iMonth, c.iYear), c.nDays);
    }
}

TEST(DateTest, DaysInMonthOutOfRangeIsReported)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        const char* pszName;
        int iMonth, iYear;
        const char* pszCheck;
    };
    const Case aCases[] = {
        {"1900 is below the first year", 2, 1900, YEAR_CHECK},
        {"2100 is above the last year", 2, 2100, YEAR_CHECK},
        {"month 0", 0, 2003, MONTH_CHECK},
        {"month 13", 13, 2003, MONTH_CHECK},
        {"a month far off the table", -100000, 2003, MONTH_CHECK},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A fresh capture for each case, so that a report from an earlier one cannot satisfy the
        // check.
        CReportCapture oCapture;
        CDate::DaysInMonth(c.iMonth, c.iYear);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
    }
    // This second capture takes the report that month 13 raises, leaving the returned value to be
    // looked at. With 0 days in the month, no day can pass the day check.
    CReportCapture oCapture;
    EXPECT_EQ(CDate::DaysInMonth(13, 2003), 0);
}

TEST(DateTest, SetWithAFieldOutOfRangeIsReportedAndChangesNothing)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        const char* pszName;
        int iDay, iMonth, iYear;
        const char* pszCheck;
    };
    // The cases follow the checks from field to calendar to storage. The last four are real dates
    // or years at the edges: 31 December 2099 has a valid year, month and day and is refused for
    // its value alone.
    const Case aCases[] = {
        {"day 0", 0, 1, 2003, DAY_CHECK},
        {"day 32", 32, 1, 2003, DAY_CHECK},
        {"29 February in a common year", 29, 2, 2003, DAY_CHECK},
        {"31 April", 31, 4, 2003, DAY_CHECK},
        {"month 0", 1, 0, 2003, MONTH_CHECK},
        {"month 13", 1, 13, 2003, MONTH_CHECK},
        {"year 1900", 1, 1, 1900, YEAR_CHECK},
        {"year 2100", 1, 1, 2100, YEAR_CHECK},
        {"a date before a 32-bit value", 13, 12, 1901, RANGE_CHECK},
        {"the first day of the first year", 1, 1, 1901, RANGE_CHECK},
        {"a date after a 32-bit value", 20, 1, 2038, RANGE_CHECK},
        {"the last day of the last year", 31, 12, 2099, RANGE_CHECK},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // IsValid gives the same verdict as Set. It is called before the capture exists, so the
        // count below covers Set alone.
        EXPECT_FALSE(CDate::IsValid(c.iDay, c.iMonth, c.iYear));
        CDate oDate(3, 3, 2003);
        CReportCapture oCapture;
        oDate.Set(c.iDay, c.iMonth, c.iYear);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
        // Exactly one report means that Set stops at the first failed check. With month 13, going
        // on to the day check would ask DaysInMonth for that month and raise another.
        EXPECT_EQ(oCapture.Count(), 1) << oCapture.Expressions();
        EXPECT_EQ(oDate, CDate(3, 3, 2003));
    }
}

TEST(DateTest, FormatConcatenatesThePartsInTheirFixedOrder)
{
    struct Case
    {
        unsigned nFlags;
        const char* pszExpected;
    };
    // A separator appears only if a later part follows: a space after a day name, a slash after
    // the day number and after the month number. Month names take none, hence "March2003" and,
    // with all eight flags set, "MarMarch03/032003". The order of the flags in the expression
    // makes no difference.
    const Case aCases[] = {
        {0, ""},
        {CDate::FMT_SHORT_DAY_NAME, "Mon"},
        {CDate::FMT_LONG_DAY_NAME, "Monday"},
        {CDate::FMT_DAY, "03"},
        {CDate::FMT_SHORT_MONTH_NAME, "Mar"},
        {CDate::FMT_LONG_MONTH_NAME, "March"},
        {CDate::FMT_MONTH, "03"},
        {CDate::FMT_SHORT_YEAR, "03"},
        {CDate::FMT_LONG_YEAR, "2003"},
        {CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR, "03/03/2003"},
        {CDate::FMT_DAY | CDate::FMT_MONTH, "03/03"},
        {CDate::FMT_SHORT_DAY_NAME | CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR, "Mon 03/03/03"},
        {CDate::FMT_LONG_DAY_NAME | CDate::FMT_DAY | CDate::FMT_LONG_MONTH_NAME | CDate::FMT_LONG_YEAR,
         "Monday 03/March2003"},
        {CDate::FMT_SHORT_DAY_NAME | CDate::FMT_LONG_DAY_NAME, "Mon Monday"},
        {0xFF, "Mon Monday 03/MarMarch03/032003"},
    };
    const CDate oDate(3, 3, 2003);
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nFlags);
        EXPECT_STREQ(oDate.Format(c.nFlags), c.pszExpected);
    }
}

TEST(DateTest, FormatNamesEveryDayAndMonth)
{
    const char* const aShortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const char* const aLongDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i)
    {
        // 5 January 1970 is a Monday, so adding i walks the week in the order of the tables.
        const CDate oDate(5 + i, 1, 1970);
        EXPECT_STREQ(oDate.Format(CDate::FMT_SHORT_DAY_NAME), aShortDays[i]);
        EXPECT_STREQ(oDate.Format(CDate::FMT_LONG_DAY_NAME), aLongDays[i]);
    }
    const char* const aShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* const aLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i)
    {
        const CDate oDate(1, i + 1, 1999);
        EXPECT_STREQ(oDate.Format(CDate::FMT_SHORT_MONTH_NAME), aShortMonths[i]);
        EXPECT_STREQ(oDate.Format(CDate::FMT_LONG_MONTH_NAME), aLongMonths[i]);
    }
    // All parts again for a date with a negative value; the short year is the last two digits, 69.
    EXPECT_STREQ(CDate(31, 12, 1969).Format(0xFF), "Wed Wednesday 31/DecDecember12/691969");
}

TEST(DateTest, ParseReadsDayMonthYear)
{
    struct Case
    {
        const char* pszText;
        CDate oExpected;
    };
    // Leading zeros are optional, so "3/3/2003" and "03/03/2003" give the same date.
    const Case aCases[] = {
        {"03/03/2003", CDate(3, 3, 2003)},  {"3/3/2003", CDate(3, 3, 2003)},     {"1/1/1970", CDate(1, 1, 1970)},
        {"29/02/2000", CDate(29, 2, 2000)}, {"31/12/2037", CDate(31, 12, 2037)}, {"14/12/1901", CDate(14, 12, 1901)},
        {"08/09/2003", CDate(8, 9, 2003)},   // decimal, although "08" would be octal to strtol
        {"09/08/1999", CDate(9, 8, 1999)},  {"1/1/2003/", CDate(1, 1, 2003)},   // a final separator ends the last field
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        CDate oDate;
        EXPECT_TRUE(oDate.Parse(c.pszText));
        EXPECT_EQ(oDate, c.oExpected);
    }
}

TEST(DateTest, ParseRefusesMalformedTextAndKeepsTheDate)
{
    // "01012003" and "1/12003/" are eight characters long, as is the accepted "3/3/2003", so it is
    // their number of fields that refuses them and not their length. "-1/01/2003" returns false
    // instead of throwing, because -1 is a number, though no day.
    const char* const aErrors[] = {
        "",                // too short
        "1/1/03",          // too short
        "01/01/03",        // a two-digit year is year 3
        "001/001/20030",   // too long
        "29/02/2003",      // not a leap year
        "31/04/2003",
        "00/01/2003",
        "32/01/2003",
        "01/00/2003",
        "01/13/2003",
        "01/01/1900",   // the year must be after 1900
        "01/01/2100",   // and before 2100
        "01/01/2099",   // a year in range whose date a 32-bit value cannot hold
        "13/12/1901",
        "1/1/1/2003",   // four fields
        "01012003",     // one field
        "1/12003/",     // two fields
        "-1/01/2003",
        "1//12/2003",   // an empty field reads as 0
    };
    for (const char* pszText : aErrors)
    {
        SCOPED_TRACE(pszText);
        // Starting from a date that none of the texts spells makes a partial change visible.
        CDate oDate(3, 3, 2003);
        EXPECT_FALSE(oDate.Parse(pszText));
        EXPECT_EQ(oDate, CDate(3, 3, 2003));
    }
}

TEST(DateTest, ParseOfAFieldThatIsNoNumberThrowsAndKeepsTheDate)
{
    // A field must be a number to its last character: "0x" starts with a digit and "1 " ends in a
    // space, and both throw. In "01/01/20o3" the first two fields convert before the third fails,
    // so nothing may be stored until all three have been read.
    const char* const aErrors[] = {"aa/01/2003", "01/0x/2003", "01/01/20o3", "1 /1/2003"};
    for (const char* pszText : aErrors)
    {
        SCOPED_TRACE(pszText);
        CDate oDate(3, 3, 2003);
        EXPECT_THROW(oDate.Parse(pszText), CStrCvtException);
        EXPECT_EQ(oDate, CDate(3, 3, 2003));
    }
}

TEST(DateTest, FormatAndParseRoundTrip)
{
    // Day, month and long year give "03/03/2003", the form Parse reads. With the short year the
    // text would be "03/03/03", which Parse takes for year 3 and refuses.
    const unsigned nFlags = CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR;
    for (const DateCase& c : s_aDates)
    {
        SCOPED_TRACE(c.pszName);
        const CDate oDate(c.iDay, c.iMonth, c.iYear);
        CDate oParsed;
        EXPECT_TRUE(oParsed.Parse(oDate.Format(nFlags)));
        EXPECT_EQ(oParsed, oDate);
    }
}
}   // namespace
