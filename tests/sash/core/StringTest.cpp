/*
 * Tests the string class from its memory block up to formatting and loading from a string table.
 * Capacity 0 means that a string has no block of its own and points at one shared empty buffer,
 * which several tests check by address. Much of the behaviour is laid out in tables of named
 * cases, each table run by one loop. Positions and counts out of range are expected to be reported
 * and to leave the text as it was.
 */
#include "sash/core/String.h"

#include "sash/core/StringTable.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The data pointer every empty string shares.
const char* SharedEmpty()
{
    // Made on the first call and kept until the program ends, so the pointer stays valid for every
    // later comparison.
    static const CString s_strEmpty;
    return s_strEmpty.c_str();
}

struct CapacityCase
{
    const char* pszName;
    std::function<void(CString&)> fnSteps;
    const char* pszText;   // the text afterwards
    uint32_t nCapacity;    // the capacity afterwards
};

// The block holds the text and its NUL, so three characters take 4 bytes. It grows to exactly what
// is needed and is kept when the text gets shorter, but an operation that leaves no text gives it
// back. "abcdef" followed by "ab" therefore leaves 7, not 3.
const CapacityCase s_aCapacityCases[] = {
    {"default is empty", [](CString&) {}, "", 0},
    {"assigning an empty text", [](CString& s) { s = ""; }, "", 0},
    {"three characters take four bytes", [](CString& s) { s = "abc"; }, "abc", 4},
    {"three then one keeps four",
     [](CString& s) {
         s = "abc";
         s = "a";
     },
     "a", 4},
    {"one then three grows exactly",
     [](CString& s) {
         s = "a";
         s = "abc";
     },
     "abc", 4},
    {"append grows to new length + 1",
     [](CString& s) {
         s = "ab";
         s += "cde";
     },
     "abcde", 6},
    {"append into spare room keeps the block",
     [](CString& s) {
         // The first text left 7 bytes and "abc" needs only 4, so the append stays in the block.
         s = "abcdef";
         s = "ab";
         s += "c";
     },
     "abc", 7},
    {"append a character grows by one",
     [](CString& s) {
         s = "ab";
         s += 'c';
     },
     "abc", 4},
    {"append NUL does nothing",
     [](CString& s) {
         // A stored NUL would end the text at once, so appending it changes neither length nor
         // capacity.
         s = "ab";
         s += '\0';
     },
     "ab", 3},
    {"append an empty text does nothing",
     [](CString& s) {
         s = "ab";
         s += "";
     },
     "ab", 3},
    {"append an empty text to an empty string", [](CString& s) { s += ""; }, "", 0},
    {"delete everything releases the block",
     [](CString& s) {
         s = "abc";
         s.Delete(0, s.Length());
     },
     "", 0},
    {"delete some keeps the capacity",
     [](CString& s) {
         s = "abcdef";
         s.Delete(1, 2);
     },
     "adef", 7},
    {"buffer size larger empties the string",
     [](CString& s) {
         // The old characters are not carried over to the larger block. This is the one row that
         // ends empty with a capacity other than 0.
         s = "abc";
         s.BufferSize(10);
     },
     "", 10},
    {"buffer size smaller changes nothing",
     [](CString& s) {
         // Three bytes are fewer than the 7 already there, so both block and text stay.
         s = "abcdef";
         s.BufferSize(3);
     },
     "abcdef", 7},
    {"copy of a string with spare room is exact",
     [](CString& s) {
         // The copy is sized by the text, 2 + 1 = 3 bytes, and not by the 7 bytes its source
         // holds.
         CString t("abcdef");
         t = "ab";
         s = CString(t);
     },
     "ab", 3},
    {"moved-from string is empty",
     [](CString& s) {
         s = "abc";
         // t takes over the text, and s has to end on the shared buffer so that it remains usable.
         CString t(std::move(s));
     },
     "", 0},
    {"trim of spaces alone releases the block",
     [](CString& s) {
         s = "   ";
         s.Trim();
     },
     "", 0},
    {"format with no output is empty",
     [](CString& s) {
         s = "abc";
         s.Format("%s", "");
     },
     "", 0},
    {"replace leaving nothing releases the block",
     [](CString& s) {
         s = "xx";
         s.Replace('x', "");
     },
     "", 0},
    {"insert grows to new length + 1",
     [](CString& s) {
         // Two characters and two more need 4 + 1 = 5 bytes; the block of 3 is too small and is
         // replaced.
         s = "ad";
         s.Insert(1, "bc");
     },
     "abcd", 5},
};

