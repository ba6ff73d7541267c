/*
 * Checks that INI text held in memory can be searched and edited without disturbing the bytes
 * around the edit. Most tests build a CIniText from a literal, call Find, Set, DeleteKey or
 * DeleteSection, and compare Text() with the whole expected text, so damage to an unrelated line
 * fails too. Edits act on the object alone, and each test builds its own, so the tests share
 * nothing but the constant SAMPLE.
 */
#include "sash/core/IniText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Mixes the layouts an edit has to leave alone: comments, a blank line, blanks around a key and
// its value, and a section no other line refers to. Several tests spell out the edited text in
// full, so a change here has to be repeated in their expected strings.
const char* const SAMPLE = "; settings of the club program\n"
                           "[Settings]\n"
                           "Window=10\n"
                           "  Font = Arial  \n"
                           "\n"
                           "; the files used last\n"
                           "[MRU]\n"
                           "File1=/data/club.tbk\n"
                           "[Unknown]\n"
                           "Keep=me\n";
}   // namespace

TEST(IniTextTest, LoadAndTextGiveTheSameBytes)
{
    // The text with NUL bytes is given a length because a plain char pointer would end at the
    // first NUL. Its 18 bytes are the 17 written characters plus the literal's closing NUL, so
    // this text ends in a NUL after its last line end.
    const std::string aTexts[] = {
        SAMPLE,
        "",
        "[a]\r\nk=v\r\n",
        "[a]\nk=v",   // no final line end
        "mixed\r\nends\nhere\r\n",
        std::string("nul\0byte\n[x]\nk=\0\n", 18),
        "\n\n\n",
    };
    for (const std::string& strText : aTexts)
    {
        SCOPED_TRACE(strText);
        EXPECT_EQ(CIniText(strText).Text(), strText);
    }
}

TEST(IniTextTest, FindTrimsAndIgnoresCase)
{
    const CIniText oText(SAMPLE);
    EXPECT_EQ(oText.Find("Settings", "Window"), "10");
    EXPECT_EQ(oText.Find("SETTINGS", "window"), "10");
    EXPECT_EQ(oText.Find("settings", "FONT"), "Arial");
    EXPECT_EQ(oText.Find("mru", "file1"), "/data/club.tbk");
    // File1 does exist, but under [MRU]; a lookup must not run on into the next section.
    EXPECT_EQ(oText.Find("Settings", "File1"), std::nullopt);
    EXPECT_EQ(oText.Find("Missing", "Window"), std::nullopt);
}

TEST(IniTextTest, SetReplacesOnlyItsOwnLine)
{
    CIniText oText(SAMPLE);
    // The names passed in differ in case from those in the text. The line comes out as
    // "Window=20", so the spelling already in the text is kept and only the value changes.
    ASSERT_TRUE(oText.Set("settings", "WINDOW", "20"));
    const std::string strExpected = "; settings of the club program\n"
                                    "[Settings]\n"
                                    "Window=20\n"
                                    "  Font = Arial  \n"
                                    "\n"
                                    "; the files used last\n"
                                    "[MRU]\n"
                                    "File1=/data/club.tbk\n"
                                    "[Unknown]\n"
                                    "Keep=me\n";
    EXPECT_EQ(oText.Text(), strExpected);
}

TEST(IniTextTest, SetAddsAnEntryAfterTheSectionsLastEntry)
{
    CIniText oText(SAMPLE);
    // The new line goes straight after Font, ahead of the blank line and the comment that
    // introduces [MRU]. Placed just before the next header instead, Zoom would end up below that
    // comment. The second Set covers the last section, where the insertion point is the end of the
    // text.
    ASSERT_TRUE(oText.Set("Settings", "Zoom", "2"));
    ASSERT_TRUE(oText.Set("Unknown", "Also", "here"));
    const std::string strExpected = "; settings of the club program\n"
                                    "[Settings]\n"
                                    "Window=10\n"
                                    "  Font = Arial  \n"
                                    "Zoom=2\n"
                                    "\n"
                                    "; the files used last\n"
                                    "[MRU]\n"
                                    "File1=/data/club.tbk\n"
                                    "[Unknown]\n"
                                    "Keep=me\n"
                                    "Also=here\n";
    EXPECT_EQ(oText.Text(), strExpected);
}

