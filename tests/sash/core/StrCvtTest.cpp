#include "sash/core/StrCvt.h"

#include "sash/core/StrCvtException.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace
{
struct IntCase
{
    const char* pszText;
    int nExpected;
};

const IntCase s_aIntCases[] = {
    {"0", 0},
    {"", 0},   // the empty text is 0, not an error
    {"12", 12},
    {" 12", 12},   // leading white space is skipped
    {"\t\n-12", -12},
    {"+7", 7},
    {"010", 8},     // a leading 0 reads octal
    {"0x1F", 31},   // a leading 0x reads hexadecimal
    {"0X1f", 31},
    {"-0x10", -16},
    {"00", 0},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"0x7FFFFFFF", INT_MAX},
};

// Texts that must throw "Invalid format": something left over, nothing to
// read at all, or a number that does not fit.
const char* const s_apszBadInts[] = {
    "12 ",   // a trailing space is left over
    "12a",
    "1.5",
    "abc",
    " ",   // white space alone: nothing is read, so all is left over
    "-",   // a sign alone
    "+",
    "0x",   // strtol reads the 0 and leaves the x
    "08",   // octal: the 8 is left over
    "0x1G",
    "2147483648",   // beyond int
    "-2147483649",
    "99999999999",
    "0xFFFFFFFF",
    "99999999999999999999",   // beyond long as well
};

TEST(StrCvtTest, ParseIntReadsTheWholeText)
{
    for (const IntCase& c : s_aIntCases)
    {
        SCOPED_TRACE(std::string("\"") + c.pszText + "\"");
        EXPECT_EQ(CStrCvt::ParseInt(c.pszText), c.nExpected);
        EXPECT_EQ(CStrCvt::ParseLong(c.pszText), c.nExpected);
    }
}

TEST(StrCvtTest, ParseIntRefusesLeftoversAndOverflow)
{
    for (const char* pszText : s_apszBadInts)
    {
        SCOPED_TRACE(std::string("\"") + pszText + "\"");
        EXPECT_THROW(CStrCvt::ParseInt(pszText), CStrCvtException);
    }
}

TEST(StrCvtTest, ParseLongHasTheRangeOfLong)
{
    const std::string strMax = std::to_string(LONG_MAX);
    const std::string strMin = std::to_string(LONG_MIN);
    EXPECT_EQ(CStrCvt::ParseLong(strMax.c_str()), LONG_MAX);
    EXPECT_EQ(CStrCvt::ParseLong(strMin.c_str()), LONG_MIN);
    // One more than the largest long: strtol reports the range error.
    std::string strAbove = strMax;
    strAbove.back() = static_cast<char>(strAbove.back() + 1);
    EXPECT_THROW(CStrCvt::ParseLong(strAbove.c_str()), CStrCvtException);
    EXPECT_THROW(CStrCvt::ParseLong("99999999999999999999"), CStrCvtException);
    EXPECT_THROW(CStrCvt::ParseLong("-99999999999999999999"), CStrCvtException);
    EXPECT_THROW(CStrCvt::ParseLong("12 "), CStrCvtException);
    if (sizeof(long) > sizeof(int))
    {
        EXPECT_EQ(CStrCvt::ParseLong("99999999999"), 99999999999L);
    }
}

TEST(StrCvtTest, TheExceptionSaysInvalidFormat)
{
    try
    {
        CStrCvt::ParseInt("12 ");
        FAIL() << "no exception";
    }
    catch (const CException& e)
    {
        EXPECT_NE(dynamic_cast<const CStrCvtException*>(&e), nullptr);
        EXPECT_EQ(e.ErrorCode(), 10);
        EXPECT_EQ(e.ErrorText(), "Invalid format");
    }
    const CStrCvtException oCopy(CStrCvtException::INVALID_FORMAT);
    EXPECT_EQ(oCopy.ErrorCode(), CStrCvtException::INVALID_FORMAT);
    EXPECT_EQ(oCopy.ErrorText(), "Invalid format");
}

TEST(StrCvtTest, UnknownExceptionCodeIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    const CStrCvtException oBad(3);
    EXPECT_TRUE(oCapture.Failed("nErrCode == CStrCvtException::INVALID_FORMAT"));
    EXPECT_EQ(oBad.ErrorCode(), 3);
    EXPECT_EQ(oBad.ErrorText(), "");
}

