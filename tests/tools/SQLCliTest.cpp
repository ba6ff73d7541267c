// pitchlore-cli on clubs in SQL databases: export and import, refusals with
// their reasons, and dump, check and import-csv on a club kept in a database,
// by two processes at once.
#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/ClubSQL.h"
#include "quire/SQLSource.h"
#include "support/ReportCapture.h"
#include "support/SQLTestDatabase.h"
#include "tools/Cli.h"
#include "tools/CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Reads in binary, so that two club files can be compared byte for byte. A file that cannot be
// opened reads as an empty string, which is why the tests check the exit codes as well.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// Runs the commands inside the test process on an SQLite database. The club files lie in that
// database's own directory, and gtest makes a new fixture for each test, so no test finds
// another's files or tables.
class CSQLCliTest : public testing::Test
{
protected:
    using CResult = CCliRun;

    CResult Run(const std::vector<const char*>& vArgs) { return RunCliHere(vArgs); }

    std::string File(const char* pszName) const { return m_oDatabase.Dir().File(pszName); }

    // Has the demo command itself write the club. It runs without --force and so refuses a file
    // that is already there: call it once in a test.
    std::string DemoFile()
    {
        const std::string strPath = File("demo.tbk");
        EXPECT_EQ(Run({"demo", strPath.c_str()}).nExit, CCli::EXIT_OK);
        return strPath;
    }

    CSQLTestDatabase m_oDatabase{EBackend::SQLITE};
};

// Sends a club from file to database and back. Equal bytes at the end mean that neither direction
// lost or changed a value that the file format keeps.
TEST_F(CSQLCliTest, ExportThenImportGivesTheSameClubFile)
{
    const std::string strDemo = DemoFile();
    const std::string strBack = File("back.tbk");
    const CResult oExport = Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()});
    EXPECT_EQ(oExport.nExit, CCli::EXIT_OK) << oExport.strErr;
    // With 0 as its start position rfind can match only at the beginning, so this asks whether the
    // output starts with the text.
    EXPECT_EQ(oExport.strOut.rfind("exported: 25 members", 0), 0u) << oExport.strOut;
    const CResult oImport = Run({"import", m_oDatabase.Target().c_str(), strBack.c_str()});
    EXPECT_EQ(oImport.nExit, CCli::EXIT_OK) << oImport.strErr;
    EXPECT_EQ(ReadAll(strBack), ReadAll(strDemo));
}

// Walks through the reasons for which import refuses, each with its exit code and message, and
// then makes sure that no refusal touched a file.
TEST_F(CSQLCliTest, ImportRefusesWhatItCannotUse)
{
    const std::string strDemo = DemoFile();
    const std::string strOut = File("out.tbk");
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    {
        // Each temporary stream is closed at the end of its statement, so the text is on disk
        // before a command looks at it.
        std::ofstream(File("junk.db")) << "not a database";
        std::ofstream(File("existing.tbk")) << "keep me";
        // The block ends the connection before import opens the same file.
        std::unique_ptr<CSQLSource> pEmpty = CClubSQL::Open(File("empty.db").c_str(), true);
        // One table with a name the club uses, but without the other tables: the database opens
        // well and fails only when its schema is looked at.
        pEmpty->ExecDirect("CREATE TABLE \"ClubDetails\" (\"Name\" VARCHAR(80))");
    }
    struct CCase
    {
        const char* pszWhat;
        std::string strSource, strFile;
        bool bForce;
        int nExit;
        const char* pszMessage;
    };
    // The cases fail at different depths. A missing source and an existing target are refused by
    // the command before it connects, the junk file and the server fail on connecting, and the
    // wrong schema fails after that. For the server, libpq takes a host that begins with a slash
    // as the directory of a Unix socket; none is there, so no network is needed.
    const CCase aCases[] = {
        {"missing file", File("missing.db"), strOut, false, CCli::EXIT_NO_DATABASE, "there is no SQLite database"},
        {"not a database", File("junk.db"), strOut, false, CCli::EXIT_NO_DATABASE, "file is not a database"},
        {"refused connection", "postgresql:///club?host=" + File("no-server"), strOut, false, CCli::EXIT_NO_DATABASE,
         "Cannot connect to the PostgreSQL server"},
        {"wrong schema", File("empty.db"), strOut, false, CCli::EXIT_SCHEMA, "does not hold a Pitchlore club"},
        {"existing file", m_oDatabase.Target(), File("existing.tbk"), false, CCli::EXIT_FAILED,
         "already exists; use import --force"},
    };
    for (const CCase& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        const CResult oResult = Run({"import", oCase.strSource.c_str(), oCase.strFile.c_str()});
        EXPECT_EQ(oResult.nExit, oCase.nExit);
        EXPECT_NE(oResult.strErr.find(oCase.pszMessage), std::string::npos) << oResult.strErr;
    }
    EXPECT_EQ(ReadAll(File("existing.tbk")), "keep me");
    // Four of the cases name this one file, so a single look after the loop covers them all.
    std::ifstream oOut(strOut);
    EXPECT_FALSE(oOut.good()) << "no club file is written after a refusal";

    // The same source and target as in the last case, now with --force: the file alone was the
    // reason for that refusal.
    const CResult oForced = Run({"import", "--force", m_oDatabase.Target().c_str(), File("existing.tbk").c_str()});
    EXPECT_EQ(oForced.nExit, CCli::EXIT_OK) << oForced.strErr;
    EXPECT_EQ(ReadAll(File("existing.tbk")), ReadAll(strDemo));
}