TEST(IniTextTest, SetAddsASectionAtTheEnd)
{
    struct Case
    {
        const char* pszName;
        const char* pszBefore;
        const char* pszAfter;
    };
    // The added lines take the line end the text already uses, or LF when it has none. A last line
    // without an end must get one first, or "k=v" and "[New]" would merge into one line. In the
    // final case the header is already there, so only the key is added and no second [New]
    // appears.
    const Case aCases[] = {
        {"empty text", "", "[New]\nKey=1\n"},
        {"LF file", "[a]\nk=v\n", "[a]\nk=v\n[New]\nKey=1\n"},
        {"CR LF file keeps CR LF", "[a]\r\nk=v\r\n", "[a]\r\nk=v\r\n[New]\r\nKey=1\r\n"},
        {"last line without line end", "[a]\r\nk=v", "[a]\r\nk=v\r\n[New]\r\nKey=1\r\n"},
        {"empty section header", "[New]", "[New]\nKey=1\n"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CIniText oText(oCase.pszBefore);
        ASSERT_TRUE(oText.Set("New", "Key", "1"));
        EXPECT_EQ(oText.Text(), oCase.pszAfter);
    }
}

TEST(IniTextTest, FirstOfDuplicatesWins)
{
    // Names match without regard to case, so K repeats k and [S] repeats [s].
    CIniText oText("[s]\nk=first\nK=second\n[S]\nk=third\nother=x\n");
    EXPECT_EQ(oText.Find("s", "k"), "first");
    EXPECT_EQ(oText.Find("s", "other"), std::nullopt);   // only the first [s] counts
    // Changing the first k is enough, since Find stops there: K=second and k=third stay in the
    // text but are not reached.
    ASSERT_TRUE(oText.Set("s", "k", "new"));
    EXPECT_EQ(oText.Text(), "[s]\nk=new\nK=second\n[S]\nk=third\nother=x\n");
}

// Each row is looked up, checked to be unchanged byte for byte, then written to and looked up
// again, so junk must neither hide an entry nor stop a later Set.
TEST(IniTextTest, MalformedLinesAreIgnored)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        std::optional<std::string> strExpected;   // the value of [s] k
    };
    const std::string strLong(100 * 1024, 'x');
    // A lone CR does not end a line, so "[s]\rk=0" is one header line with text after it; that
    // first [s] holds no k, and the second is not consulted. "[t" has no closing bracket, so it
    // does not end [s]. In the binary row the first line does not start with a bracket, so the
    // real section begins two lines later. The explicit lengths 20 and 6 carry the NUL bytes
    // through.
    const Case aCases[] = {
        {"line without =", "[s]\njunk\nk=1\n", "1"},
        {"entry before any section", "k=0\n[s]\nk=1\n", "1"},
        {"only an entry before any section", "k=0\n", std::nullopt},
        {"empty key", "[s]\n=5\nk=1\n", "1"},
        {"comment lines", "[s]\n;k=0\n#k=0\nk=1\n", "1"},
        {"unclosed header is junk", "[s]\n[t\nk=1\n", "1"},
        {"text after the header", "[s] trailing\nk=1\n", "1"},
        {"blanks around the header", "  [ s ]  \nk=1\n", "1"},
        {"second = belongs to the value", "[s]\nk=a=b\n", "a=b"},
        {"empty value", "[s]\nk=\n", ""},
        {"CR LF ends", "[s]\r\nk=1\r\n", "1"},
        {"stray CR", "[s]\rk=0\n[s]\nk=1\n", std::nullopt},
        {"NUL bytes", std::string("[s]\n\0\0junk\nk=1\0tail\n", 20), std::string("1\0tail", 6)},
        {"binary junk", "\xff\xfe[s]\n\x01\x02=\x03\n[s]\nk=1\n", "1"},
        {"100 kB line", "[s]\n" + strLong + "\nk=1\n", "1"},
        {"100 kB value", "[s]\nk=" + strLong + "\n", strLong},
        {"100 kB header", "[" + strLong + "\n[s]\nk=1\n", "1"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CIniText oText(oCase.strText);
        EXPECT_EQ(oText.Find("s", "k"), oCase.strExpected);
        EXPECT_EQ(oText.Text(), oCase.strText);
        // For the stray CR row, k has to be added to the first [s]; put in the second, the Find
        // below would still miss it.
        ASSERT_TRUE(oText.Set("s", "k", "2"));
        EXPECT_EQ(oText.Find("s", "k"), "2");
    }
}

