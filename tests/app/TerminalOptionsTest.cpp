// pitchlore --help and --version: answered in the terminal, with the About
// box's version, and by the built program without any display, so without
// starting the toolkit or opening a window. Anything else starts the program.
#include "app/TerminalOptions.h"
#include "app/AboutDlg.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{
struct Answer
{
    bool bAnswered;       // what Answered returned
    std::string strOut;   // what it wrote
};

Answer Ask(std::initializer_list<const char*> lArgs)
{
    std::vector<const char*> vArgs{"pitchlore"};
    vArgs.insert(vArgs.end(), lArgs);
    char* pBuffer = nullptr;
    size_t nSize = 0;
    FILE* pOut = open_memstream(&pBuffer, &nSize);
    const bool bAnswered = CTerminalOptions(pOut).Answered(static_cast<int>(vArgs.size()), vArgs.data());
    std::fclose(pOut);
    Answer oAnswer{bAnswered, std::string(pBuffer, nSize)};
    std::free(pBuffer);
    return oAnswer;
}

std::string VersionLine()
{
    return std::string("pitchlore ") + CAboutDlg::VersionText() + "\n";
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}
}   // namespace

TEST(TerminalOptionsTest, VersionIsTheAboutBoxs)
{
    const Answer oAnswer = Ask({"--version"});
    EXPECT_TRUE(oAnswer.bAnswered);
    EXPECT_EQ(oAnswer.strOut, VersionLine());
    EXPECT_EQ(oAnswer.strOut.rfind("pitchlore 1.0~alpha3", 0), 0u) << oAnswer.strOut;
}

TEST(TerminalOptionsTest, HelpNamesTheUsageAndTheOptions)
{
    for (const char* pszOption : {"--help", "-h"})
    {
        SCOPED_TRACE(pszOption);
        const Answer oAnswer = Ask({pszOption});
        EXPECT_TRUE(oAnswer.bAnswered);
        for (const char* pszText :
             {"Usage: pitchlore [FILE]", "--help", "--version", "PITCHLORE_SETTINGS_DIR", "pitchlore-cli"})
            EXPECT_NE(oAnswer.strOut.find(pszText), std::string::npos) << pszText;
    }
}

// The rest of the command line is the path of a club to open, spaces and all.
TEST(TerminalOptionsTest, AnythingElseStartsTheProgram)
{
    const std::initializer_list<const char*> aCases[] = {
        {}, {"club.tbk"}, {"My", "--help", "club.tbk"}, {"./--version"}, {"--versions"}, {"-platform", "offscreen"}};
    for (const std::initializer_list<const char*>& lArgs : aCases)
    {
        SCOPED_TRACE(lArgs.size() > 0 ? *lArgs.begin() : "(none)");
        const Answer oAnswer = Ask(lArgs);
        EXPECT_FALSE(oAnswer.bAnswered);
        EXPECT_EQ(oAnswer.strOut, "");
    }
}

// With no display a toolkit application cannot start: an answer here shows
// that none was made.
TEST(TerminalOptionsTest, TheBuiltProgramAnswersWithoutADisplay)
{
    CTempDir oDir;
    const std::string strOut = oDir.File("out.txt");
    for (const char* pszOption : {"--version", "--help"})
    {
        SCOPED_TRACE(pszOption);
        const std::string strCommand = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                       PITCHLORE_APP + "' " + pszOption + " >'" + strOut + "'";
        const int nStatus = std::system(strCommand.c_str());
        ASSERT_TRUE(WIFEXITED(nStatus));
        EXPECT_EQ(WEXITSTATUS(nStatus), 0);
        const std::string strText = ReadAll(strOut);
        if (std::string(pszOption) == "--version")
            EXPECT_EQ(strText, VersionLine());
        else
            EXPECT_EQ(strText, Ask({"--help"}).strOut);
    }
}

// Anything but the terminal's options needs a window: with no display, and
// with one named that is not there, the program says so in one line and
// ends with status 1, before it reads or writes any file.
TEST(TerminalOptionsTest, TheBuiltProgramWithoutADisplaySaysItNeedsOne)
{
    CTempDir oDir;
    const std::string strOut = oDir.File("out.txt");
    const std::string strErr = oDir.File("err.txt");
    const struct
    {
        const char* pszDisplay;   // the environment's display
        const char* pszArgs;
    } aCases[] = {
        {"-u DISPLAY", ""},
        {"-u DISPLAY", "--bogus"},
        {"-u DISPLAY", "'My Club.tbk'"},
        {"DISPLAY=:9999", ""},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(std::string(rCase.pszDisplay) + " " + rCase.pszArgs);
        const std::string strCommand = std::string("cd '") + oDir.Path() + "' && env -u WAYLAND_DISPLAY " +
                                       "-u QT_QPA_PLATFORM " + rCase.pszDisplay + " XDG_CONFIG_HOME='" + oDir.Path() +
                                       "' '" + PITCHLORE_APP + "' " + rCase.pszArgs + " >'" + strOut + "' 2>'" +
                                       strErr + "'";
        const int nStatus = std::system(strCommand.c_str());
        ASSERT_TRUE(WIFEXITED(nStatus));
        EXPECT_EQ(WEXITSTATUS(nStatus), 1);
        EXPECT_EQ(ReadAll(strOut), "");
        EXPECT_EQ(ReadAll(strErr), "pitchlore: cannot start: it needs a graphical session, and no display was found\n");
    }
}