TEST(StringTest, CapacityFollowsTheBlockRules)
{
    for (const CapacityCase& c : s_aCapacityCases)
    {
        SCOPED_TRACE(c.pszName);
        CString str;
        c.fnSteps(str);
        EXPECT_STREQ(str.c_str(), c.pszText);
        EXPECT_EQ(str.Capacity(), c.nCapacity);
        EXPECT_EQ(str.Length(), static_cast<int>(std::string(c.pszText).size()));
        EXPECT_EQ(str.Empty(), c.pszText[0] == '\0');
        if (c.nCapacity == 0)
        {
            // The address is compared because an empty string with a block of its own would look
            // the same by its text.
            EXPECT_EQ(str.c_str(), SharedEmpty()) << "an empty string uses the shared buffer";
        }
        else
        {
            // Non-empty, or emptied by BufferSize into a block of its own.
            EXPECT_GE(str.Capacity(), static_cast<uint32_t>(str.Length()) + 1);
        }
    }
}

TEST(StringTest, EmptyStringsShareOneBuffer)
{
    CString strA;
    CString strB("");
    // Given a block first, so that the empty assignment has to release it to get back to the
    // shared buffer.
    CString strC("x");
    strC = "";
    EXPECT_EQ(strA.c_str(), strB.c_str());
    EXPECT_EQ(strA.c_str(), strC.c_str());
    EXPECT_EQ(strA.Capacity(), 0u);
    EXPECT_EQ(strA.Length(), 0);
    EXPECT_TRUE(strA.Empty());
}

TEST(StringTest, AssignmentFromItsOwnTextKeepsTheText)
{
    CString str("abcdef");
    // The source is the target here, so its block must not be released before the text has been
    // taken from it.
    str = str;
    EXPECT_EQ(str, "abcdef");
    // The source lies inside the block that is assigned to, so the characters overlap their new
    // place: a plain copy of non-overlapping memory would not do.
    str = str.c_str() + 2;
    EXPECT_EQ(str, "cdef");
    str = str.Mid(1, 2);
    EXPECT_EQ(str, "de");
}

TEST(StringTest, SubscriptChecksItsBounds)
{
    SKIP_WITHOUT_CHECKS();
    const CString str("abc");
    EXPECT_EQ(str[0], 'a');
    EXPECT_EQ(str[2], 'c');
    CReportCapture oCapture;
    // Index 3 is where the terminator stands, but it does not count as part of the text. Like a
    // negative index it is reported and answered with NUL.
    EXPECT_EQ(str[3], '\0');
    EXPECT_EQ(str[-1], '\0');
    EXPECT_TRUE(oCapture.Failed("(nIndex >= 0) && (nIndex < Length())"));
}

struct FindCase
{
    const char* pszName;
    const char* pszText;
    const char* pszWhat;   // a one-character text searches for the character too
    int nStart;
    int nExpected;
};

// The result counts from the beginning of the text and not from nStart: "a" searched from 1 in
// "abcabc" is found at 3. A start equal to the length is allowed, so a loop may search on from
// behind the last match.
const FindCase s_aFindCases[] = {
    {"first", "abcabc", "a", 0, 0},
    {"after the start", "abcabc", "a", 1, 3},
    {"at the start position", "abcabc", "c", 2, 2},
    {"at the length is allowed", "abcabc", "a", 6, -1},
    {"missing", "abcabc", "z", 0, -1},
    {"in an empty string", "", "a", 0, -1},
    {"text after the start", "abcabc", "bc", 2, 4},
    {"text missing", "abcabc", "cb", 0, -1},
};

TEST(StringTest, FindReturnsTheFirstIndexOrMinusOne)
{
    for (const FindCase& c : s_aFindCases)
    {
        SCOPED_TRACE(c.pszName);
        const CString str(c.pszText);
        EXPECT_EQ(str.Find(c.pszWhat, c.nStart), c.nExpected);
        // A one-character text also goes through the overload for a single character, and both
        // must give the same index.
        if (c.pszWhat[1] == '\0')
        {
            EXPECT_EQ(str.Find(c.pszWhat[0], c.nStart), c.nExpected);
        }
    }
    // The empty text is found right where the search starts.
    EXPECT_EQ(CString("abc").Find("", 1), 1);
}