// A text longer than its column must stop the import with a message that names table, column and
// both lengths, rather than be cut to fit.
TEST_F(CSQLCliTest, ImportNamesTheLengthOfATextTooLong)
{
    const std::string strDemo = DemoFile();
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    // SQLite does not enforce the length of a VARCHAR, so the 200 characters go in and only the
    // import can notice them. The temporary connection closes at the end of the statement, before
    // import runs.
    CClubSQL::Open(m_oDatabase.Target().c_str(), false)
        ->ExecDirect(("UPDATE \"Referees\" SET \"Surname\" = '" + std::string(200, 'x') + "'").c_str());
    const std::string strOut = File("out.tbk");
    const CResult oResult = Run({"import", m_oDatabase.Target().c_str(), strOut.c_str()});
    EXPECT_EQ(oResult.nExit, CCli::EXIT_FAILED);
    EXPECT_EQ(oResult.strErr, "pitchlore-cli: Table \"Referees\", column \"Surname\": the text is 200 characters "
                              "long; the column holds at most 25\n");
    EXPECT_FALSE(std::ifstream(strOut).good());
}

// A thousand rows with duplicate keys make a report of a few lines: the
// first of each kind and a count of the rest.
TEST_F(CSQLCliTest, ImportListsABoundedNumberOfEachFault)
{
    const std::string strDemo = DemoFile();
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    {
        // The transactions' table again with the club's columns and the row
        // versions but no key, holding a thousand transactions of the demo's
        // bank account.
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(m_oDatabase.Target().c_str(), false);
        // An empty club, used only for the names and types of the table's columns.
        CTBKDB oSchema;
        const CTable& rTrans = oSchema.m_oAcctTrans;
        std::string strColumns;
        // Each column ends in a comma, so that the RowVersion column can follow directly in the
        // CREATE TABLE below.
        for (int k = 0; k < rTrans.ColumnCount(); ++k)
            strColumns += std::string(CSQLSource::QuoteName(rTrans.Column(k).Name()).c_str()) + " " +
                          pSource->TypeName(rTrans.Column(k)).c_str() + ", ";
        pSource->ExecDirect("DROP VIEW IF EXISTS \"AcctTransInPounds\"");
        pSource->ExecDirect("DROP TABLE \"AcctTrans\"");
        pSource->ExecDirect(("CREATE TABLE \"AcctTrans\" (" + strColumns + "\"RowVersion\" BIGINT NOT NULL)").c_str());
        // The integer division gives each ID to two rows: k = 1 and 2 give 1, k = 3 and 4 give 2,
        // and k = 999 and 1000 give 500. Each row carries 500 pence, 5000.00 in all. The closing 1
        // is the row version.
        pSource->ExecDirect("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 1000) "
                            "INSERT INTO \"AcctTrans\" SELECT (k + 1) / 2, 2, '2026-08-29', 'Sub ' || k, "
                            "'', 500, 0, '', 1 FROM n");
    }
    const std::string strOut = File("out.tbk");
    CReportCapture oCapture;   // a Debug build's engine reports each duplicate key as it reads it
    const CResult oResult = Run({"import", m_oDatabase.Target().c_str(), strOut.c_str()});
    EXPECT_EQ(oResult.nExit, CCli::EXIT_FAILED);
    std::vector<std::string> vLines;
    std::istringstream oLines(oResult.strErr);
    for (std::string strLine; std::getline(oLines, strLine);)
        vLines.push_back(strLine);
    // One line for the size of the index, 20 for rows, one that counts the remaining rows, one for
    // the balance and one that says nothing was written make 24.
    ASSERT_EQ(vLines.size(), 24u) << oResult.strErr.substr(0, 2000);
    EXPECT_EQ(vLines[0], "pitchlore-cli: AcctTrans: the index of \"ID\" holds 500 rows, the table 1000");
    // Rows 1 and 2 share ID 1 and the index leads to the first, so the faults fall on the even
    // rows. The twentieth is row 40 with ID 20, and of the 500 faults 480 are left to be counted.
    EXPECT_EQ(vLines[1], "pitchlore-cli: AcctTrans row 2: the index of \"ID\" does not lead to the row (1)");
    EXPECT_EQ(vLines[20], "pitchlore-cli: AcctTrans row 40: the index of \"ID\" does not lead to the row (20)");
    EXPECT_EQ(vLines[21], "pitchlore-cli: \xE2\x80\xA6 and 480 more like this");
    // The bank account's balance is no longer what its lines add up to.
    EXPECT_EQ(vLines[22], "pitchlore-cli: Accounts ID 2 \"Bank Current Account\": Balance 685.40 is not the sum of its "
                          "transactions, 5000.00");
    EXPECT_EQ(vLines[23], "pitchlore-cli: the club read is not sound; " + strOut + " was not written");
    EXPECT_FALSE(std::ifstream(strOut).good());
}

