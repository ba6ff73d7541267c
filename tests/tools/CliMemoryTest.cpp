// pitchlore-cli when the memory runs out at any moment of a command: the
// allocations of a check and of an import fail one at a time, each in a run
// of its own, and every run ends with the message of the work it was doing,
// frees what it held and leaves no file behind. The program's operator new
// fails the n-th allocation of a run (support/FailingNew.h).
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLSource.h"
#include "support/FailingNew.h"
#include "support/TempDir.h"
#include "tools/CliRun.h"
#include "app/clubdb/ClubSQL.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace
{
// The command with allocation nFailAt failing (negative: none); rnMade
// gets how many the run made.
CCliRun RunCli(const std::vector<const char*>& vArgs, long nFailAt, long& rnMade)
{
    return RunCliHere(vArgs, [&](bool bStarting) {
        if (bStarting)
            FailingNew::Arm(nFailAt);
        else
            rnMade = FailingNew::Disarm();
    });
}

// The message while the arguments are still being read, before any work.
const char* const START = "There is not enough memory to start: pitchlore-cli\n";

std::vector<std::string> FilesIn(const std::string& strDir)
{
    std::vector<std::string> vNames;
    for (const auto& rEntry : std::filesystem::directory_iterator(strDir))
        vNames.push_back(rEntry.path().filename().string());
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}

class CCliMemoryTest : public testing::Test
{
protected:
    // The demo club with a member's balance off by a penny: a check has a
    // fault to print.
    std::string FaultyDemo()
    {
        CTBKDB oDB;
        CDemoClub(oDB).Build();
        CField& rBalance = oDB.m_oMembers.Row(0)[CMembers::BALANCE];
        rBalance = rBalance.GetInt() + 1;
        const std::string strPath = m_oDir.File("faulty.tbk");
        WriteClub(oDB, strPath);
        return strPath;
    }

    CTempDir m_oDir;
};

TEST_F(CCliMemoryTest, ACheckThatRunsOutOfMemoryEndsWithItsMessage)
{
    const std::string strPath = FaultyDemo();
    long nMade = 0;
    RunCli({"check", strPath.c_str()}, -1, nMade);   // once, so that what starts once has started
    const CCliRun oWhole = RunCli({"check", strPath.c_str()}, -1, nMade);
    ASSERT_EQ(oWhole.nExit, CCli::EXIT_FAILED);
    ASSERT_EQ(oWhole.strErr, "");
    ASSERT_NE(oWhole.strOut.find("Balance"), std::string::npos) << oWhole.strOut;
    ASSERT_GT(nMade, 1000);
    const std::string strOpen = "There is not enough memory to open: " + strPath + "\n";
    const std::string strCheck = "There is not enough memory to check: " + strPath + "\n";
    const std::set<std::string> setMessages = {START, strOpen, strCheck};
    std::set<std::string> setSeen;
    for (const long nFailAt : FailingNew::Moments(nMade))
    {
        SCOPED_TRACE("allocation " + std::to_string(nFailAt) + " of " + std::to_string(nMade));
        long nRunMade = 0;
        const CCliRun oRun = RunCli({"check", strPath.c_str()}, nFailAt, nRunMade);
        EXPECT_EQ(oRun.nExit, CCli::EXIT_FAILED);
        EXPECT_EQ(setMessages.count(oRun.strErr), 1u) << oRun.strErr;
        setSeen.insert(oRun.strErr);
    }
    EXPECT_EQ(setSeen, setMessages);
}

TEST_F(CCliMemoryTest, AnImportThatRunsOutOfMemoryEndsWithItsMessageAndWritesNothing)
{
    const std::string strDatabase = m_oDir.File("club.db");
    {
        CTBKDB oDB;
        CDemoClub(oDB).Build();
        CClubSQL::Export(oDB, *CClubSQL::Open(strDatabase.c_str(), true));
    }
    const std::string strTarget = m_oDir.File("club.tbk");
    long nMade = 0;
    ASSERT_EQ(RunCli({"import", strDatabase.c_str(), strTarget.c_str()}, -1, nMade).nExit, CCli::EXIT_OK);
    std::filesystem::remove(strTarget);
    const std::vector<std::string> vBefore = FilesIn(m_oDir.Path());
    const CCliRun oWhole = RunCli({"import", strDatabase.c_str(), strTarget.c_str()}, -1, nMade);
    ASSERT_EQ(oWhole.nExit, CCli::EXIT_OK) << oWhole.strErr;
    ASSERT_GT(nMade, 1000);
    std::filesystem::remove(strTarget);
    const std::string strImport = "There is not enough memory to import: " + strDatabase + "\n";
    const std::string strCheck = "There is not enough memory to check: " + strDatabase + "\n";
    const std::string strWrite = "There is not enough memory to write: " + strTarget + "\n";
    const std::set<std::string> setMessages = {START, strImport, strCheck, strWrite};
    std::set<std::string> setSeen;
    for (const long nFailAt : FailingNew::Moments(nMade))
    {
        SCOPED_TRACE("allocation " + std::to_string(nFailAt) + " of " + std::to_string(nMade));
        long nRunMade = 0;
        const CCliRun oRun = RunCli({"import", strDatabase.c_str(), strTarget.c_str()}, nFailAt, nRunMade);
        EXPECT_EQ(oRun.nExit, CCli::EXIT_FAILED);
        EXPECT_EQ(setMessages.count(oRun.strErr), 1u) << oRun.strErr;
        EXPECT_EQ(FilesIn(m_oDir.Path()), vBefore) << "a file was left behind";
        setSeen.insert(oRun.strErr);
        std::filesystem::remove(strTarget);
    }
    EXPECT_EQ(setSeen, setMessages);
}
}   // namespace
