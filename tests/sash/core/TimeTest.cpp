/*
 * Checks CTime, which holds a time of day as seconds since midnight, when it is set from fields or
 * a raw count, formatted by flags and parsed from text. The tests keep three kinds of refusal
 * apart: a field or raw value out of range fails a check, malformed text makes Parse return false,
 * and a field that is no number throws CStrCvtException. A refused Set or Parse leaves the time as
 * it was, while a raw value is reduced to one within a day. The last test sends each second of a
 * day through Format and Parse.
 */
#include "sash/core/Time.h"

#include "sash/core/StrCvtException.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(TimeTest, SetStoresSecondsSinceMidnightAndGetSplitsThem)
{
    struct Case
    {
        int iHours, iMins, iSecs;
        int32_t nSecs;
    };
    // 14:25:07 is 14 * 3600 + 25 * 60 + 7 = 51907, and the last second of the day is 86399.
    const Case aCases[] = {
        {0, 0, 0, 0}, {0, 0, 59, 59}, {0, 59, 0, 3540}, {12, 0, 0, 43200}, {14, 25, 7, 51907}, {23, 59, 59, 86399},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nSecs);
        CTime oTime;
        oTime.Set(c.iHours, c.iMins, c.iSecs);
        EXPECT_EQ(oTime.Value(), c.nSecs);
        EXPECT_EQ(CTime(c.iHours, c.iMins, c.iSecs), oTime);
        EXPECT_EQ(CTime(c.nSecs), oTime);

        // Values that no time has, so a field that Get fails to write shows up even at midnight.
        int iHours = -1, iMins = -1, iSecs = -1;
        oTime.Get(iHours, iMins, iSecs);
        EXPECT_EQ(iHours, c.iHours);
        EXPECT_EQ(iMins, c.iMins);
        EXPECT_EQ(iSecs, c.iSecs);
    }
}

TEST(TimeTest, SetWithAFieldOutOfRangeIsReportedAndChangesNothing)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        int iHours, iMins, iSecs;
        const char* pszCheck;
    };
    const Case aCases[] = {
        {24, 0, 0, "(iHours >= 0) && (iHours <= 23)"}, {-1, 0, 0, "(iHours >= 0) && (iHours <= 23)"},
        {0, 60, 0, "(iMins >= 0) && (iMins <= 59)"},   {0, -1, 0, "(iMins >= 0) && (iMins <= 59)"},
        {0, 0, 60, "(iSecs >= 0) && (iSecs <= 59)"},   {0, 0, -1, "(iSecs >= 0) && (iSecs <= 59)"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszCheck);
        EXPECT_FALSE(CTime::IsValid(c.iHours, c.iMins, c.iSecs));
        // Not midnight, so a Set that cleared the time would be told apart from one that left it
        // alone.
        CTime oTime(12, 30, 0);
        CReportCapture oCapture;
        oTime.Set(c.iHours, c.iMins, c.iSecs);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
        EXPECT_EQ(oTime, CTime(12, 30, 0));
    }
}

TEST(TimeTest, ARawValueOutsideADayIsReportedAndReducedToItsTimeOfDay)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        int32_t nSecs, nExpected;
    };
    // The value is reduced modulo 86400 and the result is never negative: -1 becomes the last
    // second of the day. INT32_MIN leaves a remainder of -11648, and 86400 - 11648 = 74752.
    const Case aCases[] = {{86400, 0}, {86400 + 61, 61}, {-1, 86399}, {INT32_MIN, 74752}, {INT32_MAX, 11647}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nSecs);
        CReportCapture oCapture;
        EXPECT_EQ(CTime(c.nSecs).Value(), c.nExpected);
        EXPECT_TRUE(oCapture.Failed("(nSecs >= 0) && (nSecs < CDate::SECS_PER_DAY)")) << oCapture.Expressions();
    }
}

