#include "app/Version.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLSource.h"
#include "sash/core/Buffer.h"
#include "sash/core/CodePage.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"
#include "support/FolderNames.h"
#include "support/TempDir.h"
#include "support/Version1Clubs.h"
#include "support/XlsxReader.h"
#include "tools/CliRun.h"
#include "app/clubdb/ClubSQL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct CRun
{
    int nExit;            // the program's exit code, -1 when a signal ended it
    std::string strOut;   // what it wrote to standard output
    std::string strErr;   // what it wrote to standard error
    long nPeakKiB;        // the most memory it held at once (its peak resident set)
};

// A file that cannot be opened gives an empty string and no error.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// Replaces what the file held. The stream closes on return, so the bytes are on the file before a
// program is started on it.
void WriteAll(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream oOut(strPath, std::ios::binary | std::ios::trunc);
    oOut << strBytes;
}

class CCliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The files written here and the program's dumps read local time as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // Single quotes keep the shell from splitting or expanding a path; the text itself must hold
    // no single quote.
    std::string Quoted(const std::string& strText) const { return "'" + strText + "'"; }

    // The program with strArgs, after strLimit (shell commands that limit
    // it), in a shell that becomes the program, so that what the child used
    // is the program's own.
    CRun Run(const std::string& strArgs, const std::string& strLimit = "") const
    {
        const std::string strOut = m_oDir.File("stdout.txt");
        const std::string strErr = m_oDir.File("stderr.txt");
        const std::string strCommand = strLimit + "export TZ=UTC; exec " + Quoted(PITCHLORE_CLI) + " " + strArgs +
                                       " >" + Quoted(strOut) + " 2>" + Quoted(strErr);
        // A spawned child starts from its parent's high-water mark: brought
        // down to this process's present size, the child's peak is its own.
        std::ofstream("/proc/self/clear_refs") << "5";
        const char* const apszArgv[] = {"sh", "-c", strCommand.c_str(), nullptr};
        pid_t nPid = 0;
        if (posix_spawn(&nPid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(apszArgv), environ) != 0)
            return {-2, "", "the shell did not start", 0};
        int nStatus = 0;
        struct rusage oUsage = {};
        while (wait4(nPid, &nStatus, 0, &oUsage) < 0 && errno == EINTR)
            ;
        return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, ReadAll(strOut), ReadAll(strErr), oUsage.ru_maxrss};
    }

    // A new club with a fixed season, so that its file does not depend on today.
    std::string NewClubFile(const char* pszName) const
    {
        CTBKDB oDB;
        // A new CTBKDB already has row 0 in this table, so the season is set without inserting
        // anything.
        oDB.m_oClubDetails.Row(0)[CClubDetails::SEASON] = "2024/25";
        return Saved(oDB, pszName);
    }

    std::string Saved(CTBKDB& rDB, const char* pszName) const
    {
        const std::string strPath = m_oDir.File(pszName);
        WriteClub(rDB, strPath);
        return strPath;
    }

    // The test framework makes a new fixture object for each test, so no test sees another's
    // files.
    CTempDir m_oDir;
};

TEST_F(CCliTest, HelpDescribesTheCommands)
{
    const CRun oRun = Run("--help");
    EXPECT_EQ(oRun.nExit, 0);
    for (const char* pszText :
         {"Usage: pitchlore-cli", "dump CLUB", "check CLUB", "demo [--force] FILE", "service=NAME", "upgrade [--force] OLD NEW"})
        EXPECT_NE(oRun.strOut.find(pszText), std::string::npos) << pszText;
    EXPECT_EQ(oRun.strErr, "");
}

// The version of the desktop program's About box.
TEST_F(CCliTest, VersionIsTheProgramsVersion)
{
    const CRun oRun = Run("--version");
    EXPECT_EQ(oRun.nExit, 0);
    EXPECT_EQ(oRun.strOut, std::string("pitchlore-cli ") + PITCHLORE_VERSION_TEXT + "\n");
    EXPECT_EQ(oRun.strOut.rfind("pitchlore-cli 1.0~alpha3", 0), 0u) << oRun.strOut;
    EXPECT_EQ(oRun.strErr, "");
    EXPECT_NE(Run("--help").strOut.find("--version"), std::string::npos);
}

TEST_F(CCliTest, ArgumentsNotUnderstoodExitWithTwo)
{
    // In order: no command, an unknown one, no file, one file too many, an option without its
    // file, an option the command does not take, an unknown option, and a command in the wrong
    // case. The files named need not exist, since the arguments are refused first.
    const char* const apszArgs[] = {
        "",          "frob x.tbk", "dump", "check a.tbk b.tbk", "demo --force", "dump --force x.tbk", "check -x x.tbk",
        "DUMP x.tbk"};
    for (const char* pszArgs : apszArgs)
    {
        SCOPED_TRACE(pszArgs);
        const CRun oRun = Run(pszArgs);
        EXPECT_EQ(oRun.nExit, 2);
        EXPECT_EQ(oRun.strOut, "");
        EXPECT_NE(oRun.strErr.find("Try 'pitchlore-cli --help'"), std::string::npos) << oRun.strErr;
    }
}

TEST_F(CCliTest, DumpOfANewClubIsTheFixedListing)
{
    const CRun oRun = Run("dump " + Quoted(NewClubFile("new.tbk")));
    EXPECT_EQ(oRun.nExit, 0) << oRun.strErr;
    // The expected listing is a stored file, so a change to what a dump prints needs a new listing
    // too.
    EXPECT_EQ(oRun.strOut, ReadAll(PITCHLORE_NEW_CLUB_DUMP));
    EXPECT_EQ(oRun.strErr, "");
}

TEST_F(CCliTest, DumpIsWhatTheDatabaseWritesToAFile)
{
    // The season may follow today's date here, because both listings come from the same club.
    CTBKDB oDB;
    const std::string strClub = Saved(oDB, "club.tbk");
    const std::string strDump = m_oDir.File("dump.txt");
    {
        CFile oFile;
        oFile.Create(strDump.c_str());
        oDB.Dump(oFile);
        oFile.Close();
    }
    const CRun oRun = Run("dump " + Quoted(strClub));
    EXPECT_EQ(oRun.nExit, 0);
    EXPECT_EQ(oRun.strOut, ReadAll(strDump));
}