TEST(StringTest, FindPastTheLengthIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    const CString str("abc");
    CReportCapture oCapture;
    // The length is 3, so a start of 3 would still be allowed and 4 is the first one refused.
    EXPECT_EQ(str.Find('a', 4), -1);
    EXPECT_EQ(str.Find("a", -1), -1);
    EXPECT_EQ(oCapture.Count(), 2);
    EXPECT_TRUE(oCapture.Failed("(nStart >= 0) && (nStart <= nLength)"));
}

TEST(StringTest, CountInTheWholeStringAndARange)
{
    SKIP_WITHOUT_CHECKS();
    const CString str("banana");
    EXPECT_EQ(str.Count('a'), 3);
    // The end of the range is not part of it: positions 2 and 3 of "banana" hold 'n' and 'a',
    // which makes one. From 6 to 6 is a valid, empty range at the end of the text.
    EXPECT_EQ(str.Count('a', 2, 4), 1);
    EXPECT_EQ(str.Count('a', 6, 6), 0);
    EXPECT_EQ(str.Count('z'), 0);
    CReportCapture oCapture;
    EXPECT_EQ(str.Count('a', 0, 7), 0);
    EXPECT_EQ(str.Count('a', 4, 3), 0);
    EXPECT_TRUE(oCapture.Failed("(nStart >= 0) && (nStart <= nEnd) && (nEnd <= Length())"));
}

TEST(StringTest, SlicesReturnNewStrings)
{
    const CString str("abcdef");
    EXPECT_EQ(str.Left(3), "abc");
    // Taking nothing must give the shared buffer and not a block that holds only a NUL.
    EXPECT_EQ(str.Left(0).c_str(), SharedEmpty());
    EXPECT_EQ(str.Left(6), "abcdef");
    EXPECT_EQ(str.Right(2), "ef");
    EXPECT_EQ(str.Right(0), "");
    EXPECT_EQ(str.Mid(1, 3), "bcd");
    // The position may equal the length as long as the count is 0.
    EXPECT_EQ(str.Mid(6, 0), "");
    EXPECT_EQ(CString().Left(0), "");
    EXPECT_EQ(str, "abcdef");
}

TEST(StringTest, SlicesBeyondTheTextAreChecks)
{
    SKIP_WITHOUT_CHECKS();
    const CString str("abcdef");
    CReportCapture oCapture;
    EXPECT_EQ(str.Left(7), "");
    // Two characters are left from position 4, so a count of 3 is refused as a whole and not cut
    // down to "ef".
    EXPECT_EQ(str.Mid(4, 3), "");
    EXPECT_EQ(str.Mid(-1, 2), "");
    EXPECT_EQ(str.Right(7), "");
    // The count is compared with nLength - nFirst, because the sum nFirst + nCount could overflow
    // for large arguments.
    EXPECT_TRUE(oCapture.Failed("(nFirst >= 0) && (nCount >= 0) && (nCount <= nLength - nFirst)"));
    EXPECT_TRUE(oCapture.Failed("(nCount >= 0) && (nCount <= nLength)"));
}

struct DeleteCase
{
    const char* pszName;
    const char* pszText;
    int nFirst;
    int nCount;
    const char* pszExpected;
};

// With a count of 0 or less the text stays as it is whatever the position, even 9 in a text of six
// characters.
const DeleteCase s_aDeleteCases[] = {
    {"count 0 changes nothing", "abcdef", 2, 0, "abcdef"},
    {"count 0 on an empty string", "", 2, 0, ""},
    {"negative count changes nothing", "abcdef", 9, -1, "abcdef"},
    {"middle", "abcdef", 1, 2, "adef"},
    {"tail", "abcdef", 4, 2, "abcd"},
    {"head", "abcdef", 0, 1, "bcdef"},
    {"everything", "abcdef", 0, 6, ""},
};

TEST(StringTest, DeleteRemovesCharacters)
{
    for (const DeleteCase& c : s_aDeleteCases)
    {
        SCOPED_TRACE(c.pszName);
        CString str(c.pszText);
        str.Delete(c.nFirst, c.nCount);
        EXPECT_EQ(str, c.pszExpected);
    }
}

