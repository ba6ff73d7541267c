#include "sash/core/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Case
{
    const char* pszName;
    std::string strCp1252;
    std::string strUtf8;
};

const Case s_aCases[] = {
    {"ascii", "Smith, J.", "Smith, J."},
    {"pound",
     "\xA3"
     "5.00",
     "\xC2\xA3"
     "5.00"},
    {"euro from the C1 block", "\x80", "\xE2\x82\xAC"},
    {"accented Latin-1", "Jos\xE9 M\xFCller", "Jos\xC3\xA9 M\xC3\xBCller"},
    {"curly quotes and dash",
     "\x93"
     "a\x94 \x96",
     "\xE2\x80\x9C"
     "a\xE2\x80\x9D \xE2\x80\x93"},
    {"an undefined byte keeps its value", "\x81", "\xC2\x81"},
    {"empty", "", ""},
};
}   // namespace

TEST(CodePageTest, EveryByteRoundTripsThroughUtf8)
{
    for (const Case& c : s_aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CCodePage::ToUtf8(c.strCp1252), c.strUtf8);
        EXPECT_TRUE(CCodePage::IsUtf8(c.strUtf8));
        int nBad = -1;
        EXPECT_EQ(CCodePage::FromUtf8(c.strUtf8, &nBad), c.strCp1252);
        EXPECT_EQ(nBad, 0);
        EXPECT_EQ(CCodePage::CharCount(c.strUtf8), c.strCp1252.size());
    }
    std::string strAll;
    for (int n = 1; n < 256; ++n)
        strAll += static_cast<char>(n);
    EXPECT_EQ(CCodePage::FromUtf8(CCodePage::ToUtf8(strAll)), strAll);
}

TEST(CodePageTest, CharactersOutsideTheCodePageAreCountedAndNamed)
{
    int nBad = 0;
    char32_t cpFirst = 0;
    // "Łódź" and a snowman: Ł and ź are not in Windows-1252, ó is.
    const std::string strText = CCodePage::FromUtf8("\xC5\x81\xC3\xB3"
                                                    "d\xC5\xBA \xE2\x98\x83",
                                                    &nBad, &cpFirst);
    EXPECT_EQ(strText, "?\xF3"
                       "d? ?");
    EXPECT_EQ(nBad, 3);
    EXPECT_EQ(cpFirst, U'\u0141');   // Ł
    EXPECT_EQ(CCodePage::CharCount("\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA \xE2\x98\x83"),
              6u);
}

TEST(CodePageTest, MalformedUtf8IsRecognised)
{
    const char* const apszBad[] = {
        "\xC3",               // cut short
        "\xC0\xAF",           // overlong
        "\xED\xA0\x80",       // a surrogate
        "\xF4\x90\x80\x80",   // above U+10FFFF
        "\xA3"
        "5",   // a Windows-1252 pound sign
        "\xFF",
    };
    for (const char* psz : apszBad)
    {
        SCOPED_TRACE(psz);
        EXPECT_FALSE(CCodePage::IsUtf8(psz));
        // Counted as they are converted: a stray byte is one character.
        EXPECT_EQ(CCodePage::CharCount(psz), CCodePage::FromUtf8(psz).size());
    }
    EXPECT_EQ(CCodePage::CharCount("\xE2\x82"), 2u);   // a character cut short is its bytes
    // Bytes that start no character are taken as Windows-1252, also into UTF-8.
    EXPECT_EQ(CCodePage::ReadUtf8("Jos\xE9 \xC2\xA3\x80 \xC5\x81"), "José £€ Ł");
    EXPECT_EQ(CCodePage::ReadUtf8("Łódź"), "Łódź");
    EXPECT_EQ(CCodePage::FromUtf8("\xA3"
                                  "5"),
              "\xA3"
              "5");
}