TEST_F(CCliTest, CheckOfANewClubIsOk)
{
    const CRun oRun = Run("check " + Quoted(NewClubFile("new.tbk")));
    EXPECT_EQ(oRun.nExit, 0);
    // The TOTAL rows of the balance sheet and the accounts exist in a new club but are not
    // counted, hence the zeros.
    EXPECT_EQ(oRun.strOut, "ok: 0 members, 0 fixtures, 0 balance-sheet items, 0 accounts, 0 team sheets, "
                           "0 opponents, 0 referees, 0 subscription lines, 0 expense lines, 0 statistics\n");
    EXPECT_EQ(oRun.strErr, "");
}

TEST_F(CCliTest, CheckReportsFilesThatCannotBeOpened)
{
    const std::string strGood = ReadAll(NewClubFile("good.tbk"));
    struct
    {
        const char* pszName;
        std::string strBytes;
        const char* pszFormat;
    } const aCases[] = {
        {"version.tbk", std::string("TBKF\x03\x0A", 6) + strGood.substr(6),
         "The file version is unsupported for:\n\n%s\n"},
        {"invalid.tbk", std::string(strGood).replace(strGood.find("Your Club"), 1, "\xD9"),
         "The file format is incorrect for:\n\n%s\n"},
        {"format.tbk", std::string("XBKF\x02\x0A", 6) + strGood.substr(6), "The file format is incorrect for:\n\n%s\n"},
        {"short.tbk", strGood.substr(0, 5), "An error occured reading from:\n\n%s\n"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const std::string strPath = m_oDir.File(oCase.pszName);
        WriteAll(strPath, oCase.strBytes);
        for (const char* pszCommand : {"check ", "dump "})
        {
            const CRun oRun = Run(pszCommand + Quoted(strPath));
            EXPECT_EQ(oRun.nExit, 1);
            EXPECT_EQ(oRun.strOut, "");
            CString strExpected;
            strExpected.Format(oCase.pszFormat, strPath.c_str());
            EXPECT_EQ(oRun.strErr, std::string(strExpected));
        }
    }

    const std::string strMissing = m_oDir.File("missing.tbk");
    const CRun oRun = Run("check " + Quoted(strMissing));
    EXPECT_EQ(oRun.nExit, 1);
    EXPECT_EQ(oRun.strErr, "Failed to open file:\n\n" + strMissing + "\n\nThe file does not exist\n");
}

TEST_F(CCliTest, CheckListsEachInconsistency)
{
    CTBKDB oDB;
    CRow& oTotal = *oDB.m_oBalanceSheet.TotalRow();
    // Amounts are whole hundredths: 250 is reported as 2.50 and the -100 below as -1.00.
    oTotal[CBalSheet::BALANCE] = 250;
    (*oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE] = -100;
    const CRun oRun = Run("check " + Quoted(Saved(oDB, "bad.tbk")));
    EXPECT_EQ(oRun.nExit, 1);
    // The one wrong balance-sheet total breaks two rules, its own credit less debit and the sum of
    // the items, and so gives two lines. The file itself can be read, so the findings go to
    // standard output, not to standard error.
    EXPECT_EQ(oRun.strOut, "BalanceSheet item 1 \"TOTAL\": Balance 2.50 is not CreditTotal 0.00 - DebitTotal 0.00\n"
                           "BalanceSheet TOTAL: Balance 2.50 is not the sum of the items, 0.00\n"
                           "Accounts TOTAL: Balance -1.00 is not the sum of the accounts, 0.00\n");
}

TEST_F(CCliTest, CheckReportsACounterThatCannotIssueAnotherIdentity)
{
    CTBKDB oDB;
    // The highest int leaves no next value to issue. This is refused while the file is opened, so
    // the message is on standard error and there is no list of findings.
    oDB.m_oReferees.RaiseIdentity(std::numeric_limits<int>::max());
    const std::string strPath = Saved(oDB, "counter.tbk");
    const CRun oRun = Run("check " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 1);
    EXPECT_EQ(oRun.strOut, "");
    EXPECT_EQ(oRun.strErr, "The file format is incorrect for:\n\n" + strPath + "\n");
}

TEST_F(CCliTest, CheckRefusesBytesAfterTheLastTable)
{
    const std::string strPath = NewClubFile("long.tbk");
    WriteAll(strPath, ReadAll(strPath) + "xyz");
    const CRun oRun = Run("check " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 1);
    // The tables before the three extra bytes were read, so this is a finding on standard output,
    // unlike a file that cannot be opened.
    EXPECT_EQ(oRun.strOut, "3 bytes follow the last table\n");
}

TEST_F(CCliTest, DemoClubIsSoundAndNeverReplacesAFileUnasked)
{
    const std::string strPath = m_oDir.File("demo.tbk");
    CRun oRun = Run("demo " + Quoted(strPath));
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    oRun = Run("check " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 0) << oRun.strOut;
    EXPECT_EQ(oRun.strOut.rfind("ok: 25 members, 20 fixtures, ", 0), 0u) << oRun.strOut;
    EXPECT_NE(oRun.strOut.find(" 10 opponents, 6 referees, "), std::string::npos) << oRun.strOut;
    EXPECT_NE(oRun.strOut.find(" 2 accounts, "), std::string::npos) << oRun.strOut;

    // Kept to compare with the club that --force writes later.
    const std::string strDemo = ReadAll(strPath);
    // A text that is no club shows at once whether the refused command touched the file.
    WriteAll(strPath, "keep me");
    oRun = Run("demo " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 1);
    EXPECT_NE(oRun.strErr.find("--force"), std::string::npos);
    EXPECT_EQ(ReadAll(strPath), "keep me");

    oRun = Run("demo --force " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 0);
    EXPECT_EQ(ReadAll(strPath), strDemo);   // the same club every time

    oRun = Run("dump " + Quoted(strPath));
    EXPECT_EQ(oRun.nExit, 0);
    EXPECT_NE(oRun.strOut.find("Fletcher"), std::string::npos);   // the first member
    // The dump keeps its two-character line ends on the way through standard output.
    EXPECT_NE(oRun.strOut.find("\r\n"), std::string::npos);
}

// Next season's club: written beside the old one, which is left to the
// byte as it was; sound; the members carried with their balances; the
// options; and a new file that is there already, or is the club itself,
// refused.
TEST_F(CCliTest, NewSeasonWritesNextSeasonsClubAndLeavesTheOldFileAsItWas)
{
    const std::string strOld = m_oDir.File("demo.tbk");
    ASSERT_EQ(Run("demo " + Quoted(strOld)).nExit, 0);
    const std::string strOldBytes = ReadAll(strOld);
    const auto ReadClub = [](const std::string& strPath) {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        return CClubFile::Read(oFile);
    };
    const std::unique_ptr<CTBKDB> pOld = ReadClub(strOld);
    const auto Balances = [](const CTBKDB& rDB, bool bRegisteredOnly) {
        std::map<int, int> mapBalances;
        for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
            if (!bRegisteredOnly || rDB.m_oMembers.Row(n)[CMembers::IS_REGISTERED].GetBool())
                mapBalances[rDB.m_oMembers.Row(n)[CMembers::ID].GetInt()] =
                    rDB.m_oMembers.Row(n)[CMembers::BALANCE].GetInt();
        return mapBalances;
    };
    const struct
    {
        const char* pszOptions;
        bool bRegisteredOnly;
        bool bStats;
    } aCases[] = {
        {"", false, false},
        {" --registered-only", true, false},
        {" --keep-stats", false, true},
        {" --keep-stats --registered-only", true, true},
    };
    int nCase = 0;
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszOptions);
        const std::string strNew = m_oDir.File(("new" + std::to_string(nCase++) + ".tbk").c_str());
        const CRun oRun = Run("new-season " + Quoted(strOld) + " " + Quoted(strNew) + rCase.pszOptions);
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        const std::map<int, int> mapCarried = Balances(*pOld, rCase.bRegisteredOnly);
        EXPECT_EQ(oRun.strOut.rfind("2025-26: " + std::to_string(mapCarried.size()) +
                                        " members, 10 opponents, 6 referees, 2 accounts; ",
                                    0),
                  0u)
            << oRun.strOut;
        EXPECT_NE(oRun.strOut.find(" balances brought forward from 2024-25\n"), std::string::npos) << oRun.strOut;
        EXPECT_EQ(ReadAll(strOld), strOldBytes);
        EXPECT_EQ(Run("check " + Quoted(strNew)).nExit, 0);
        const std::unique_ptr<CTBKDB> pNew = ReadClub(strNew);
        ASSERT_NE(pNew, nullptr);
        EXPECT_EQ(Balances(*pNew, false), mapCarried);
        EXPECT_EQ(pNew->m_oFixtures.RowCount(), 0);
        EXPECT_EQ(pNew->m_oMemStats.RowCount() > 0, rCase.bStats);
    }

    const std::string strThere = m_oDir.File("there.tbk");
    WriteAll(strThere, "keep me");
    const struct
    {
        std::string strArgs;
        int nExit;
        const char* pszSaid;   // in the error output
    } aRefused[] = {
        {Quoted(strOld) + " " + Quoted(strThere), 1, "--force"},
        {"--force " + Quoted(strOld) + " " + Quoted(strOld), 1, "cannot be written over its club"},
        {Quoted(m_oDir.File("missing.tbk")) + " " + Quoted(m_oDir.File("out.tbk")), 1, "missing.tbk"},
        {Quoted(strOld), 2, "needs the club file and the new season's file"},
        {"--every-member " + Quoted(strOld) + " " + Quoted(m_oDir.File("out.tbk")), 2, "unexpected argument"},
    };
    for (const auto& rRefused : aRefused)
    {
        SCOPED_TRACE(rRefused.strArgs);
        const CRun oRun = Run("new-season " + rRefused.strArgs);
        EXPECT_EQ(oRun.nExit, rRefused.nExit);
        EXPECT_NE(oRun.strErr.find(rRefused.pszSaid), std::string::npos) << oRun.strErr;
    }
    EXPECT_EQ(ReadAll(strThere), "keep me");
    EXPECT_EQ(ReadAll(strOld), strOldBytes);
    EXPECT_FALSE(std::filesystem::exists(m_oDir.File("out.tbk")));
}

