/*
 * Checks CDateTime, which joins a CDate and a CTime into one 32-bit count of seconds from 1970 and
 * splits it again. The date part is the day rounded down and the time part is the seconds left
 * over, so negative values split properly as well. A failed field check leaves the object
 * unchanged when Set is used, and a sum too large for 32 bits is held at the highest value when
 * the two parts are joined by the constructor.
 */
#include "sash/core/DateTime.h"

#include "support/ReportCapture.h"

#include <gtest/gtest.h>

namespace
{
struct SplitCase
{
    const char* pszName;
    int32_t tValue;
    CDate oDate;
    CTime oTime;
};

TEST(DateTimeTest, AValueSplitsIntoItsDateAndTime)
{
    // For -1 the day is -86400 and the time the remaining 86399 seconds, 23:59:59. The last
    // pickable second is likewise 2145916800 + 86399 = 2146003199.
    const SplitCase aCases[] = {
        {"noon on 31 December 2003", 1072872000, CDate(31, 12, 2003), CTime(12, 0, 0)},
        {"the first second", 0, CDate(1, 1, 1970), CTime(0, 0, 0)},
        {"the last second before 1970", -1, CDate(31, 12, 1969), CTime(23, 59, 59)},
        {"the last pickable second", 2146003199, CDate(1, 1, 2038), CTime(23, 59, 59)},
        {"the highest 32-bit value", INT32_MAX, CDate(19, 1, 2038), CTime(3, 14, 7)},
    };
    for (const SplitCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const CDateTime oValue(c.tValue);
        EXPECT_EQ(oValue.Date(), c.oDate);
        EXPECT_EQ(oValue.Time(), c.oTime);
        // Joining the expected parts must give the original value, which tests the opposite
        // direction with the same data.
        EXPECT_EQ(CDateTime(c.oDate, c.oTime), oValue);
    }
}

TEST(DateTimeTest, SetBuildsBothPartsAndGetReturnsTheFields)
{
    CDateTime oValue;
    oValue.Set(31, 12, 2003, 12, 0, 0);
    EXPECT_EQ(oValue.Date(), CDate(31, 12, 2003));
    EXPECT_EQ(oValue.Time(), CTime(12, 0, 0));
    // Noon adds 12 * 3600 = 43200 seconds to the value of the date.
    EXPECT_EQ(oValue.Value(), CDate(31, 12, 2003).Value() + 43200);

    int iDay = 0, iMonth = 0, iYear = 0, iHours = 0, iMins = 0, iSecs = 0;
    CDateTime(CDate(3, 3, 2003), CTime(14, 25, 7)).Get(iDay, iMonth, iYear, iHours, iMins, iSecs);
    EXPECT_EQ(iDay, 3);
    EXPECT_EQ(iMonth, 3);
    EXPECT_EQ(iYear, 2003);
    EXPECT_EQ(iHours, 14);
    EXPECT_EQ(iMins, 25);
    EXPECT_EQ(iSecs, 7);
}

TEST(DateTimeTest, LimitsAreTheFirstAndLastPickableSeconds)
{
    EXPECT_EQ(CDateTime::Min().Value(), 0);
    EXPECT_EQ(CDateTime::Max().Date(), CDate(1, 1, 2038));
    EXPECT_EQ(CDateTime::Max().Time(), CTime(23, 59, 59));
}

TEST(DateTimeTest, SetWithABadFieldIsReportedAndChangesNothing)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        int iDay, iMonth, iYear, iHours, iMins, iSecs;
        const char* pszCheck;
    };
    // In the last case each field is valid by itself, but 2147472000 + 11648 is 2147483648, one
    // more than INT32_MAX, so the check on the sum has to catch it.
    const Case aCases[] = {
        {31, 4, 2003, 12, 0, 0, "(iDay >= 1) && (iDay <= DaysInMonth(iMonth, iYear))"},
        {1, 13, 2003, 12, 0, 0, "(iMonth >= 1) && (iMonth <= 12)"},
        {1, 1, 2100, 12, 0, 0, "(iYear >= MIN_YEAR) && (iYear <= MAX_YEAR)"},
        {1, 1, 2003, 24, 0, 0, "(iHours >= 0) && (iHours <= 23)"},
        {1, 1, 2003, 0, 0, 60, "(iSecs >= 0) && (iSecs <= 59)"},
        {19, 1, 2038, 3, 14, 8, "tSum <= INT32_MAX"},   // one second past the 32-bit range
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszCheck);
        // A date and time unlike those in the cases, so a Set that stored one part before refusing
        // the other would be noticed.
        CDateTime oValue(CDate(3, 3, 2003), CTime(9, 0, 0));
        CReportCapture oCapture;
        oValue.Set(c.iDay, c.iMonth, c.iYear, c.iHours, c.iMins, c.iSecs);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
        EXPECT_EQ(oValue, CDateTime(CDate(3, 3, 2003), CTime(9, 0, 0)));
    }
}

TEST(DateTimeTest, ASumPastThe32BitRangeIsReportedAndHeldAtTheLastSecond)
{
    SKIP_WITHOUT_CHECKS();
    {
        CReportCapture oCapture;
        // 3:14:07 on the last day is exactly INT32_MAX and must pass without a report; the block
        // ends this capture before the next one starts.
        EXPECT_EQ(CDateTime(CDate::Latest(), CTime(3, 14, 7)).Value(), INT32_MAX);
        EXPECT_EQ(oCapture.Count(), 0) << oCapture.Expressions();
    }
    CReportCapture oCapture;
    EXPECT_EQ(CDateTime(CDate::Latest(), CTime(23, 59, 59)).Value(), INT32_MAX);
    EXPECT_TRUE(oCapture.Failed("tSum <= INT32_MAX")) << oCapture.Expressions();
}

TEST(DateTimeTest, ValuesOrderAsTheMomentsDo)
{
    const CDateTime oEarly(CDate(31, 12, 1969), CTime(23, 59, 59));
    const CDateTime oLate(CDate(1, 1, 1970), CTime(0, 0, 0));
    EXPECT_LT(oEarly, oLate);
    // The later day has the earlier time of day, so an order that looked at the time first would
    // fail.
    EXPECT_LT(CDateTime(CDate(3, 3, 2003), CTime(23, 0, 0)), CDateTime(CDate(4, 3, 2003), CTime(1, 0, 0)));
}
}   // namespace
