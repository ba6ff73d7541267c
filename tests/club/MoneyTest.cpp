/*
 * Amounts of money are held as whole pence in an int, and these checks pin how they turn into text
 * and back. Tables of text and pence drive the strict parser, which throws on refusal, the
 * formatter, and the lenient parser, which returns false instead. A long sweep then feeds the
 * formatter's output to the strict parser, so the two must stay in step. Clamping is checked at
 * both ends of int.
 */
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

// 0.29, 1.15, 4.35 and 8.2 have no exact binary double: 0.29 * 100 gives 28.999999999999996, so
// cutting off the fraction would yield 28 instead of 29.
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
    // "1e12", "nan" and "inf" are numbers to the C library's strtod, but have no value as int
    // pence.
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

// At -1 the pounds part is 0, so the sign can't come from it. INT_MIN has no positive counterpart
// in int.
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
    // ASSERT stops at the first mismatch instead of reporting up to 400,001 of them.
    for (int nPence = -200000; nPence <= 200000; ++nPence)
        ASSERT_EQ(CMoney::ParsePounds(CMoney::Format(nPence)), nPence);
    for (int nPence : {INT_MAX, INT_MIN, INT_MAX - 1, 99999999})
        EXPECT_EQ(CMoney::ParsePounds(CMoney::Format(nPence)), nPence);
}

TEST(MoneyTest, ClampKeepsSumsWithinAnInt)
{
    // The sum is made in int64_t, as INT_MAX + 5 would overflow an int before Clamp saw it.
    EXPECT_EQ(CMoney::Clamp(int64_t{INT_MAX} + 5), INT_MAX);
    EXPECT_EQ(CMoney::Clamp(int64_t{INT_MIN} - 5), INT_MIN);
    EXPECT_EQ(CMoney::Clamp(-250), -250);
}

// Amounts as a bank statement or a person writes them.
const CParseCase s_aWritten[] = {
    {"1250.00", 125000},         {"£1,250.00", 125000},          {"-£45.00", -4500},
    {"-45.00", -4500},           {"£-45.00", -4500},
    {"(45.00)", -4500},          {" 12.5 ", 1250},               {"+3", 300},
    {"1,234,567.89", 123456789}, {"0.07", 7},                    {"21,474,836.47", 2147483647},
    {"-21474836.48", -2147483647 - 1}, {"999", 99900},           {"12,345", 1234500},
};

TEST(MoneyTest, WrittenAmountsAreRead)
{
    for (const CParseCase& oCase : s_aWritten)
    {
        SCOPED_TRACE(oCase.pszPounds);
        // No case expects -1, so a result left unset shows.
        int nPence = -1;
        EXPECT_TRUE(CMoney::ParseWritten(oCase.pszPounds, nPence));
        EXPECT_EQ(nPence, oCase.nPence);
    }
}

TEST(MoneyTest, WrittenTextThatIsNoAmountIsRefused)
{
    for (const char* pszText : {"", " ", "abc", "12,50", "1234,567", ",250", "1,,250", "1.234", "1.", ".5", "--3",
                                "£", "3-", "21474836.48", "-21474836.49", "99999999999", "1 250", "(3",
                                "1e3", "0x10"})
    {
        SCOPED_TRACE(pszText);
        // A refusal must leave the caller's value alone. 21474836.48 is one penny above INT_MAX.
        int nPence = 42;
        EXPECT_FALSE(CMoney::ParseWritten(pszText, nPence));
        EXPECT_EQ(nPence, 42);
    }
}
}   // namespace