// A club file of version 1 is read by every command; dump writes its texts in
// UTF-8, the new columns after the old ones.
TEST_F(CCliTest, Version1FilesAreCheckedAndDumpedInUtf8)
{
    for (const char* pszClub : s_apszVersion1Clubs)
    {
        SCOPED_TRACE(pszClub);
        CRun oRun = Run("check " + Quoted(Version1Path(pszClub, ".tbk")));
        EXPECT_EQ(oRun.nExit, 0) << oRun.strOut;
        EXPECT_EQ(oRun.strOut.rfind("ok: ", 0), 0u) << oRun.strOut;
        oRun = Run("dump " + Quoted(Version1Path(pszClub, ".tbk")));
        EXPECT_EQ(oRun.nExit, 0) << oRun.strErr;
        const auto vOld = Listings(Version1Dump(pszClub));
        const auto vNew = Listings(oRun.strOut);
        ASSERT_EQ(vNew.size(), vOld.size());
        for (size_t n = 0; n < vOld.size(); ++n)
            for (size_t nLine = 0; nLine < vOld[n].size() && nLine < vNew[n].size(); ++nLine)
                EXPECT_EQ(vNew[n][nLine].substr(0, vOld[n][nLine].size()), vOld[n][nLine]);
    }
    const CRun oRun = Run("dump " + Quoted(Version1Path("accents", ".tbk")));
    for (const char* pszText : {"Café Rovers F.C. € Œ", "Émile", "Œuvre", "Ærø United", "Buts marqués"})
        EXPECT_NE(oRun.strOut.find(pszText), std::string::npos) << pszText;
}