// The database holds valid types and keys here, so the read succeeds and it is the check of the
// club afterwards that must refuse it.
TEST_F(CSQLCliTest, AnUnsoundClubIsNotWritten)
{
    const std::string strDemo = DemoFile();
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    // A single penny is enough to make the club's sums disagree.
    CClubSQL::Open(m_oDatabase.Target().c_str(), false)
        ->ExecDirect("UPDATE \"Accounts\" SET \"Balance\" = \"Balance\" + 1 WHERE \"ID\" = 1");
    const std::string strOut = File("out.tbk");
    const CResult oResult = Run({"import", m_oDatabase.Target().c_str(), strOut.c_str()});
    EXPECT_EQ(oResult.nExit, CCli::EXIT_FAILED);
    EXPECT_NE(oResult.strErr.find("not sound"), std::string::npos) << oResult.strErr;
    EXPECT_FALSE(std::ifstream(strOut).good());
}

// ---- A club kept in a database ------------------------------------------------

// The same commands on a club file and on the club kept in each database.
class CSQLClubCliTest : public testing::TestWithParam<EBackend>
{
protected:
    CSQLClubCliTest() : m_oDatabase(GetParam()) {}

    std::string File(const char* pszName) const { return m_oDatabase.Dir().File(pszName); }
    const char* Target() const { return m_oDatabase.Target().c_str(); }

    // The demo club in a file and exported into the database.
    std::string ExportDemo()
    {
        // Goes through the commands, so the tests start from just what export leaves in a
        // database. The file is returned as the yardstick for what the database should give.
        const std::string strDemo = File("demo.tbk");
        EXPECT_EQ(RunCliHere({"demo", strDemo.c_str()}).nExit, CCli::EXIT_OK);
        EXPECT_EQ(RunCliHere({"export", strDemo.c_str(), Target()}).nExit, CCli::EXIT_OK);
        return strDemo;
    }

    std::string Csv(const char* pszName, const std::string& strText) const
    {
        // Written in binary to keep the line ends as given; the temporary stream closes at the end
        // of its statement, so the file is complete when a command reads it.
        const std::string strPath = File(pszName);
        std::ofstream(strPath, std::ios::binary) << strText;
        return strPath;
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CSQLClubCliTest, DumpAndCheckReadAClubKeptInADatabase)
{
    // The guard stands ahead of ExportDemo, which already writes to the database.
    SKIP_WITHOUT(m_oDatabase);
    const std::string strDemo = ExportDemo();
    const CCliRun oDump = RunCliHere({"dump", Target()});
    EXPECT_EQ(oDump.nExit, CCli::EXIT_OK) << oDump.strErr;
    EXPECT_EQ(oDump.strOut, RunCliHere({"dump", strDemo.c_str()}).strOut);
    const CCliRun oCheck = RunCliHere({"check", Target()});
    EXPECT_EQ(oCheck.nExit, CCli::EXIT_OK) << oCheck.strErr;
    EXPECT_EQ(oCheck.strOut, RunCliHere({"check", strDemo.c_str()}).strOut);
    // Equal output alone would also hold if both runs printed the same faults, so the text itself
    // is looked at too.
    EXPECT_EQ(oCheck.strOut.rfind("ok: ", 0), 0u) << oCheck.strOut;
}

TEST_P(CSQLClubCliTest, ImportCsvAppliedToADatabaseSavesTheNewRecords)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportDemo();
    // Only two columns are given; the members must come out sound without the others.
    const std::string strCsv = Csv("new.csv", "Forename,Surname\nHarry,Quinn\nIvy,Rhodes\n");
    const CCliRun oRun = RunCliHere({"import-csv", "members", strCsv.c_str(), Target(), "--apply"});
    EXPECT_EQ(oRun.nExit, CCli::EXIT_OK) << oRun.strErr;
    EXPECT_NE(oRun.strOut.find("Imported 2 members into " + CClubSQL::Shown(Target()) + "."), std::string::npos)
        << oRun.strOut;
    // A new run reads the club from the database again, which shows that the members were stored
    // and not just added in memory.
    const std::string strDump = RunCliHere({"dump", Target()}).strOut;
    EXPECT_NE(strDump.find("Quinn"), std::string::npos);
    EXPECT_NE(strDump.find("Rhodes"), std::string::npos);
    EXPECT_EQ(RunCliHere({"check", Target()}).nExit, CCli::EXIT_OK);
}