// Set must return false and leave the text untouched when the written line would read back
// differently.
TEST(IniTextTest, NamesAndValuesThatCannotRoundTripAreRefused)
{
    struct Case
    {
        const char* pszName;
        const char* pszSection;
        const char* pszKey;
        const char* pszValue;
    };
    // "club.tbk " would come back without its blank, because values are trimmed. A key "a=b" with
    // value "v" would be read as key "a" with value "b=v". A section "a]b" would be read as "a",
    // since text after the closing bracket is ignored. The line feed in the first row would
    // smuggle a header and an entry into the text.
    const Case aCases[] = {
        {"line feed in the value", "s", "k", "a\n[x]\ny=1"},
        {"carriage return in the value", "s", "k", "a\rb"},
        {"blank at the end of the value", "s", "k", "club.tbk "},
        {"tab at the start of the value", "s", "k", "\tclub.tbk"},
        {"= in the key", "s", "a=b", "v"},
        {"empty key", "s", "", "v"},
        {"key starting a comment", "s", ";k", "v"},
        {"key starting a header", "s", "[k", "v"},
        {"blank around the key", "s", " k", "v"},
        {"] in the section", "a]b", "k", "v"},
        {"empty section", "", "k", "v"},
        {"line feed in the section", "a\nb", "k", "v"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CIniText oText(SAMPLE);
        EXPECT_FALSE(oText.Set(oCase.pszSection, oCase.pszKey, oCase.pszValue));
        EXPECT_EQ(oText.Text(), SAMPLE);
    }
}

TEST(IniTextTest, DeleteKeyRemovesEveryDuplicateOfTheFirstSection)
{
    CIniText oText("[s]\nk=1\n; note\nK=2\nj=3\n[s]\nk=4\n");
    // Both k=1 and K=2 have to go: with only the first removed, Find would start to return 2. The
    // k=4 in the second [s] can stay, because the first header remains and still hides it.
    oText.DeleteKey("S", "k");
    EXPECT_EQ(oText.Text(), "[s]\n; note\nj=3\n[s]\nk=4\n");
    // Deleting something that is not there changes nothing.
    oText.DeleteKey("missing", "k");
    oText.DeleteKey("s", "missing");
    EXPECT_EQ(oText.Text(), "[s]\n; note\nj=3\n[s]\nk=4\n");
}

TEST(IniTextTest, DeleteSectionRemovesItsLinesAndItsDuplicates)
{
    CIniText oText(SAMPLE);
    // The comment above [MRU] stays, because it stands before the header and so counts among the
    // lines of [Settings].
    oText.DeleteSection("mru");
    EXPECT_EQ(oText.Text(), "; settings of the club program\n"
                            "[Settings]\n"
                            "Window=10\n"
                            "  Font = Arial  \n"
                            "\n"
                            "; the files used last\n"
                            "[Unknown]\n"
                            "Keep=me\n");
    CIniText oTwice("[a]\nk=1\n[b]\nk=2\n[A]\nk=3\n");
    // Unlike DeleteKey, this must take the repeated sections too. If [A] were left, it would
    // become the first match and its k=3 would appear in place of the deleted value.
    oTwice.DeleteSection("a");
    EXPECT_EQ(oTwice.Text(), "[b]\nk=2\n");
    EXPECT_EQ(oTwice.Find("a", "k"), std::nullopt);
}

TEST(IniTextTest, SectionNamesAndEntries)
{
    const CIniText oText("x=0\n[One]\na = 1\njunk\nb=\n[two]\n[ONE]\nc=3\n");
    // A repeated section is listed once, in the place and spelling of its first header. The entry
    // before any header adds no name.
    EXPECT_EQ(oText.SectionNames(), (std::vector<std::string>{"One", "two"}));
    // Entries come back in the form key=value without the blanks, so "a = 1" gives "a=1". Junk is
    // dropped, an empty value is kept, and c=3 is left out because it belongs to the repeat.
    EXPECT_EQ(oText.SectionEntries("one"), (std::vector<std::string>{"a=1", "b="}));
    // A section without entries and a missing section give the same empty result.
    EXPECT_TRUE(oText.SectionEntries("two").empty());
    EXPECT_TRUE(oText.SectionEntries("three").empty());
}