TEST(StringTest, DeleteOutsideTheTextIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    const char* const pszExpr = "(nFirst >= 0) && (nFirst < nLength) && (nCount <= nLength - nFirst)";
    // From position 5 only one character is left, so two are too many; 6 is the length itself, and
    // 7 is one more than the whole text. None of them may delete even the part that is there.
    const struct
    {
        int nFirst;
        int nCount;
    } aBad[] = {{5, 2}, {6, 1}, {-1, 1}, {0, 7}};
    for (const auto& c : aBad)
    {
        SCOPED_TRACE(std::to_string(c.nFirst) + ", " + std::to_string(c.nCount));
        CString str("abcdef");
        // A new capture for each row, so that a report from an earlier row cannot pass for this
        // one.
        CReportCapture oCapture;
        str.Delete(c.nFirst, c.nCount);
        EXPECT_TRUE(oCapture.Failed(pszExpr)) << oCapture.Expressions();
        EXPECT_EQ(str, "abcdef");
    }
}

TEST(StringTest, InsertBeforeAPosition)
{
    SKIP_WITHOUT_CHECKS();
    CString str("abc");
    str.Insert(0, "x");
    EXPECT_EQ(str, "xabc");
    str.Insert(4, "yz");   // at the end: an append
    EXPECT_EQ(str, "xabcyz");
    str.Insert(2, "");
    EXPECT_EQ(str, "xabcyz");

    CString strSelf("abc");
    strSelf.Insert(1, strSelf);   // its own text, before the block is replaced
    EXPECT_EQ(strSelf, "aabcbc");
    // This leaves a block of 9 bytes, and the result needs only 6, so the insertion can work in
    // place. Moving the tail from 1 to 3 then overwrites the NUL that ended the source, so the
    // source's length must be known before the move.
    CString strRoom("abcdefgh");
    strRoom = "abc";
    strRoom.Insert(1, strRoom.c_str() + 1);   // its own text, inside the same block
    EXPECT_EQ(strRoom, "abcbc");

    CReportCapture oCapture;
    str.Insert(7, "q");
    EXPECT_TRUE(oCapture.Failed("(nPos >= 0) && (nPos <= nLength)"));
    EXPECT_EQ(str, "xabcyz");
}

TEST(StringTest, ReplaceCharactersAndTexts)
{
    CString str("a,b,c");
    str.Replace(',', ';');
    EXPECT_EQ(str, "a;b;c");
    // Two separators become two characters each: the text grows from 5 to 7 characters and needs 8
    // bytes with its NUL.
    str.Replace(';', ", ");
    EXPECT_EQ(str, "a, b, c");
    EXPECT_EQ(str.Capacity(), 8u);   // the result replaced the block
    str.Replace(' ', "");
    EXPECT_EQ(str, "a,b,c");
    EXPECT_EQ(str.Capacity(), 8u);   // copied back into the block
    str.Replace('z', "zz");
    EXPECT_EQ(str, "a,b,c");
}

struct TrimCase
{
    const char* pszName;
    const char* pszText;
    bool bLeft;
    bool bRight;
    const char* pszExpected;
};

// Only the ends are trimmed, so the space inside "a b" stays in each row. For spaces alone,
// trimming from the right runs all the way to the start and has to stop there.
const TrimCase s_aTrimCases[] = {
    {"both", "  a b  ", true, true, "a b"},
    {"left only", "  a b  ", true, false, "a b  "},
    {"right only", "  a b  ", false, true, "  a b"},
    {"neither", "  a b  ", false, false, "  a b  "},
    {"spaces alone", "   ", true, true, ""},
    {"spaces alone, right only", "   ", false, true, ""},
    {"other white space", "\t\na\r\n", true, true, "a"},
    {"nothing to trim", "ab", true, true, "ab"},
    {"empty", "", true, true, ""},
    // A character beyond ASCII is never cut into: U+0085 and U+00A0 are
    // not taken for white space, nor are the bytes of "…" (E2 80 A6) or "Ġ".
    {"characters beyond ASCII", " \xC2\x85\u0141ukasz\u2026\u0120\xC2\xA0 ", true, true,
     "\xC2\x85\u0141ukasz\u2026\u0120\xC2\xA0"},
};

