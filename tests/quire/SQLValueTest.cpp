// The texts an SQL database holds timestamps and instants in, as the SQLite
// source reads and writes them.
#include "quire/SQLValue.h"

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

TEST(SQLValueTest, ATextThatIsNoTimestampIsRefused)
{
    for (const char* pszText : {"", "2024-02-29", "2024-13-01 00:00:00", "2024-02-29 24:00:00",
                                "2024-02-29 23:59:59 UTC", "29/02/2024 23:59:59"})
    {
        SCOPED_TRACE(pszText);
        CTimeStamp oStamp = {2000, 1, 1, 0, 0, 0, 7};
        EXPECT_FALSE(CSQLValue::ParseStampText(pszText, oStamp));
        EXPECT_EQ(oStamp, (CTimeStamp{2000, 1, 1, 0, 0, 0, 7}));   // left as it was
    }
}
}   // namespace