TEST_F(CCliTest, UpgradeWritesTheCurrentVersionWithoutAsking)
{
    for (const char* pszClub : s_apszVersion1Clubs)
    {
        SCOPED_TRACE(pszClub);
        const std::string strOld = Version1Path(pszClub, ".tbk");
        const std::string strNew = m_oDir.File(std::string(pszClub) + "-2.tbk");
        CRun oRun = Run("upgrade " + Quoted(strOld) + " " + Quoted(strNew));
        EXPECT_EQ(oRun.nExit, 0) << oRun.strErr;
        EXPECT_EQ(oRun.strOut.rfind("upgraded from version 1 to 2: ", 0), 0u) << oRun.strOut;
        const std::string strWritten = ReadAll(strNew);
        ASSERT_GT(strWritten.size(), 6u);
        EXPECT_EQ(strWritten.substr(0, 6), std::string("TBKF\x02\x0A", 6));
        EXPECT_EQ(Run("dump " + Quoted(strNew)).strOut, Run("dump " + Quoted(strOld)).strOut);
        EXPECT_EQ(Run("check " + Quoted(strNew)).nExit, 0);

        // An existing file is replaced only when asked to.
        WriteAll(strNew, "keep me");
        oRun = Run("upgrade " + Quoted(strOld) + " " + Quoted(strNew));
        EXPECT_EQ(oRun.nExit, 1);
        EXPECT_NE(oRun.strErr.find("use upgrade --force"), std::string::npos) << oRun.strErr;
        EXPECT_EQ(ReadAll(strNew), "keep me");
        EXPECT_EQ(Run("upgrade --force " + Quoted(strOld) + " " + Quoted(strNew)).nExit, 0);
        EXPECT_EQ(ReadAll(strNew), strWritten);
    }
    const std::string strCurrent = NewClubFile("current.tbk");
    const std::string strCopy = m_oDir.File("copy.tbk");
    CRun oRun = Run("upgrade " + Quoted(strCurrent) + " " + Quoted(strCopy));
    EXPECT_EQ(oRun.nExit, 0);
    EXPECT_EQ(oRun.strOut.rfind("upgraded from version 2 to 2: ", 0), 0u) << oRun.strOut;
    EXPECT_EQ(ReadAll(strCopy), ReadAll(strCurrent));
    oRun = Run("upgrade " + Quoted(m_oDir.File("missing.tbk")) + " " + Quoted(m_oDir.File("out.tbk")));
    EXPECT_EQ(oRun.nExit, 1);
    EXPECT_FALSE(std::filesystem::exists(m_oDir.File("out.tbk")));
    EXPECT_EQ(Run("upgrade " + Quoted(strCurrent)).nExit, 2);
}

TEST_F(CCliTest, ImportCsvPreviewsFirstAndChangesTheClubOnlyWithApply)
{
    const std::string strClub = NewClubFile("club.tbk");
    const std::string strCsv = m_oDir.File("squad.csv");
    WriteAll(strCsv, "First name,Last name,Mobile\nAnn,Smith,0770\n,,\nBob,Jones,\n");
    const std::string strBefore = ReadAll(strClub);

    CRun oRun = Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub));
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    EXPECT_NE(oRun.strOut.find("\"Mobile\" -> Phone #2"), std::string::npos) << oRun.strOut;
    EXPECT_NE(oRun.strOut.find("2 members to import, 1 lines refused."), std::string::npos) << oRun.strOut;
    EXPECT_NE(oRun.strOut.find("Line 3: there is no first or last name."), std::string::npos) << oRun.strOut;
    EXPECT_EQ(ReadAll(strClub), strBefore);   // a dry run writes nothing

    oRun = Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub) + " --apply");
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    EXPECT_NE(oRun.strOut.find("Imported 2 members into "), std::string::npos) << oRun.strOut;
    // The imported club must also pass the program's own check, with both members counted.
    oRun = Run("check " + Quoted(strClub));
    EXPECT_EQ(oRun.nExit, 0) << oRun.strOut;
    EXPECT_EQ(oRun.strOut.rfind("ok: 2 members, ", 0), 0u) << oRun.strOut;
    // The same file once more: Ann is now in the club, so her line is reported as a duplicate.
    oRun = Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub));
    EXPECT_NE(oRun.strOut.find("Line 2: a member named \"Ann Smith\" is already in the club."), std::string::npos)
        << oRun.strOut;
}

TEST_F(CCliTest, ImportCsvRefusesWhatItCannotTake)
{
    const std::string strClub = NewClubFile("club.tbk");
    const std::string strCsv = m_oDir.File("bad.csv");
    WriteAll(strCsv, "Name\n\"Ann\n");
    const std::string strHuge = m_oDir.File("huge.csv");
    WriteAll(strHuge, "Surname\n");
    ASSERT_EQ(::truncate(strHuge.c_str(), (64 << 20) + 1), 0);   // sparse: no disk is used
    const std::string strTooLarge = "The file is larger than the 64 MB the program reads: " + strHuge;
    struct Case
    {
        std::string strArgs;
        int nExit;
        const char* pszErr;
    };
    const Case aCases[] = {
        {"import-csv players " + Quoted(strCsv) + " " + Quoted(strClub), 2, "needs a KIND"},
        {"import-csv members " + Quoted(strCsv), 2, "needs KIND, a CSV file and a club file"},
        {"import-csv members " + Quoted(strCsv) + " " + Quoted(strClub), 1, "a quoted field is not closed"},
        {"import-csv members " + Quoted(m_oDir.File("none.csv")) + " " + Quoted(strClub), 1, "does not exist"},
        {"import-csv members " + Quoted(strHuge) + " " + Quoted(strClub), 1, strTooLarge.c_str()},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.strArgs);
        const CRun oRun = Run(c.strArgs);
        EXPECT_EQ(oRun.nExit, c.nExit);
        EXPECT_NE(oRun.strErr.find(c.pszErr), std::string::npos) << oRun.strErr;
    }
}