TEST(StringTest, TrimRemovesWhiteSpace)
{
    for (const TrimCase& c : s_aTrimCases)
    {
        SCOPED_TRACE(c.pszName);
        CString str(c.pszText);
        str.Trim(c.bLeft, c.bRight);
        EXPECT_EQ(str, c.pszExpected);
    }
}

struct CompareCase
{
    const char* pszLeft;
    const char* pszRight;
    bool bIgnoreCase;
    int nSign;   // -1, 0 or 1
};

// When case counts, the bytes decide: 'a' (97) comes after 'A' (65), and in UTF-8 "é" (C3 A9)
// after "É" (C3 89). A text that is the beginning of another comes before it, as "ab" before
// "abc".
const CompareCase s_aCompareCases[] = {
    {"abc", "ABC", true, 0},
    {"abc", "ABC", false, 1},
    {"abc", "abd", false, -1},
    {"abc", "abc", false, 0},
    {"", "", false, 0},
    {"a", "", false, 1},
    {"", "a", true, -1},
    {"ab", "abc", true, -1},
    {"B", "a", true, 1},
    // Case of any script is set aside, accents are not.
    {"ÉVANS", "évans", true, 0},
    {"ŁUKASZ WIŚNIEWSKI", "Łukasz Wiśniewski", true, 0},
    {"Evans", "Évans", true, -1},
    {"ΔΗΜΗΤΡΑ", "δημητρα", true, 0},
    {"évans", "ÉVANS", false, 1},
};

// Brings a result to -1, 0 or 1, because the tests hold Compare to the sign of its answer and not
// to its size.
int Sign(int n)
{
    return (n > 0) - (n < 0);
}

TEST(StringTest, CompareGivesTheOrder)
{
    for (const CompareCase& c : s_aCompareCases)
    {
        SCOPED_TRACE(std::string(c.pszLeft) + " vs " + c.pszRight + (c.bIgnoreCase ? " (no case)" : ""));
        EXPECT_EQ(Sign(CString(c.pszLeft).Compare(c.pszRight, c.bIgnoreCase)), c.nSign);
    }
}

TEST(StringTest, EqualityComparesCharactersOnEitherSide)
{
    const CString str("abc");
    const char szSame[] = "abc";   // another copy, at another address
    EXPECT_TRUE(str == szSame);
    EXPECT_TRUE(szSame == str);
    EXPECT_FALSE(str != szSame);
    EXPECT_TRUE("abd" != str);
    // Compares the characters of two separate blocks; comparing the pointers would give false.
    EXPECT_TRUE(str == CString("abc"));
    EXPECT_TRUE(str != CString("ABC"));
}

TEST(StringTest, ConcatenationAndUpperCase)
{
    const CString strA("ab");
    EXPECT_EQ(strA + "cd", "abcd");
    EXPECT_EQ(strA + CString("ef"), "abef");
    EXPECT_EQ(strA + "", "ab");
    CString str("abC1 \u00E9\u0142");   // only the ASCII letters change
    str.ToUpper();
    EXPECT_EQ(str, "ABC1 \u00E9\u0142");
}

TEST(StringTest, NullTextsAreChecks)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    CString str(static_cast<const char*>(nullptr));
    EXPECT_EQ(str, "");
    str += static_cast<const char*>(nullptr);
    str.Insert(0, nullptr);
    EXPECT_EQ(str.Find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(str.Compare(nullptr), 0);
    EXPECT_EQ(str, "");
    EXPECT_TRUE(oCapture.Failed("pszText != nullptr"));
    // One report for each call with a null: constructor, append, Insert, Find and Compare. Each
    // carries on after its report, and the string stays empty.
    EXPECT_EQ(oCapture.Count(), 5) << oCapture.Expressions();
}

// printf-style formatting. Formats are held in a table (not literals at the
// call) so that conversions the compiler would flag can be tried too.
struct FormatCase
{
    const char* pszName;
    std::function<int(CString&)> fnFormat;
    std::string strExpected;
};

// Hides a format from the compiler's checks (it knows nothing of F and N).
const char* Unchecked(const char* pszFormat)
{
    return pszFormat;
}

