// The texts an SQL database holds timestamps, instants and days in, as the
// SQLite source reads and writes them.
#include "quire/SQLValue.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A timestamp text from the database, as another program may have written
// it: the fraction of a second has any number of digits, up to nine, and
// is held in nanoseconds.
TEST(SQLValueTest, ATimestampTextsFractionIsScaledToNanoseconds)
{
    const struct
    {
        const char* pszText;
        uint32_t nFraction;
    } aCases[] = {
        {"2024-02-29 23:59:59", 0},
        {"2024-02-29 23:59:59.5", 500000000},
        {"2024-02-29 23:59:59.123", 123000000},
        {"2024-02-29 23:59:59.123456", 123456000},
        {"2024-02-29 23:59:59.000000001", 1},
        {"2024-02-29 23:59:59.123456789", 123456789},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszText);
        CTimeStamp oStamp = {};
        ASSERT_TRUE(CSQLValue::ParseStampText(rCase.pszText, oStamp));
        EXPECT_EQ(oStamp.m_nFraction, rCase.nFraction);
        EXPECT_EQ(oStamp, (CTimeStamp{2024, 2, 29, 23, 59, 59, rCase.nFraction}));
    }
}

TEST(SQLValueTest, ATimestampIsWrittenWithNineFractionDigitsOrNone)
{
    EXPECT_EQ(CSQLValue::StampText(CTimeStamp{2024, 2, 29, 23, 59, 59, 0}), "2024-02-29 23:59:59");
    EXPECT_EQ(CSQLValue::StampText(CTimeStamp{2024, 2, 29, 23, 59, 59, 500000000}), "2024-02-29 23:59:59.500000000");
    EXPECT_EQ(CSQLValue::StampText(CTimeStamp{1, 1, 1, 0, 0, 0, 1}), "0001-01-01 00:00:00.000000001");
}

// 2024-09-01 10:30:00 UTC and the day 2024-09-01, counted independently:
// 19967 days from 1970-01-01 (54 years, 13 of them leap, and 244 days).
constexpr int64_t DAY_2024_09_01 = 19967;
constexpr int64_t UTC_2024_09_01_1030 = DAY_2024_09_01 * 86400 + 10 * 3600 + 30 * 60;

// An instant read from its text: with an offset it is the moment the offset
// names, without one it is UTC (the form every older export wrote).
TEST(SQLValueTest, AnInstantTextNamesItsMomentWithOrWithoutAnOffset)
{
    const struct
    {
        const char* pszText;
        int64_t nSeconds;
    } aCases[] = {
        {"2024-09-01 10:30:00", UTC_2024_09_01_1030},
        {"2024-09-01 10:30:00Z", UTC_2024_09_01_1030},
        {"2024-09-01T10:30:00Z", UTC_2024_09_01_1030},
        {"2024-09-01 11:30:00+01:00", UTC_2024_09_01_1030},
        {"2024-09-01 06:30:00-04:00", UTC_2024_09_01_1030},
        {"2024-09-01 16:00:00+0530", UTC_2024_09_01_1030},
        {"2024-09-01 00:30:00-10:00", UTC_2024_09_01_1030},
        {"1970-01-01 00:00:00+00:00", 0},
        {"1901-12-13 20:45:52", -2147483648LL},
        {"2038-01-19 03:14:07", 2147483647LL},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszText);
        int64_t nSeconds = -1;
        ASSERT_TRUE(CSQLValue::ParseInstantText(rCase.pszText, nSeconds));
        EXPECT_EQ(nSeconds, rCase.nSeconds);
    }
    for (const char* pszText : {"", "2024-09-01", "2024-09-01 10:30", "2024-09-01 10:30:00 +01:00",
                                "2024-09-01 10:30:00+1:00", "2024-09-01 10:30:00+24:00", "2024-02-30 10:30:00",
                                "2023-02-29 00:00:00", "2024-09-01 10:30:00.5", "2024-9-01 10:30:00",
                                "2024-09-01 10:30:00+01:00x"})
    {
        SCOPED_TRACE(pszText);
        int64_t nSeconds = 7;
        EXPECT_FALSE(CSQLValue::ParseInstantText(pszText, nSeconds));
        EXPECT_EQ(nSeconds, 7);
    }
}