// An export of an older version is read, but never written back: it has no
// versions to name.
TEST_P(CSQLClubCliTest, AnOlderExportIsReadButNotWritten)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportDemo();
    // Without this table the club counts as an export of an older version: check still reads it,
    // while a save is refused.
    CClubSQL::Open(Target(), false)->ExecDirect("DROP TABLE \"ClubState\"");
    EXPECT_EQ(RunCliHere({"check", Target()}).nExit, CCli::EXIT_OK);
    const std::string strCsv = Csv("new.csv", "Forename,Surname\nHarry,Quinn\n");
    const CCliRun oRun = RunCliHere({"import-csv", "members", strCsv.c_str(), Target(), "--apply"});
    EXPECT_EQ(oRun.nExit, CCli::EXIT_SCHEMA);
    EXPECT_NE(oRun.strErr.find("exported by an older version"), std::string::npos) << oRun.strErr;
    // The refusal must come before a row is stored, so the new member is not to be found.
    EXPECT_EQ(RunCliHere({"dump", Target()}).strOut.find("Quinn"), std::string::npos);
}

// Two pitchlore-cli processes add members to one club at the same moment:
// both saves go through (the second waits for the first's lock and brings its
// rows in), every member is kept under a key of its own, and the club is sound.
TEST_P(CSQLClubCliTest, TwoProcessesAddingToOneClubAtOnceKeepEverything)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportDemo();
    std::string strCommand = "status=0; ";
    for (const char* pszWho : {"a", "b"})
    {
        std::string strCsv = "Forename,Surname\n";
        // Each process adds 20 members whose surnames run from a0 to a19 or from b0 to b19, so the
        // two batches can be told apart in the dump.
        for (int n = 0; n < 20; ++n)
            strCsv += std::string("Officer") + pszWho + "," + pszWho + std::to_string(n) + "\n";
        // The ampersand starts the command in the background, and its process number is kept in a
        // shell variable called a or b, for the wait below.
        strCommand += std::string(PITCHLORE_CLI) + " import-csv members '" + Csv(pszWho, strCsv) + "' '" + Target() +
                      "' --apply >/dev/null 2>'" + File(pszWho) + ".err' & " + pszWho + "=$!; ";
    }
    // Waiting for a process by its number gives that process's exit status; a wait without numbers
    // would hide a failure. Either one failing makes the whole command fail.
    strCommand += "wait $a || status=1; wait $b || status=1; exit $status";
    EXPECT_EQ(std::system(strCommand.c_str()), 0);
    for (const char* pszWho : {"a", "b"})
    {
        // Each process has its own error file, and an empty one shows that it reported no
        // conflict.
        std::ifstream oErr(File(pszWho) + ".err");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oErr), {}), "") << pszWho;
    }
    const CCliRun oCheck = RunCliHere({"check", Target()});
    EXPECT_EQ(oCheck.nExit, CCli::EXIT_OK) << oCheck.strOut;
    const std::string strDump = RunCliHere({"dump", Target()}).strOut;
    // The first and last member of each batch. The spaces on both sides ask for the whole name, so
    // one that is part of a longer word does not count.
    for (const char* pszName : {"a0", "a19", "b0", "b19"})
        EXPECT_NE(strDump.find(std::string(" ") + pszName + " "), std::string::npos) << pszName;
    // 25 members of the demo club and 40 new ones, each under its own key.
    std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(Target(), false);
    // Reads the club straight from the database to count its rows, as the dump was searched for
    // only four of the names.
    const std::unique_ptr<CTBKDB> pClub = CClubSQL::Import(*pSource);
    EXPECT_EQ(pClub->m_oMembers.RowCount(), 25 + 40);
}

// The backend's name ends each test's name, so a failure shows which database it was on.
INSTANTIATE_TEST_SUITE_P(Databases, CSQLClubCliTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