// A bank statement against the demo club's bank account: paid in and out
// columns, days as day/month/year, two lines the account holds (skipped and
// cleared) and one it does not; the dry run writes nothing, --apply saves a
// sound club whose balances moved by the new line only.
TEST_F(CCliTest, ImportStatementPreviewsFirstAndChangesTheClubOnlyWithApply)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    ASSERT_EQ(Run("demo " + Quoted(strClub)).nExit, 0);
    const std::string strCsv = m_oDir.File("january.csv");
    WriteAll(strCsv, "Date,Description,Paid in,Paid out,Balance\n"
                     "12/01/2025,PAID IN AT HARTLEY BRANCH,90.00,,761.40\n"
                     "14/01/2025,HARTLEY LEISURE DD,,40.00,721.40\n"
                     "20/01/2025,HARTLEY COUNCIL PITCH HIRE,,70.00,651.40\n");
    const std::string strBefore = ReadAll(strClub);
    const std::string strArgs = Quoted("bank current account") + " " + Quoted(strCsv) + " " + Quoted(strClub);

    CRun oRun = Run("import-statement " + strArgs);
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    for (const char* pszText : {"1 line to add, 2 already in the account, 0 refused.",
                                "Line 2: already in the account (12/01/2025, \"PAID IN AT HARTLEY BRANCH\", 90.00): "
                                "skipped, and marked cleared.",
                                "20/01/2025", "HARTLEY COUNCIL PITCH HIRE",
                                "The statement's closing balance is £651.40; the account's cleared balance after the "
                                "import is £651.40: they agree.",
                                "Nothing was changed (a dry run); add --apply to import."})
        EXPECT_NE(oRun.strOut.find(pszText), std::string::npos) << pszText << "\n" << oRun.strOut;
    EXPECT_EQ(ReadAll(strClub), strBefore);   // a dry run writes nothing

    oRun = Run("import-statement " + strArgs + " --apply");
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    EXPECT_NE(oRun.strOut.find("Added 1 line to Bank Current Account in "), std::string::npos) << oRun.strOut;
    oRun = Run("check " + Quoted(strClub));
    EXPECT_EQ(oRun.nExit, 0) << oRun.strOut;
    // The bank's balance in pence: 685.40 less the pitch hire.
    oRun = Run("dump " + Quoted(strClub));
    const size_t nBank = oRun.strOut.find("Bank Current Account");
    ASSERT_NE(nBank, std::string::npos) << oRun.strOut;
    const std::string strBank = oRun.strOut.substr(nBank, oRun.strOut.find('\n', nBank) - nBank);
    EXPECT_NE(strBank.find(" 61540 "), std::string::npos) << strBank;
    // Again: the whole statement is in the account now.
    oRun = Run("import-statement " + strArgs);
    EXPECT_NE(oRun.strOut.find("0 lines to add, 3 already in the account, 0 refused."), std::string::npos)
        << oRun.strOut;
}

TEST_F(CCliTest, ImportStatementRefusesWhatItCannotTake)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    ASSERT_EQ(Run("demo " + Quoted(strClub)).nExit, 0);
    const std::string strCsv = m_oDir.File("statement.csv");
    WriteAll(strCsv, "Date,Description,Amount\n01/02/2025,SUBS,5.00\n");
    const std::string strNoAmount = m_oDir.File("names.csv");
    WriteAll(strNoAmount, "Name,Phone\nAnn,0770\n");
    const struct
    {
        std::string strArgs;
        int nExit;
        const char* pszErr;
    } aCases[] = {
        {Quoted(strCsv) + " " + Quoted(strClub), 2, "needs an ACCOUNT's name, a CSV file and a club file"},
        {"Bank " + Quoted(strCsv) + " " + Quoted(strClub) + " --force", 2, "unexpected argument"},
        {"Nowhere " + Quoted(strCsv) + " " + Quoted(strClub), 1, "has no account named \"Nowhere\""},
        {"TOTAL " + Quoted(strCsv) + " " + Quoted(strClub), 1, "has no account named \"TOTAL\""},
        {Quoted("Cash Box") + " " + Quoted(strCsv) + " " + Quoted(strClub), 1,
         "Cash Box is a fixed account; a statement is brought into a transactional one"},
        {Quoted("Bank Current Account") + " " + Quoted(strNoAmount) + " " + Quoted(strClub), 1, "names.csv: "},
        {Quoted("Bank Current Account") + " " + Quoted(m_oDir.File("none.csv")) + " " + Quoted(strClub), 1,
         "does not exist"},
    };
    const std::string strBefore = ReadAll(strClub);
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.strArgs);
        const CRun oRun = Run("import-statement " + c.strArgs + " --apply");
        EXPECT_EQ(oRun.nExit, c.nExit);
        EXPECT_NE(oRun.strErr.find(c.pszErr), std::string::npos) << oRun.strErr;
    }
    EXPECT_EQ(ReadAll(strClub), strBefore);
}

// A write past the file-size limit is a failed write with its message, not
// the end of the program by the system's signal.
TEST_F(CCliTest, DemoPastTheFileSizeLimitFailsWithTheWriteError)
{
    // The demo gets a directory of its own because Run puts its output files into m_oDir, which
    // would therefore never be empty.
    std::filesystem::create_directory(m_oDir.File("club"));
    const std::string strPath = m_oDir.File("club/demo.tbk");
    // The shell's file-size limit is counted in blocks of 512 bytes.
    const CRun oRun = Run("demo " + Quoted(strPath), "ulimit -f 4;");
    // Four blocks are 2048 bytes, which the demo club must exceed for the write to fail; the short
    // message on standard error stays below the limit.
    EXPECT_EQ(oRun.nExit, 1) << "ended by a signal when -1";
    EXPECT_EQ(oRun.strErr, "An error occured writing to:\n\n" + strPath + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(m_oDir.Path() + "/club")) << "no half club is left";
}

// The tables a crafted club of many rows fills: lines of no amount on the
// TOTAL row (Expenses, 15 bytes a row on the file and many times that in
// memory), or opponents' statistic types with an empty name (OppStatTypes,
// 58 bytes a row, each with its own ID; a new club has none).
enum class EHugeTable
{
    EXPENSE_LINES,
    STAT_TYPES
};

// A club file whose table holds nRows rows and says so. A statistic type n
// (from 1) has the ID fnID(n): n itself unless the caller says otherwise.
std::string HugeClub(
    int32_t nRows, EHugeTable eTable = EHugeTable::EXPENSE_LINES,
    const std::function<int32_t(int32_t)>& fnID = [](int32_t n) { return n; })
{
    CTBKDB oDB;
    oDB.m_oClubDetails.Row(0)[CClubDetails::SEASON] = "2024/25";
    const auto fnImage = [&oDB] {
        CBuffer oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        CClubFile::Write(oDB, oStream);
        oStream.Close();
        return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
    };
    const std::string strEmpty = fnImage();
    const bool bTypes = eTable == EHugeTable::STAT_TYPES;
    if (bTypes)
        oDB.m_oOppStatTypes.InsertRow(oDB.m_oOppStatTypes.CreateRow(), true);
    else
    {
        auto pLine = oDB.m_oExpenses.CreateRow();
        (*pLine)[CExpenses::ITEM_ID] = CBalSheet::TOTAL_ID;
        (*pLine)[CExpenses::TYPE_ID] = 1;
        oDB.m_oExpenses.InsertRow(std::move(pLine), true);
    }
    const std::string strOne = fnImage();
    // The first byte that differs is the row count's lowest.
    const size_t nCount =
        static_cast<size_t>(std::mismatch(strEmpty.begin(), strEmpty.end(), strOne.begin()).first - strEmpty.begin());
    const size_t nRowSize = strOne.size() - strEmpty.size();
    std::string strRow = strOne.substr(nCount + 4, nRowSize);
    std::string strHuge = strEmpty.substr(0, nCount);
    strHuge.append(reinterpret_cast<const char*>(&nRows), 4);
    strHuge.reserve(strHuge.size() + static_cast<size_t>(nRows) * nRowSize + strEmpty.size());
    const size_t nIDSlot = CStatTypes::NAME + 1;   // after the null flags of ID and Name
    for (int32_t n = 1; n <= nRows; ++n)
    {
        if (bTypes)
        {
            const int32_t nID = fnID(n);
            std::memcpy(strRow.data() + nIDSlot, &nID, 4);
        }
        strHuge += strRow;
    }
    strHuge.append(strEmpty, nCount + 4);
    return strHuge;
}

