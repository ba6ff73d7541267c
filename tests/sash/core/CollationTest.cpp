#include "sash/core/Collation.h"

#include "sash/core/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <string>
#include <vector>

#include <locale.h>

namespace
{
using EEncoding = CCollation::EEncoding;

int Sign(int n)
{
    return (n > 0) - (n < 0);
}

// Two names in the order a reader expects them; the texts are written in
// UTF-8 here.
struct Pair
{
    const char* pszWhy;
    const char* pszFirst;
    const char* pszSecond;
};

const Pair s_aPairs[] = {
    {"an accented capital sorts with its letter", "Ó Súilleabháin", "Whitlock"},
    {"a space sorts before a letter", "Ó Súilleabháin", "Oakes"},
    {"a space sorts before an apostrophe", "Ó Súilleabháin", "O'Neill"},
    {"É among the E's, after Ed", "Edwards", "Émile"},
    {"É among the E's, before Ev", "Émile", "Evans"},
    {"case is set aside first", "macdonald", "MacEwan"},
    {"then a capital comes first", "MacDonald", "Macdonald"},
    {"then the plain letter comes first", "Zoe", "Zoë"},
    {"a capital decides before an accent does", "Zoë", "zoe"},
    {"a shorter name first", "Zoë", "Zoey"},
    {"Æ is two letters", "Adams", "Ærø"},
    {"Æ is two letters, before f", "Ærø", "Afton"},
    {"ß is two letters", "Straße", "Strassen"},
    {"ß after the ss it folds to", "Strasse", "Straße"},
    {"Š among the S's", "Šmíd", "Smith"},
    {"Ł among the L's", "Lewandowski", "Łódź"},
    {"Ł before Lu", "Łódź", "Lublin"},
    {"ř among the r's", "Dvorak", "Dvořák"},
    {"Ş among the S's", "Şahin", "Schmidt"},
    {"Ș with comma among the S's", "Ștefan", "Stewart"},
    {"Vietnamese ễ among the e's", "Nguyễn", "Nguyen Van"},
    {"Greek tonos set aside", "Άλφα", "αλφα"},
    {"Greek case set aside", "αθηνα", "Βήτα"},
    {"Cyrillic case set aside", "иванов", "Игорь"},
    {"Cyrillic capital first", "Иванов", "иванов"},
    {"Cyrillic ё among the е's", "Ежов", "Ёлкин"},
    {"the empty text first", "", "a"},
    {"digits before letters", "Team 2", "Team B"},
};

void ExpectBefore(const std::string& str1, const std::string& str2, EEncoding eEncoding)
{
    EXPECT_LT(CCollation::Compare(str1, str2, eEncoding), 0);
    EXPECT_GT(CCollation::Compare(str2, str1, eEncoding), 0);
    EXPECT_EQ(CCollation::Compare(str1, str1, eEncoding), 0);
    EXPECT_EQ(CCollation::Compare(str2, str2, eEncoding), 0);
}

std::u32string Folded(char32_t cp)
{
    char32_t acp[2] = {0, 0};
    const int n = CCollation::Fold(cp, acp);
    return std::u32string(acp, acp + n);
}
}   // namespace

TEST(CollationTest, NamesSortAsTheyAreRead)
{
    for (const Pair& rPair : s_aPairs)
    {
        SCOPED_TRACE(rPair.pszWhy);
        ExpectBefore(rPair.pszFirst, rPair.pszSecond, EEncoding::UTF8);
        // The same order in the program's 8-bit text, for the names it can hold.
        int nBad = 0;
        const std::string str1 = CCodePage::FromUtf8(rPair.pszFirst, &nBad);
        int nBad2 = 0;
        const std::string str2 = CCodePage::FromUtf8(rPair.pszSecond, &nBad2);
        if (nBad == 0 && nBad2 == 0)
            ExpectBefore(str1, str2, EEncoding::WINDOWS_1252);
    }
}

TEST(CollationTest, AListOfMembersSortsWithTheLettersTheyStartWith)
{
    std::vector<std::string> vNames = {"Whitlock", "Ó Súilleabháin", "Oakes", "émile", "Evans", "Adams", "Ærø", "Zoë"};
    for (std::string& rName : vNames)
        rName = CCodePage::FromUtf8(rName);
    std::sort(vNames.begin(), vNames.end(),
              [](const std::string& r1, const std::string& r2) { return CCollation::Compare(r1, r2) < 0; });
    std::vector<std::string> vExpected = {"Adams",          "Ærø",   "émile",    "Evans",
                                          "Ó Súilleabháin", "Oakes", "Whitlock", "Zoë"};
    for (std::string& rName : vExpected)
        rName = CCodePage::FromUtf8(rName);
    EXPECT_EQ(vNames, vExpected);
}

TEST(CollationTest, OnlyTheSameTextIsEqual)
{
    EXPECT_EQ(CCollation::Compare("Émile", "Émile", EEncoding::UTF8), 0);
    EXPECT_NE(CCollation::Compare("Emile", "emile"), 0);
    EXPECT_NE(CCollation::Compare("\xC9mile", "Emile"), 0);   // É in Windows-1252
    EXPECT_EQ(CCollation::Compare(static_cast<const char*>(nullptr), ""), 0);
    EXPECT_LT(CCollation::Compare(nullptr, "a"), 0);
}

