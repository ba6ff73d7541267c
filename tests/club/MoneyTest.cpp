#include "app/club/Money.h"

#include "sash/core/StrCvtException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
struct CParseCase
{
    const char* pszPounds;
    int nPence;
};

const CParseCase s_aParses[] = {
    {"0.29", 29},  {"1.15", 115},           {"12.50", 1250}, {"-2.50", -250}, {"0", 0},     {"0.01", 1},
    {"4.35", 435}, {"999999.99", 99999999}, {"-0.07", -7},   {"10", 1000},    {"8.2", 820}, {"0.10", 10},
};

TEST(MoneyTest, PoundsBecomeTheNearestPenny)
{
    for (const CParseCase& oCase : s_aParses)
    {
        SCOPED_TRACE(oCase.pszPounds);
        EXPECT_EQ(CMoney::ParsePounds(oCase.pszPounds), oCase.nPence);
    }
}

TEST(MoneyTest, TextThatIsNoAmountIsRefused)
{
    for (const char* pszText : {"abc", "1.2x", "£5", "1e12", "-1e12", "nan", "inf"})
    {
        SCOPED_TRACE(pszText);
        EXPECT_THROW(CMoney::ParsePounds(pszText), CStrCvtException);
    }
}

struct CFormatCase
{
    int nPence;
    const char* pszPounds;
};

const CFormatCase s_aFormats[] = {
    {29, "0.29"},
    {115, "1.15"},
    {0, "0.00"},
    {-250, "-2.50"},
    {-1, "-0.01"},
    {1250, "12.50"},
    {INT_MAX, "21474836.47"},
    {INT_MIN, "-21474836.48"},
};

TEST(MoneyTest, PenceShowAsPoundsWithTwoDecimals)
{
    for (const CFormatCase& oCase : s_aFormats)
    {
        SCOPED_TRACE(oCase.pszPounds);
        EXPECT_EQ(std::string(CMoney::Format(oCase.nPence)), oCase.pszPounds);
    }
}

// A shown amount read back (a disabled box holding a sum) must arrive as the
// same number of pence.
TEST(MoneyTest, ShownAmountsReadBackUnchanged)
{
    for (int nPence = -200000; nPence <= 200000; ++nPence)
        ASSERT_EQ(CMoney::ParsePounds(CMoney::Format(nPence)), nPence);
    for (int nPence : {INT_MAX, INT_MIN, INT_MAX - 1, 99999999})
        EXPECT_EQ(CMoney::ParsePounds(CMoney::Format(nPence)), nPence);
}

TEST(MoneyTest, ClampKeepsSumsWithinAnInt)
{
    EXPECT_EQ(CMoney::Clamp(int64_t{INT_MAX} + 5), INT_MAX);
    EXPECT_EQ(CMoney::Clamp(int64_t{INT_MIN} - 5), INT_MIN);
    EXPECT_EQ(CMoney::Clamp(-250), -250);
}
}   // namespace
