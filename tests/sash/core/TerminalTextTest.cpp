#include "sash/core/TerminalText.h"

#include "sash/core/CodePage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// "Émile, Café, € and Łódź" in the program's text: Ł and ź are beyond it
// and stand as '?' there already.
const char* const PROGRAM_TEXT = "\xC9mile, Caf\xE9, \x80 and ?\xF3"
                                 "d?";
}   // namespace

TEST(TerminalTextTest, TheProgramsTextIsWrittenInTheTerminalsEncoding)
{
    const struct
    {
        const char* pszCharset;
        const char* pszExpected;   // the terminal's bytes
    } aCases[] = {
        {"UTF-8", "\xC3\x89mile, Caf\xC3\xA9, \xE2\x82\xAC and ?\xC3\xB3"
                  "d?"},
        {"ANSI_X3.4-1968", "\xC3\x89mile, Caf\xC3\xA9, \xE2\x82\xAC and ?\xC3\xB3"
                           "d?"},   // the C locale
        {"ISO-8859-1", "\xC9mile, Caf\xE9, ? and ?\xF3"
                       "d?"},   // no euro sign
        {"ISO-8859-15", "\xC9mile, Caf\xE9, \xA4 and ?\xF3"
                        "d?"},   // the euro at 0xA4
        {"NO-SUCH-ENCODING", "\xC3\x89mile, Caf\xC3\xA9, \xE2\x82\xAC and ?\xC3\xB3"
                             "d?"},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszCharset);
        const CTerminalText oTerminal(rCase.pszCharset);
        EXPECT_EQ(oTerminal.Out(PROGRAM_TEXT), rCase.pszExpected);
    }
    EXPECT_EQ(CTerminalText("ANSI_X3.4-1968").Charset(), "UTF-8");
    EXPECT_EQ(CTerminalText("ISO-8859-15").Charset(), "ISO-8859-15");
}

TEST(TerminalTextTest, ATerminalsTextIsReadAsTheProgramsText)
{
    EXPECT_STREQ(CTerminalText("UTF-8").In("\xC3\x89mile \xC5\x81\xC3\xB3"
                                           "d\xC5\xBA"),
                 "\xC9mile ?\xF3"
                 "d?");
    EXPECT_STREQ(CTerminalText("ISO-8859-15").In("\xC9mile \xA4"), "\xC9mile \x80");
    EXPECT_STREQ(CTerminalText("ISO-8859-1").In("members"), "members");
}

TEST(TerminalTextTest, TheLocaleNamesTheEncoding)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_EQ(CTerminalText::FromLocale().Charset(), "UTF-8");
    if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr)
    {
        const CTerminalText oTerminal = CTerminalText::FromLocale();
        EXPECT_EQ(oTerminal.Out("\xC9mile"), "\xC3\x89mile");
    }
    std::setlocale(LC_CTYPE, "C");
}