TEST(CollationTest, TheEncodingsAgreeOnEveryWindows1252Character)
{
    // Each pair of characters of the code page, alone and before a letter,
    // sorts the same whether the text is Windows-1252 or the same text in UTF-8.
    for (int n1 = 1; n1 < 256; ++n1)
        for (int n2 = 1; n2 < 256; ++n2)
        {
            const std::string str1 = std::string(1, static_cast<char>(n1)) + "b";
            const std::string str2 = std::string(1, static_cast<char>(n2)) + "a";
            ASSERT_EQ(Sign(CCollation::Compare(str1, str2, EEncoding::WINDOWS_1252)),
                      Sign(CCollation::Compare(CCodePage::ToUtf8(str1), CCodePage::ToUtf8(str2), EEncoding::UTF8)))
                << n1 << " " << n2;
        }
}

TEST(CollationTest, AByteThatIsNotUtf8CountsAsWindows1252)
{
    // "Zoë" with ë in Windows-1252 inside UTF-8 text still sorts among the Z's.
    EXPECT_LT(CCollation::Compare("Zo\xEB", "Zoey", EEncoding::UTF8), 0);
    EXPECT_GT(CCollation::Compare("Zo\xEB", "Zoa", EEncoding::UTF8), 0);
}

namespace
{
// The order worked out the long way: both texts decoded and folded whole,
// the folds compared, then the characters.
int ReferenceCompare(const std::string& str1, const std::string& str2, EEncoding eEncoding)
{
    const auto Decode = [eEncoding](const std::string& str) {
        std::u32string strChars;
        for (size_t n = 0; n < str.size();)
            strChars += eEncoding == EEncoding::UTF8 ? CCodePage::NextUtf8(str, n)
                                                     : CCodePage::ToCodePoint(static_cast<unsigned char>(str[n++]));
        return strChars;
    };
    const std::u32string strChars1 = Decode(str1);
    const std::u32string strChars2 = Decode(str2);
    std::u32string strFold1;
    std::u32string strFold2;
    for (const char32_t cp : strChars1)
        strFold1 += Folded(cp);
    for (const char32_t cp : strChars2)
        strFold2 += Folded(cp);
    if (strFold1 != strFold2)
        return strFold1 < strFold2 ? -1 : 1;
    return strChars1 == strChars2 ? 0 : (strChars1 < strChars2 ? -1 : 1);
}
}   // namespace

// Texts that share a beginning, and texts cut inside a character: the
// comparison that skips what they share agrees with the long way round.
TEST(CollationTest, ACommonBeginningChangesNothing)
{
    const std::vector<std::string> vPieces = {
        "",         "a",    "A",    "e",        "Zo",   "\xC3\xA9", "\xC3\xAB",
        "\xC3\x89", "\xC3", "\xAB", "\xC3\x86", "ae",   "\xC5\x81", "\xE6\x97\xA5",
        "\xE6\x97", " ",    "ss",   "\xC3\x9F", "\xE9", "\xEB",     "\x80"};
    unsigned nSeed = 12345;
    const auto Random = [&nSeed](size_t nBelow) {
        nSeed = nSeed * 1103515245u + 12345u;
        return (nSeed >> 16) % nBelow;
    };
    for (int nCase = 0; nCase < 20000; ++nCase)
    {
        std::string strShared;
        for (size_t n = Random(4); n > 0; --n)
            strShared += vPieces[Random(vPieces.size())];
        std::string str1 = strShared;
        std::string str2 = strShared;
        for (size_t n = Random(3); n > 0; --n)
            str1 += vPieces[Random(vPieces.size())];
        for (size_t n = Random(3); n > 0; --n)
            str2 += vPieces[Random(vPieces.size())];
        for (const EEncoding eEncoding : {EEncoding::UTF8, EEncoding::WINDOWS_1252})
            ASSERT_EQ(Sign(CCollation::Compare(str1, str2, eEncoding)), ReferenceCompare(str1, str2, eEncoding))
                << '"' << str1 << "\" \"" << str2 << '"';
    }
}

TEST(CollationTest, FoldGivesTheBaseLetterInLowerCase)
{
    const struct
    {
        char32_t cp;
        std::u32string strFold;
    } aCases[] = {
        {U'A', U"a"},  {U'z', U"z"},  {U'7', U"7"},  {U' ', U" "},  {U'É', U"e"},   {U'ÿ', U"y"}, {U'Æ', U"ae"},
        {U'œ', U"oe"}, {U'ß', U"ss"}, {U'ẞ', U"ss"}, {U'Þ', U"th"}, {U'Ð', U"d"},   {U'Ø', U"o"}, {U'Ł', U"l"},
        {U'ı', U"i"},  {U'İ', U"i"},  {U'Ș', U"s"},  {U'ǅ', U"dz"}, {U'ễ', U"e"},   {U'Ẃ', U"w"}, {U'×', U"×"},
        {U'€', U"€"},  {U'Ə', U"ə"},  {U'Ω', U"ω"},  {U'Ώ', U"ω"},  {U'ς', U"σ"},   {U'Ж', U"ж"}, {U'Ё', U"е"},
        {U'Й', U"й"},  {U'й', U"й"},  {U'Ԁ', U"ԁ"},  {U'Ա', U"ա"},  {U'日', U"日"},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(static_cast<unsigned>(rCase.cp));
        EXPECT_EQ(Folded(rCase.cp), rCase.strFold);
    }
}