struct DoubleCase
{
    const char* pszText;
    double dExpected;
};

const DoubleCase s_aDoubleCases[] = {
    {"", 0.0},     {"0", 0.0},      {"1.5", 1.5},     {" -2.25", -2.25},  {"+3", 3.0},      {".5", 0.5},
    {"12.", 12.0}, {"1e3", 1000.0}, {"1.e+20", 1e20}, {"2.5E-3", 0.0025}, {"1e308", 1e308},
};

const char* const s_apszBadDoubles[] = {
    "1.5 ",
    "1,5",
    "abc",
    ".",
    "-",
    "1e",
    "1.5.2",
    " ",
    "1e400",   // overflow: ERANGE
    "-1e400",
    "1e-400",   // underflow: ERANGE too, refused rather than read as 0
    // Not finite: nothing adds, sorts or prints them sensibly.
    "inf",
    "-Infinity",
    "nan",
    "NAN(0x1)",
};

TEST(StrCvtTest, ParseDoubleReadsTheWholeText)
{
    for (const DoubleCase& c : s_aDoubleCases)
    {
        SCOPED_TRACE(std::string("\"") + c.pszText + "\"");
        EXPECT_EQ(CStrCvt::ParseDouble(c.pszText), c.dExpected);
    }
    for (const char* pszText : s_apszBadDoubles)
    {
        SCOPED_TRACE(std::string("\"") + pszText + "\"");
        EXPECT_THROW(CStrCvt::ParseDouble(pszText), CStrCvtException);
    }
}

TEST(StrCvtTest, NullTextIsACheckAndReadsAsZero)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    EXPECT_EQ(CStrCvt::ParseInt(nullptr), 0);
    EXPECT_EQ(CStrCvt::ParseLong(nullptr), 0);
    EXPECT_EQ(CStrCvt::ParseDouble(nullptr), 0.0);
    EXPECT_EQ(oCapture.Count(), 3);
    EXPECT_TRUE(oCapture.Failed("pszText != nullptr"));
}

TEST(StrCvtTest, FormatIntAndLongAreDecimal)
{
    const struct
    {
        long nValue;
        const char* pszText;
    } aCases[] = {{0, "0"}, {7, "7"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(CStrCvt::FormatInt(static_cast<int>(c.nValue)), c.pszText);
        EXPECT_EQ(CStrCvt::FormatLong(c.nValue), c.pszText);
    }
    EXPECT_EQ(CStrCvt::FormatLong(LONG_MIN), std::to_string(LONG_MIN).c_str());
    EXPECT_EQ(CStrCvt::ParseLong(CStrCvt::FormatLong(LONG_MIN)), LONG_MIN);
}

struct FormatDoubleCase
{
    double dValue;
    const char* pszText;
};

const FormatDoubleCase s_aFormatDoubleCases[] = {
    {0.0, "0"},
    {12.0, "12"},   // a whole number has no trailing point
    {-12.0, "-12"},
    {0.5, "0.5"},
    {-2.25, "-2.25"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.3"},   // 15 digits hide the binary error
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {0.05, "0.05"},
    {0.0001, "0.0001"},
    {0.00001, "1e-05"},
    {123456789012345.0, "123456789012345"},
    {1234567890123456.0, "1.23456789012346e+15"},
    {1e20, "1e+20"},
    {-1.5e-300, "-1.5e-300"},
};

TEST(StrCvtTest, FormatDoubleGivesFifteenSignificantDigits)
{
    for (const FormatDoubleCase& c : s_aFormatDoubleCases)
    {
        SCOPED_TRACE(c.pszText);
        const CString str = CStrCvt::FormatDouble(c.dValue);
        EXPECT_EQ(str, c.pszText);
        // What is shown reads back; with 15 digits or fewer, as the same value.
        const double dBack = CStrCvt::ParseDouble(str);
        EXPECT_NEAR(dBack, c.dValue, std::fabs(c.dValue) * 1e-14);
    }
    EXPECT_EQ(CStrCvt::ParseDouble(CStrCvt::FormatDouble(1234.5678)), 1234.5678);
    EXPECT_EQ(CStrCvt::FormatDouble(DBL_MAX), "1.79769313486232e+308");
}
}   // namespace