const FormatCase s_aFormatCases[] = {
    {"ordinary text", [](CString& s) { return s.Format("no conversions"); }, "no conversions"},
    {"percent", [](CString& s) { return s.Format("100%%"); }, "100%"},
    {"flags",
     [](CString& s) { return s.Format(Unchecked("%-4d|%+d|% d|%05d|%#o|%#x|%X|%u"), 7, 7, 7, 7, 8, 255, 255, 3u); },
     "7   |+7| 7|00007|010|0xff|FF|3"},
    {"width from the arguments", [](CString& s) { return s.Format("[%*d]", 6, 42); }, "[    42]"},
    {"negative width from the arguments", [](CString& s) { return s.Format("[%*d]", -4, 42); }, "[42  ]"},
    {"precision from the arguments", [](CString& s) { return s.Format("%.*f", 2, 3.14159); }, "3.14"},
    {"width and precision", [](CString& s) { return s.Format("[%8.3s]", "abcdef"); }, "[     abc]"},
    {"size prefixes", [](CString& s) { return s.Format("%hd %ld %.1Lf", static_cast<short>(-3), 123456789L, 1.5L); },
     "-3 123456789 1.5"},
    {"the C library's sizes",
     [](CString& s) {
         // Each argument is given the type that its conversion reads. A variadic call makes only
         // the default promotions, so a wrong width would make the formatter misread this argument
         // and those after it.
         return s.Format("%hhu|%lld|%zu|%jd|%td|%llx", static_cast<unsigned char>(255), -9000000000LL,
                         static_cast<size_t>(200), static_cast<intmax_t>(-7), static_cast<ptrdiff_t>(3),
                         0x1234567890ULL);
     },
     "255|-9000000000|200|-7|3|1234567890"},
    {"capital exponent and hexadecimal floats", [](CString& s) { return s.Format("%E|%a|%A", 12345.0, 1.0, 0.5); },
     "1.234500E+04|0x1p+0|0X1P-1"},
    {"far and near prefixes are dropped", [](CString& s) { return s.Format(Unchecked("%Fs|%Ns"), "a", "b"); }, "a|b"},
    {"character", [](CString& s) { return s.Format("<%c>", 'x'); }, "<x>"},
    {"floating forms", [](CString& s) { return s.Format("%e %g %G", 12345.0, 0.5, 0.00001); },
     "1.234500e+04 0.5 1E-05"},
    {"a text much longer than any estimate",
     [](CString& s) { return s.Format("<%s>", std::string(5000, 'q').c_str()); }, "<" + std::string(5000, 'q') + ">"},
    {"its own text as an argument",
     [](CString& s) {
         s = "abc";
         // s is both the target and the argument, so the result has to be complete before the old
         // text is overwritten or released.
         return s.Format("%s-%s", s.c_str(), s.c_str());
     },
     "abc-abc"},
};

TEST(StringTest, FormatProducesTheCText)
{
    for (const FormatCase& c : s_aFormatCases)
    {
        SCOPED_TRACE(c.pszName);
        CString str;
        const int nLength = c.fnFormat(str);
        EXPECT_EQ(std::string(str.c_str()), c.strExpected);
        // The returned length leaves out the NUL, and a wrong count would show here even if the
        // text is right.
        EXPECT_EQ(nLength, static_cast<int>(c.strExpected.size()));
    }
}

TEST(StringTest, FormatOfAHugeFloatIsComplete)
{
    char szExpected[400];
    // The C library supplies the expected text, because 1e300 has no exact double: the digits are
    // those of the nearest one and not a 1 with 300 zeros.
    std::snprintf(szExpected, sizeof(szExpected), "%f", 1e300);
    CString str;
    EXPECT_EQ(str.Format("%f", 1e300), 308);   // 301 digits, the point and 6 decimals
    EXPECT_STREQ(str.c_str(), szExpected);
    EXPECT_EQ(str.Capacity(), 309u);
    // The sign, 301 digits, the point and 2 decimals make 305 characters. The minus flag fills up
    // to 320 on the right, so the bar stands at index 320 and the length is 321.
    EXPECT_EQ(str.Format("%-320.2f|", -1e300), 321);
    EXPECT_EQ(str[320], '|');
}