// The C library's own case table is the witness: within the scripts the fold
// knows, a capital folds as its small letter does, and a fold folds to itself.
TEST(CollationTest, EveryCapitalFoldsAsItsSmallLetter)
{
    locale_t hLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (hLocale == static_cast<locale_t>(0))
        GTEST_SKIP() << "no C.UTF-8 locale";
    const struct
    {
        char32_t cpFirst;
        char32_t cpLast;
    } aScripts[] = {
        {0x0000, 0x02AF},   // ASCII, Latin-1, Latin Extended-A and -B, IPA
        {0x0386, 0x03CE},   // modern Greek
        {0x0400, 0x052F},   // Cyrillic
        {0x0531, 0x0586},   // Armenian
        {0x1E00, 0x1EFF},   // Latin Extended Additional
    };
    int nCapitals = 0;
    for (const auto& rScript : aScripts)
        for (char32_t cp = rScript.cpFirst; cp <= rScript.cpLast; ++cp)
        {
            SCOPED_TRACE(static_cast<unsigned>(cp));
            const std::u32string strFold = Folded(cp);
            std::u32string strAgain;
            for (const char32_t cpFold : strFold)
                strAgain += Folded(cpFold);
            EXPECT_EQ(strAgain, strFold);
            const auto cpSmall = static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), hLocale));
            if (cpSmall == cp)
                continue;
            ++nCapitals;
            EXPECT_EQ(strFold, Folded(cpSmall));
        }
    freelocale(hLocale);
    EXPECT_GT(nCapitals, 500);   // the witness knew the scripts
}

// The C library's case table again is the witness for the small letters,
// within the same scripts; a small letter stays as it is, and so does the
// first level. The one difference: the final "ς" counts as "σ", which a
// comparison without regard to case wants and a lower-case table does not
// give.
TEST(CollationTest, LowerIsTheSmallLetterWithItsAccents)
{
    locale_t hLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (hLocale == static_cast<locale_t>(0))
        GTEST_SKIP() << "no C.UTF-8 locale";
    const std::pair<char32_t, char32_t> aScripts[] = {
        {0x0000, 0x02AF}, {0x0386, 0x03CE}, {0x03D8, 0x03EF}, {0x0400, 0x052F},
        {0x0531, 0x0586}, {0x1E00, 0x1EFF}, {0x3040, 0x30FF},
    };
    for (const auto& [cpFirst, cpLast] : aScripts)
        for (char32_t cp = cpFirst; cp <= cpLast; ++cp)
        {
            SCOPED_TRACE(static_cast<unsigned>(cp));
            const char32_t cpLower = CCollation::Lower(cp);
            EXPECT_EQ(cpLower, cp == U'ς' ? U'σ' : static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), hLocale)));
            EXPECT_EQ(CCollation::Lower(cpLower), cpLower);
            EXPECT_EQ(Folded(cpLower), Folded(cp));
        }
    freelocale(hLocale);
}

TEST(CollationTest, IgnoringCaseKeepsTheAccents)
{
    const struct
    {
        const char* psz1;
        const char* psz2;
        int nSign;
    } aCases[] = {
        {"ÉVANS", "évans", 0},
        {"ŁUKASZ WIŚNIEWSKI", "łukasz wiśniewski", 0},
        {"ΣΩΚΡΆΤΗΣ", "σωκράτης", 0},   // the final sigma as well
        {"ДВОРЖАК", "дворжак", 0},
        {"Smith", "SMITH", 0},
        {"Evans", "Évans", -1},   // "E" before "é"
        {"Dabrowski", "Dąbrowski", -1},
        {"Şahin", "ŞAHİN", 0},
        {"Ștefan", "Ştefan", 1},   // comma below is another letter than the cedilla
        {"abc", "abcd", -1},
        {"田中", "田中", 0},
        {"ab", "AC", -1},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(std::string(rCase.psz1) + " / " + rCase.psz2);
        EXPECT_EQ(Sign(CCollation::CompareIgnoringCase(rCase.psz1, rCase.psz2)), rCase.nSign);
        EXPECT_EQ(Sign(CCollation::CompareIgnoringCase(rCase.psz2, rCase.psz1)), -rCase.nSign);
    }
    // Windows-1252 text of an older file compares the same way.
    EXPECT_EQ(CCollation::CompareIgnoringCase("\xC9VANS", "\xE9vans", EEncoding::WINDOWS_1252), 0);
    EXPECT_LT(CCollation::CompareIgnoringCase("Evans", "\xC9vans", EEncoding::WINDOWS_1252), 0);
}