// Running out of memory while reading is a refusal, never a crash.
TEST_F(CCliTest, ClubTooBigForTheMemoryIsRefusedWithItsMessage)
{
    // The crafted file is a sound club: only its size is against it.
    const std::string strSmall = m_oDir.File("small.tbk");
    WriteAll(strSmall, HugeClub(1000));
    const CRun oSmall = Run("check " + Quoted(strSmall));
    EXPECT_EQ(oSmall.nExit, 0) << oSmall.strOut << oSmall.strErr;
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows; the refusal's "
                    "catch site is tested through a document that runs out of memory";
#else
    const std::string strPath = m_oDir.File("huge.tbk");
    WriteAll(strPath, HugeClub(8'000'000));
    // The shell's address-space limit is counted in KiB: 512 MiB.
    const CRun oRun = Run("check " + Quoted(strPath), "ulimit -v 524288;");
    EXPECT_EQ(oRun.nExit, 1) << "ended by a signal when -1";
    EXPECT_EQ(oRun.strOut, "");
    EXPECT_EQ(oRun.strErr, "There is not enough memory to open: " + strPath + "\n");
#endif
}
// What check prints of a club whose OppStatTypes rows n and n + 1 share the
// ID (n + 1) / 2: the index keeps the first row of each ID and leads nowhere
// from the second, so half the rows are faults of one kind.
std::string DuplicatesReport(int32_t nRows)
{
    std::string strReport = "OppStatTypes: the index of \"ID\" holds " + std::to_string(nRows / 2) +
                            " rows, the table " + std::to_string(nRows) + "\n";
    for (int n = 1; n <= 20; ++n)
        strReport += "OppStatTypes row " + std::to_string(2 * n) + ": the index of \"ID\" does not lead to the row (" +
                     std::to_string(n) + ")\n";
    return strReport + "\xE2\x80\xA6 and " + std::to_string(nRows / 2 - 20) + " more like this\n";
}

size_t LineCount(const std::string& strText)
{
    return static_cast<size_t>(std::count(strText.begin(), strText.end(), '\n'));
}

int32_t Paired(int32_t n)
{
    return (n + 1) / 2;
}

// Two clubs of half a million OppStatTypes rows, a sound one and one whose
// rows are half of them faults (Paired keys), written once for the tests of
// a check's report and memory.
class CCliManyFaultsTest : public CCliTest
{
protected:
    static constexpr int32_t ROWS = 500'000;
    // 250 000 lines of at least 40 bytes each would take 10 MB.
    static constexpr long MARGIN_KIB = 4 * 1024;

    void SetUp() override
    {
        CCliTest::SetUp();
        WriteAll(m_strSound, HugeClub(ROWS, EHugeTable::STAT_TYPES));
        WriteAll(m_strFaulty, HugeClub(ROWS, EHugeTable::STAT_TYPES, Paired));
    }

    const std::string m_strSound = m_oDir.File("sound.tbk");
    const std::string m_strFaulty = m_oDir.File("faulty.tbk");
};

// A check's report and memory do not grow with the number of faulty rows:
// the faulty club is reported in a few lines, with no more memory than the
// sound one takes.
TEST_F(CCliManyFaultsTest, CheckListsABoundedNumberOfEachFault)
{
    // Memory freed stays freed for the measure; the club reader's own
    // reports of the duplicate keys (a Debug build's) are not the check's.
    const std::string strMeasured = "export ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0;";
    const CRun oSound = Run("check " + Quoted(m_strSound), strMeasured);
    ASSERT_EQ(oSound.nExit, 0) << oSound.strErr;
    const CRun oFaulty = Run("check " + Quoted(m_strFaulty) + " 2>/dev/null", strMeasured);
    EXPECT_EQ(oFaulty.nExit, 1);
    ASSERT_EQ(LineCount(oFaulty.strOut), 22u);
    EXPECT_EQ(oFaulty.strOut, DuplicatesReport(ROWS));
    EXPECT_LT(oFaulty.nPeakKiB, oSound.nPeakKiB + MARGIN_KIB)
        << "the faulty club took " << oFaulty.nPeakKiB << " KiB, the sound one " << oSound.nPeakKiB << " KiB";
}

// The least address space, to 4 MiB, in which the sound club is checked:
// the faulty one is reported in the same and a little more, where a report
// of every fault ran out of memory and ended the program.
TEST_F(CCliManyFaultsTest, CheckOfManyFaultsFitsInTheMemoryOfTheSoundClub)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
    long nLow = 16 * 1024, nHigh = 4 * 1024 * 1024;   // KiB: too little, and surely enough
    while (nHigh - nLow > 4 * 1024)
    {
        const long nMid = (nLow + nHigh) / 2;
        const CRun oRun = Run("check " + Quoted(m_strSound), "ulimit -v " + std::to_string(nMid) + ";");
        ASSERT_NE(oRun.nExit, -1) << "ended by a signal under " << nMid << " KiB: " << oRun.strErr;
        (oRun.nExit == 0 ? nHigh : nLow) = nMid;
    }
    const CRun oLimited = Run("check " + Quoted(m_strFaulty), "ulimit -v " + std::to_string(nHigh + MARGIN_KIB) + ";");
    EXPECT_EQ(oLimited.nExit, 1) << oLimited.strErr;
    ASSERT_EQ(LineCount(oLimited.strOut), 22u);
    EXPECT_EQ(oLimited.strOut, DuplicatesReport(ROWS));
    EXPECT_EQ(oLimited.strErr, "");
#endif
}

