/*
 * Checks how CUtf8 counts, validates, cuts, encodes and decodes UTF-8 text. Tables cover Length
 * together with IsValid, and then Left; a loop appends code points and decodes them again, so
 * Append, Decode and Length have to agree.
 */
#include "sash/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Test, LengthCountsCharactersOfEveryWidth)
{
    const struct
    {
        const char* pszText;
        // Is -1 for text that is not valid UTF-8. The last three rows encode a surrogate (U+D800),
        // a value past the end of Unicode (0x110000) and "/" in two bytes instead of one.
        int nChars;
    } aCases[] = {
        {"", 0},
        {"Smith", 5},
        {"Łukasz Wiśniewski", 17},
        {"Dvořák", 6},
        {"Şahin", 5},
        {"Ștefan", 6},
        {"Παπαδόπουλος", 12},
        {"Кузнецов", 8},
        {"山田太郎", 4},
        {"⚽😀", 2},
        {"e\u0301", 2},   // a letter and a combining accent are two characters
        {"\xC3", -1},     // cut short
        {"ab\xA3", -1},   // a Windows-1252 pound sign
        {"\xED\xA0\x80", -1},
        {"\xF4\x90\x80\x80", -1},
        {"\xC0\xAF", -1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(CUtf8::Length(c.pszText), c.nChars);
        EXPECT_EQ(CUtf8::IsValid(c.pszText), c.nChars >= 0);
    }
}

TEST(Utf8Test, LeftNeverCutsACharacterInHalf)
{
    const struct
    {
        const char* pszText;
        // Counts characters, not bytes: 3 of "Wiśniewski" gives "Wiś", which takes four bytes. A
        // count beyond the end gives the whole text.
        int nChars;
        const char* pszLeft;
    } aCases[] = {
        {"Wiśniewski", 3, "Wiś"}, {"Wiśniewski", 2, "Wi"}, {"山田太郎", 3, "山田太"},    {"😀😀", 1, "😀"},
        {"abc", 10, "abc"},       {"abc", 0, ""},          {"\xA3\xA3x", 2, "\xA3\xA3"},   // a stray byte counts as one
                                                                                           // character
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::string(c.pszText) + " " + std::to_string(c.nChars));
        EXPECT_EQ(CUtf8::Left(c.pszText, c.nChars), c.pszLeft);
    }
}

TEST(Utf8Test, EveryCodePointDecodesAsItWasAppended)
{
    for (char32_t cp = 0; cp <= 0x10FFFF; cp += (cp < 0x1000 ? 1 : 97))
    {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string str;
        CUtf8::Append(str, cp);
        char32_t cpRead = 0;
        // Decoding starts at 0, so the result must equal the full size of the one encoded
        // character. U+0000 is included, and counts as one character of one byte.
        ASSERT_EQ(CUtf8::Decode(str, 0, cpRead), str.size()) << static_cast<unsigned>(cp);
        ASSERT_EQ(cpRead, cp);
        ASSERT_EQ(CUtf8::Length(str), 1);
    }
}