TEST(TimeTest, FormatConcatenatesThePartsAndDropsAFinalColon)
{
    struct Case
    {
        unsigned nFlags;
        const char* pszExpected;
    };
    // Each part has two digits. Hours and minutes bring a colon with them, which is dropped when
    // nothing follows: hours alone give "09", hours with seconds "09:07".
    const Case aCases[] = {
        {0, ""},
        {CTime::FMT_HOURS, "09"},
        {CTime::FMT_MINS, "05"},
        {CTime::FMT_SECS, "07"},
        {CTime::FMT_HOURS | CTime::FMT_MINS, "09:05"},
        {CTime::FMT_MINS | CTime::FMT_SECS, "05:07"},
        {CTime::FMT_HOURS | CTime::FMT_SECS, "09:07"},
        {CTime::FMT_HOURS | CTime::FMT_MINS | CTime::FMT_SECS, "09:05:07"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nFlags);
        EXPECT_STREQ(CTime(9, 5, 7).Format(c.nFlags), c.pszExpected);
    }
    // The three flags together must have the value 0x07.
    EXPECT_STREQ(CTime(23, 59, 59).Format(0x07), "23:59:59");
}

TEST(TimeTest, ParseReadsHoursMinutesAndOptionalSeconds)
{
    struct Case
    {
        const char* pszText;
        CTime oExpected;
    };
    // Fields of one digit are accepted in "1:2:3", although "1:2" is among the texts refused in
    // the next test.
    const Case aCases[] = {
        {"12:30", CTime(12, 30, 0)},
        {"12:30:45", CTime(12, 30, 45)},
        {"1:2:3", CTime(1, 2, 3)},
        {"00:00", CTime(0, 0, 0)},
        {"23:59:59", CTime(23, 59, 59)},
        {"08:09:08", CTime(8, 9, 8)},   // decimal, although "08" would be octal to strtol
        {"12:30:", CTime(12, 30, 0)},   // a final separator ends the last field
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        CTime oTime;
        EXPECT_TRUE(oTime.Parse(c.pszText));
        EXPECT_EQ(oTime, c.oExpected);
    }
}

TEST(TimeTest, ParseRefusesMalformedTextAndKeepsTheTime)
{
    // These give false without an exception: too few or too many fields, a field that is too long,
    // or a number outside its range.
    const char* const aErrors[] = {
        "", "1:2", "12:30:45:1", "12:30:450", "24:00", "12:60", "12:30:60", "-1:30", "1:2:3:4", "12345", "12:-1:0",
    };
    for (const char* pszText : aErrors)
    {
        SCOPED_TRACE(pszText);
        CTime oTime(6, 7, 8);
        EXPECT_FALSE(oTime.Parse(pszText));
        EXPECT_EQ(oTime, CTime(6, 7, 8));
    }
}

TEST(TimeTest, ParseOfAFieldThatIsNoNumberThrowsAndKeepsTheTime)
{
    // The fields are separated as they should be, but one of them does not convert; in the last
    // text the trailing space counts as part of the field.
    const char* const aErrors[] = {"ab:30", "12:3x", "12:30:4 "};
    for (const char* pszText : aErrors)
    {
        SCOPED_TRACE(pszText);
        CTime oTime(6, 7, 8);
        EXPECT_THROW(oTime.Parse(pszText), CStrCvtException);
        // In "12:3x" the hours are readable, yet they must not be stored before the minutes have
        // been converted.
        EXPECT_EQ(oTime, CTime(6, 7, 8));
    }
}

TEST(TimeTest, EverySecondOfTheDayFormatsAndParsesBack)
{
    for (int32_t nSecs = 0; nSecs < 86400; ++nSecs)
    {
        const CTime oTime(nSecs);
        CTime oParsed;
        // ASSERT ends the test at the first second that fails, where EXPECT could print tens of
        // thousands of messages.
        ASSERT_TRUE(oParsed.Parse(oTime.Format(CTime::FMT_HOURS | CTime::FMT_MINS | CTime::FMT_SECS))) << nSecs;
        ASSERT_EQ(oParsed, oTime);
    }
}
}   // namespace
