/*
 * Checks the conversion between the program's UTF-8 text and a terminal's bytes in both
 * directions, and the choice of charset from the C locale. Out is run over a table of charsets and
 * In over single strings, while FromLocale is called after LC_CTYPE has been changed for the
 * process.
 */
#include "sash/core/TerminalText.h"

#include "sash/core/CodePage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// The program's text (UTF-8).
const char* const PROGRAM_TEXT = "Émile, Café, € and Łódź";
}   // namespace

TEST(TerminalTextTest, TheProgramsTextIsWrittenInTheTerminalsEncoding)
{
    // The literals are split after \xF3 because the next letter, d, is a hex digit and would be
    // read as part of the escape.
    const struct
    {
        const char* pszCharset;
        const char* pszExpected;   // the terminal's bytes
    } aCases[] = {
        {"UTF-8", "Émile, Café, € and Łódź"},
        {"ANSI_X3.4-1968", "Émile, Café, € and Łódź"},   // the C locale
        {"ISO-8859-1", "\xC9mile, Caf\xE9, ? and ?\xF3"
                       "d?"},   // no euro sign, no Ł or ź
        {"ISO-8859-15", "\xC9mile, Caf\xE9, \xA4 and ?\xF3"
                        "d?"},   // the euro at 0xA4
        {"NO-SUCH-ENCODING", "Émile, Café, € and Łódź"},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszCharset);
        const CTerminalText oTerminal(rCase.pszCharset);
        EXPECT_EQ(oTerminal.Out(PROGRAM_TEXT), rCase.pszExpected);
    }
    // Charset tells the encoding in use, not the one asked for: plain ASCII is replaced by UTF-8.
    EXPECT_EQ(CTerminalText("ANSI_X3.4-1968").Charset(), "UTF-8");
    EXPECT_EQ(CTerminalText("ISO-8859-15").Charset(), "ISO-8859-15");
}

TEST(TerminalTextTest, ATerminalsTextIsReadAsTheProgramsText)
{
    EXPECT_STREQ(CTerminalText("UTF-8").In("Émile Łódź"), "Émile Łódź");
    EXPECT_STREQ(CTerminalText("UTF-8").In("Caf\xE9"), "Café") << "a stray byte as Windows-1252";
    EXPECT_STREQ(CTerminalText("ISO-8859-15").In("\xC9mile \xA4"), "Émile €");
    EXPECT_STREQ(CTerminalText("ISO-8859-1").In("members"), "members");
}

TEST(TerminalTextTest, TheLocaleNamesTheEncoding)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_EQ(CTerminalText::FromLocale().Charset(), "UTF-8");
    // setlocale returns null where this locale is not installed, and the check is then passed
    // over.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr)
    {
        const CTerminalText oTerminal = CTerminalText::FromLocale();
        EXPECT_EQ(oTerminal.Out("Émile"), "Émile");
    }
    std::setlocale(LC_CTYPE, "C");
}