TEST(StringTest, FormatStoresTheCountForPercentN)
{
    CString str;
    int nWritten = -1;
    short nShort = -1;
    // Each count is what was produced before it: 3 after "abc" and 6 after "abc de". The h makes
    // the second store a short; a full int would write past nShort.
    EXPECT_EQ(str.Format("abc%n de%hn", &nWritten, &nShort), 6);
    EXPECT_EQ(str, "abc de");
    EXPECT_EQ(nWritten, 3);
    EXPECT_EQ(nShort, 6);
}

// A conversion the compiler lets through but the string does not take, or a
// format cut short: the text up to it is formatted, the rest kept as written,
// so a message never loses what it had to say.
TEST(StringTest, FormatWithAnUnknownConversionIsACheckAndKeepsTheText)
{
    // Formatting stops at the first conversion that is not taken, and from there even valid ones
    // stay as written. With 7, "%d of %m left; %d%%" gives "7 of %m left; %d%%": the first %d is
    // replaced, the second and the %% are not.
    const struct
    {
        const char* pszFormat;
        const char* pszExpected;
    } aCases[] = {{"%F", "%F"},
                  {"%y", "%y"},
                  {"value %5.2y", "value %5.2y"},
                  {"%d of %m left; %d%%", "7 of %m left; %d%%"},
                  {"%d: %Fy", "7: %Fy"},
                  {"ends in %", "ends in %"},
                  {"%-", "%-"},
                  {"100%% then %k", "100% then %k"}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszFormat);
        CString str("previous");
        CReportCapture oCapture;
        // No row uses more than one argument before it stops, and a row that uses none ignores the
        // 7.
        EXPECT_EQ(str.Format(Unchecked(c.pszFormat), 7), static_cast<int>(std::strlen(c.pszExpected)));
        EXPECT_STREQ(str.c_str(), c.pszExpected);
#ifndef NDEBUG
        // Only the report depends on the build. The text and length above must come out the same
        // without checks, so the test is not skipped as a whole.
        EXPECT_TRUE(oCapture.Failed("!\"unknown format conversion\"")) << oCapture.Expressions();
#endif
    }
}

// LoadRsc reads the installed string table; the fixture installs a test table
// and puts back whatever was installed before.
class StringLoadRscTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Remembered before Install replaces it; it may be null when no table was installed.
        m_pPrevious = CStringTable::Installed();
        CStringTable::Install(&m_oTable);
    }
    void TearDown() override { CStringTable::Install(m_pPrevious); }

    // Installed by its address, so it must live as long as it is installed; TearDown runs before
    // the members are destroyed.
    CStringTable m_oTable;
    const CStringTable* m_pPrevious = nullptr;
};

TEST_F(StringLoadRscTest, LoadsTextsOfEveryLengthAroundTheDoublings)
{
    // The buffer starts at 4 bytes and doubles while a load fills it: texts of
    // 3, 7, 15 and 31 characters fill a buffer exactly.
    const int anLengths[] = {1, 2, 3, 4, 7, 8, 15, 16, 31, 32, 100, 1000};
    unsigned nID = 100;
    for (int nLength : anLengths)
    {
        SCOPED_TRACE(nLength);
        std::string strText;
        // The running alphabet makes a piece that is lost or doubled while the buffer grows show
        // up as a break in the text.
        for (int i = 0; i < nLength; ++i)
            strText += static_cast<char>('a' + i % 26);
        // Each text gets an ID of its own, starting at 101, so a load cannot find the text of an
        // earlier length.
        m_oTable.Add(++nID, strText.c_str());
        CString str("old");
        EXPECT_EQ(str.LoadRsc(nID), nLength);
        EXPECT_EQ(std::string(str.c_str()), strText);
    }
}

TEST_F(StringLoadRscTest, MissingTextLoadsNothing)
{
    CString str("old");
    EXPECT_EQ(str.LoadRsc(9999), 0);
    // The old text and its block have to go too: a missing ID leaves the string on the shared
    // buffer.
    EXPECT_EQ(str.c_str(), SharedEmpty());
}

TEST_F(StringLoadRscTest, NoTableIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    // Nothing has to be undone here, as TearDown installs the previous table again.
    CStringTable::Install(nullptr);
    CString str("old");
    CReportCapture oCapture;
    EXPECT_EQ(str.LoadRsc(1), 0);
    EXPECT_TRUE(oCapture.Failed("pTable != nullptr"));
    EXPECT_EQ(str, "");
}
}   // namespace