// An instant is written as the local time with its zone's offset, which a
// person reads as the club's own clock and which names the moment exactly.
TEST(SQLValueTest, AnInstantIsWrittenInLocalTimeWithItsOffset)
{
    const struct
    {
        const char* pszZone;
        int64_t nSeconds;
        const char* pszText;
    } aCases[] = {
        {"Europe/London", UTC_2024_09_01_1030, "2024-09-01 11:30:00+01:00"},
        {"Europe/London", UTC_2024_09_01_1030 + 60 * 86400, "2024-10-31 10:30:00+00:00"},
        {"America/New_York", UTC_2024_09_01_1030, "2024-09-01 06:30:00-04:00"},
        {"Asia/Kolkata", UTC_2024_09_01_1030, "2024-09-01 16:00:00+05:30"},
        {"UTC", 0, "1970-01-01 00:00:00+00:00"},
        // An offset of seconds (Monrovia's mean time until 1972) has no
        // "+HH:MM": the moment goes as UTC.
        {"Africa/Monrovia", 0, "1970-01-01 00:00:00Z"},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszText);
        CZoneScope oZone(rCase.pszZone);
        EXPECT_EQ(CSQLValue::LocalText(rCase.nSeconds), rCase.pszText);
        int64_t nBack = 0;
        ASSERT_TRUE(CSQLValue::ParseInstantText(CSQLValue::LocalText(rCase.nSeconds), nBack));
        EXPECT_EQ(nBack, rCase.nSeconds);
    }
}

TEST(SQLValueTest, ADayIsWrittenAndReadAsAnIsoDate)
{
    const struct
    {
        int64_t nDays;
        const char* pszText;
    } aCases[] = {{0, "1970-01-01"}, {DAY_2024_09_01, "2024-09-01"}, {-1, "1969-12-31"},
                  {-24856, "1901-12-13"}, {24855, "2038-01-19"}, {19782, "2024-02-29"}};
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszText);
        EXPECT_EQ(CSQLValue::DateText(rCase.nDays), rCase.pszText);
        int64_t nDays = 0;
        ASSERT_TRUE(CSQLValue::ParseDateText(rCase.pszText, nDays));
        EXPECT_EQ(nDays, rCase.nDays);
    }
    for (const char* pszText : {"", "2024-09-01 00:00:00", "2023-02-29", "2024-13-01", "2024-00-10", "24-09-01",
                                "2024-09-1", " 2024-09-01"})
    {
        SCOPED_TRACE(pszText);
        int64_t nDays = 7;
        EXPECT_FALSE(CSQLValue::ParseDateText(pszText, nDays));
        EXPECT_EQ(nDays, 7);
    }
}

TEST(SQLValueTest, ATextThatIsNoTimestampIsRefused)
{
    for (const char* pszText : {"", "2024-02-29", "2024-13-01 00:00:00", "2024-02-29 24:00:00",
                                "2024-02-29 23:59:59 UTC", "29/02/2024 23:59:59", "2023-02-29 00:00:00",
                                "2024-02-29 23:59:59.", "2024-02-29 23:59:59+01:00"})
    {
        SCOPED_TRACE(pszText);
        CTimeStamp oStamp = {2000, 1, 1, 0, 0, 0, 7};
        EXPECT_FALSE(CSQLValue::ParseStampText(pszText, oStamp));
        EXPECT_EQ(oStamp, (CTimeStamp{2000, 1, 1, 0, 0, 0, 7}));   // left as it was
    }
}
}   // namespace