// A club saved by an older program with a statistic that is not a number
// still opens and dumps as it did; check names the value.
TEST_F(CCliTest, AnOldClubWithAnInfiniteStatisticOpensAndIsReported)
{
    CTBKDB oDB;
    oDB.m_oClubDetails.Row(0)[CClubDetails::SEASON] = "2024/25";
    auto pType = oDB.m_oMemStatTypes.CreateRow();
    (*pType)[CStatTypes::NAME] = "Goals";
    oDB.m_oMemStatTypes.InsertRow(std::move(pType), true);
    auto pStat = oDB.m_oMemStats.CreateRow();
    (*pStat)[CStats::OWNER_ID] = 1;
    (*pStat)[CStats::DATE] = static_cast<time_t>(1700000000);
    (*pStat)[CStats::TYPE_ID] = oDB.m_oMemStatTypes.Row(0)[CStatTypes::ID].GetInt();
    (*pStat)[CStats::VALUE] = std::numeric_limits<double>::infinity();
    oDB.m_oMemStats.InsertRow(std::move(pStat), true);
    const std::string strPath = Saved(oDB, "old.tbk");
    const std::string strBefore = ReadAll(strPath);

    const CRun oDump = Run("dump " + Quoted(strPath));
    EXPECT_EQ(oDump.nExit, 0) << oDump.strErr;
    EXPECT_NE(oDump.strOut.find("inf"), std::string::npos);
    const CRun oCheck = Run("check " + Quoted(strPath));
    EXPECT_EQ(oCheck.nExit, 1);
    EXPECT_EQ(oCheck.strOut, "MemStats row 1: \"Value\" is not a finite number (inf)\n");
    EXPECT_EQ(ReadAll(strPath), strBefore) << "the file is only read";
}

// An SQLite club database whose one referee's surname is a text of nLength
// letters, where the column holds 25.
class CCliLongTextTest : public CCliTest
{
protected:
    static constexpr long LENGTH = 100'000'000;

    std::string Database(const char* pszName, long nLength)
    {
        const std::string strDatabase = m_oDir.File(pszName);
        EXPECT_EQ(Run("export " + Quoted(m_strClub) + " " + Quoted(strDatabase)).nExit, 0);
        // hex() of n zero bytes is 2n zeros; each becomes an x.
        CClubSQL::Open(strDatabase.c_str(), false)
            ->ExecDirect(("INSERT INTO \"Referees\" (\"ID\", \"Surname\", \"Forename\", \"PostalAddr\", "
                          "\"StdPhone\", \"AltPhone\", \"EmailAddr\", \"Notes\") VALUES (1, replace(hex(zeroblob(" +
                          std::to_string(nLength / 2) +
                          ")), '0', 'x'), 'Ian', '', '', '', '', '')")
                             .c_str());
        return strDatabase;
    }

    static std::string Refusal(long nLength)
    {
        return "pitchlore-cli: Table \"Referees\", column \"Surname\": the text is " + std::to_string(nLength) +
               " characters long; the column holds at most 25\n";
    }

    const std::string m_strClub = NewClubFile("club.tbk");
    const std::string m_strTarget = m_oDir.File("back.tbk");
    // Memory freed stays freed for the measure.
    const std::string m_strMeasured = "export ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0;";
};

TEST_F(CCliLongTextTest, ATextFarTooLongForItsColumnIsRefusedWithItsLength)
{
    for (const long nLength : {200L, LENGTH})
    {
        SCOPED_TRACE(nLength);
        const CRun oRun = Run("import " + Quoted(Database("long.db", nLength)) + " " + Quoted(m_strTarget));
        EXPECT_EQ(oRun.nExit, 1);
        EXPECT_EQ(oRun.strErr, Refusal(nLength));
        EXPECT_FALSE(std::filesystem::exists(m_strTarget));
        std::filesystem::remove(m_oDir.File("long.db"));
    }
}

// The text is refused from its length where SQLite holds it: the import
// takes no more memory than SQLite itself needs to hand the text over.
TEST_F(CCliLongTextTest, ATextFarTooLongForItsColumnIsNotCopied)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's realloc copies where the C library's moves pages, so SQLite's own "
                    "text counts twice there";
#else
    const CRun oShort = Run("import " + Quoted(Database("short.db", 200)) + " " + Quoted(m_strTarget), m_strMeasured);
    ASSERT_EQ(oShort.strErr, Refusal(200));
    const CRun oLong = Run("import " + Quoted(Database("long.db", LENGTH)) + " " + Quoted(m_strTarget), m_strMeasured);
    ASSERT_EQ(oLong.strErr, Refusal(LENGTH));
    // SQLite's own copy of the text is one LENGTH; a copy of ours would be a second.
    const long nExtraKiB = oLong.nPeakKiB - oShort.nPeakKiB;
    EXPECT_LT(nExtraKiB, LENGTH * 3 / 2 / 1024) << "the long text took " << nExtraKiB << " KiB more";
#endif
}

// What the tool writes is in the terminal's encoding: UTF-8 under a UTF-8
// locale, and under the C locale too, which promises nothing but ASCII.
TEST_F(CCliTest, NamesAreWrittenInTheTerminalsEncoding)
{
    const std::string strClub = NewClubFile("club.tbk");
    const std::string strCsv = m_oDir.File("squad.csv");
    WriteAll(strCsv,
             "First name,Last name\n\xC3\x89mile,Caf\xC3\xA9\nZo\xC3\xAB,\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in\n");
    for (const char* pszLocale : {"LC_ALL=C.UTF-8 ", "LC_ALL=C "})
    {
        SCOPED_TRACE(pszLocale);
        const CRun oRun = Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub), pszLocale);
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        EXPECT_TRUE(CCodePage::IsUtf8(oRun.strOut)) << oRun.strOut;
        EXPECT_NE(oRun.strOut.find("\xC3\x89mile"), std::string::npos) << oRun.strOut;
        EXPECT_NE(oRun.strOut.find("Caf\xC3\xA9"), std::string::npos) << oRun.strOut;
        EXPECT_NE(oRun.strOut.find("\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in"), std::string::npos) << oRun.strOut;
    }
    ASSERT_EQ(Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub) + " --apply").nExit, 0);
    const CRun oDump = Run("dump " + Quoted(strClub), "LC_ALL=C.UTF-8 ");
    ASSERT_EQ(oDump.nExit, 0) << oDump.strErr;
    EXPECT_TRUE(CCodePage::IsUtf8(oDump.strOut));
    EXPECT_NE(oDump.strOut.find("\xC3\x89mile"), std::string::npos);
    EXPECT_NE(oDump.strOut.find("Zo\xC3\xAB"), std::string::npos);
}

// A path argument is the file system's own bytes; a message shows it as the
// program's text shows a path, in the terminal's encoding.
TEST_F(CCliTest, ClubsInFoldersOfAnyNameAreMadeCheckedAndImportedInto)
{
    for (const FolderName& rFolder : FOLDER_NAMES)
    {
        SCOPED_TRACE(rFolder.pszTest);
        const std::string strFolder = m_oDir.File(rFolder.pszName);
        ASSERT_TRUE(std::filesystem::create_directory(strFolder));
        const std::string strClub = strFolder + "/" + rFolder.pszName + ".tbk";
        CRun oRun = Run("demo " + Quoted(strClub), "LC_ALL=C.UTF-8 ");
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        oRun = Run("check " + Quoted(strClub), "LC_ALL=C.UTF-8 ");
        EXPECT_EQ(oRun.nExit, 0) << oRun.strOut << oRun.strErr;
        const std::string strCsv = strFolder + "/squad.csv";
        WriteAll(strCsv, "First name,Last name\nAnn,Newcombe\n");
        oRun = Run("import-csv members " + Quoted(strCsv) + " " + Quoted(strClub) + " --apply", "LC_ALL=C.UTF-8 ");
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        const std::string strShown = m_oDir.Path() + "/" + rFolder.pszDisplay + "/" + rFolder.pszDisplay + ".tbk";
        EXPECT_EQ(oRun.strOut.substr(oRun.strOut.find("Imported")), "Imported 1 members into " + strShown + ".\n");
        oRun = Run("demo " + Quoted(strClub), "LC_ALL=C.UTF-8 ");
        EXPECT_EQ(oRun.nExit, 1);
        EXPECT_EQ(oRun.strErr, "pitchlore-cli: " + strShown + " already exists; use demo --force to replace it\n");
        EXPECT_EQ(Run("check " + Quoted(strClub)).nExit, 0);
    }
}
}   // namespace

// Every list goes out from the terminal as the program writes it; the full
// members list comes back in through import-csv whole.
TEST_F(CCliTest, ExportListWritesEveryListAsCsvOrAWorkbook)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    ASSERT_EQ(Run("demo " + Quoted(strClub)).nExit, 0);
    const std::pair<const char*, const char*> aKinds[] = {
        {"members", "Name,Phone #1,"},   {"members-full", "Forename,Surname,"}, {"fixtures", "Date,Type,"},
        {"balance-sheet", "Item,Date,"}, {"accounts", "Name,Balance\r\n"},      {"team-sheets", "Date,Opponents,"},
        {"opponents", "Name,Ground,"},   {"referees", "Name,Phone #1,"},
    };
    const bool bXlsx = CXlsxReader::Missing().empty();
    for (const auto& [pszKind, pszHeader] : aKinds)
    {
        SCOPED_TRACE(pszKind);
        const std::string strCsv = m_oDir.File(std::string(pszKind) + ".csv");
        CRun oRun = Run(std::string("export-list ") + pszKind + " " + Quoted(strClub) + " " + Quoted(strCsv));
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        EXPECT_NE(oRun.strOut.find(" rows written to " + strCsv), std::string::npos) << oRun.strOut;
        EXPECT_EQ(ReadAll(strCsv).rfind(std::string("\xEF\xBB\xBF") + pszHeader, 0), 0u) << ReadAll(strCsv);
        EXPECT_EQ(ReadAll(strCsv).find("TOTAL"), std::string::npos);

        const std::string strBook = m_oDir.File(std::string(pszKind) + ".XLSX");
        oRun = Run(std::string("export-list ") + pszKind + " " + Quoted(strClub) + " " + Quoted(strBook));
        ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
        if (!bXlsx)
            continue;
        const std::vector<XlsxSheet> vSheets = CXlsxReader::Read(strBook);
        ASSERT_EQ(vSheets.size(), 1u);
        const std::string strFirst(pszHeader, std::strcspn(pszHeader, ",\r"));
        EXPECT_EQ(vSheets[0].At(1, 1).strValue, strFirst);
    }
    const std::string strCopy = NewClubFile("copy.tbk");
    CRun oRun =
        Run("import-csv members " + Quoted(m_oDir.File("members-full.csv")) + " " + Quoted(strCopy) + " --apply");
    ASSERT_EQ(oRun.nExit, 0) << oRun.strErr;
    EXPECT_NE(oRun.strOut.find("0 lines refused"), std::string::npos) << oRun.strOut;
    oRun = Run("check " + Quoted(strCopy));
    EXPECT_EQ(oRun.strOut.rfind("ok: 25 members, ", 0), 0u) << oRun.strOut;
}

TEST_F(CCliTest, ExportListRefusesWhatItCannotDo)
{
    const std::string strClub = NewClubFile("club.tbk");
    const std::string strOut = m_oDir.File("out.csv");
    struct Case
    {
        std::string strArgs;
        int nExit;
        const char* pszErr;
    };
    const Case aCases[] = {
        {"export-list", 2, "export-list needs a KIND"},
        {"export-list players " + Quoted(strClub) + " " + Quoted(strOut), 2, "export-list needs a KIND"},
        {"export-list members " + Quoted(strClub), 2, "needs KIND, a club file and the file to write"},
        {"export-list members " + Quoted(strClub) + " " + Quoted(m_oDir.File("out.txt")), 2, "a .csv or an .xlsx"},
        {"export-list members " + Quoted(strClub) + " " + Quoted(strOut) + " more", 2, "unexpected argument"},
        {"export-list members --force " + Quoted(strClub) + " " + Quoted(strOut), 2, "unexpected argument"},
        {"export-list members " + Quoted(m_oDir.File("none.tbk")) + " " + Quoted(strOut), 1, "does not exist"},
        {"export-list members " + Quoted(strClub) + " " + Quoted(m_oDir.File("no/out.xlsx")), 1, "no/out.xlsx"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.strArgs);
        const CRun oRun = Run(c.strArgs);
        EXPECT_EQ(oRun.nExit, c.nExit);
        EXPECT_NE(oRun.strErr.find(c.pszErr), std::string::npos) << oRun.strErr;
        EXPECT_FALSE(std::filesystem::exists(strOut));
    }
    EXPECT_NE(Run("--help").strOut.find("export-list KIND CLUB OUT"), std::string::npos);
}
