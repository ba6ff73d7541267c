// A whole club through SQLite and PostgreSQL: export, import, changes written
// back, a failed export, and the command line's answers.
#include "tools/ClubSQL.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubEditor.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "quire/Column.h"
#include "quire/ODBCException.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLParams.h"
#include "quire/SQLSource.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"
#include "sash/core/Utf8.h"
#include "support/ReportCapture.h"
#include "support/SQLTestDatabase.h"
#include "tools/Cli.h"
#include "tools/CliRun.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string DumpOf(const CTBKDB& rDB)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    rDB.Dump(oStream);
    oStream.Close();
    return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
}

// A text of exactly nLength characters holding the awkward ones: letters of
// two, three and four bytes, the pound and euro signs, a C1 control, quotes,
// semicolons, a line break.
std::string Awkward(int nLength)
{
    const std::string strPattern = "£€\u0081ÿŁ山😀'\";--\r\nx";
    std::string strText;
    while (CUtf8::Length(strText) < nLength)
        strText += strPattern;
    return std::string(CUtf8::Left(strText, nLength));
}

// Every text field of the row at its column's full length in characters.
void FillTexts(CRow& rRow, char cTag)
{
    for (int k = 0; k < rRow.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rRow[k].Column();
        if (oColumn.ColType() != QRCT_FXDSTR && oColumn.ColType() != QRCT_VARSTR)
            continue;
        // The tag first, so that names stay different from each other.
        rRow[k] = (std::string(1, cTag) + Awkward(oColumn.Length() - 1)).c_str();
    }
}

// A club of edge values: the longest texts, nulls, negative money, the date
// limits, a gap in the members' keys, an identity counter above every key.
void BuildEdgeClub(CTBKDB& rDB)
{
    CClubTestData oData(rDB);
    CRow& rAnn = oData.AddMember("Ann", "Lee");
    CRow& rBob = oData.AddMember("Bob", "Ray");
    CRow& rCid = oData.AddMember("Cid", "Fox");
    FillTexts(rAnn, 'A');
    FillTexts(rDB.m_oClubDetails.Row(0), 'C');
    oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 2500, 100}, {&rCid, 1000, 1000}}, CBalSheet::FIXED_AMOUNT,
                  999999, {});
    CClubEditor(rDB).DeleteMember(rBob);   // the keys now run 1, 3
    oData.AddAccount("Overdraft", INT_MIN / 4);
    FillTexts(oData.AddAccount("Cash", -1), 'K');

    const time_t aDates[] = {0, static_cast<time_t>(INT32_MAX), static_cast<time_t>(INT32_MIN), 1};
    for (const time_t tDate : aDates)
    {
        auto pFixture = rDB.m_oFixtures.CreateRow();
        (*pFixture)[CFixtures::DATE] = tDate;
        FillTexts(*pFixture, static_cast<char>('F' + (tDate & 7)));
        rDB.m_oFixtures.InsertRow(std::move(pFixture), true);
    }
    rDB.m_oFixtures.DeleteRow(rDB.m_oFixtures.RowCount() - 1);   // the counter passes the highest key
    auto pOpponent = rDB.m_oOpponents.CreateRow();
    (*pOpponent)[COpponents::NAME] = "O'Brien's \"XI\"; DROP TABLE \"Members\"; --";
    rDB.m_oOpponents.InsertRow(std::move(pOpponent), true);

    oData.AddTeamSheet({});                              // every place null, 4-4-2, no fixture
    CRow& rSheet = oData.AddTeamSheet({&rCid, &rAnn});   // two places, the rest null
    rSheet[CTeamSels::FORMATION] = static_cast<int>(CTeamSels::FORMATION_532);
    rSheet[CTeamSels::FIXTURE_ID] = rDB.m_oFixtures.Row(1)[CFixtures::ID].GetInt();
    for (const int nAmount : {INT_MIN, -1, 0, INT_MAX})
    {
        auto pLine = rDB.m_oAcctTrans.CreateRow();
        (*pLine)[CAcctTrans::ACCOUNT_ID] = rDB.m_oAccounts.Row(2)[CAccounts::ID].GetInt();
        (*pLine)[CAcctTrans::DATE] = static_cast<time_t>(nAmount < 0 ? INT32_MIN : 1726358400);
        (*pLine)[CAcctTrans::AMOUNT] = nAmount;
        (*pLine)[CAcctTrans::CLEARED] = nAmount < 0;
        FillTexts(*pLine, 'T');
        rDB.m_oAcctTrans.InsertRow(std::move(pLine), true);
    }
    oData.AddStat(rDB.m_oMemStats, 3, 1, -0.125);
    oData.AddStat(rDB.m_oMemStats, 99, 2, 1e300);
    oData.AddStat(rDB.m_oFixStats, 1, 1, 0.1);
}

struct CBuild
{
    const char* pszName;
    // Fills the new, empty club it is given.
    void (*pfnBuild)(CTBKDB&);
};

void BuildDemo(CTBKDB& rDB)
{
    CDemoClub(rDB).Build();
}

// A source that passes everything on and fails the n-th row written, as a
// database that refuses a statement part-way through an export.
class CFailingSource : public CSQLSource
{
public:
    CFailingSource(CSQLSource& rSource, int nFailAt) : m_oSource(rSource), m_nLeft(nFailAt) {}

    bool IsOpen() const override { return m_oSource.IsOpen(); }
    std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) override { return m_oSource.ExecQuery(pszQuery); }
    std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) override
    {
        return m_oSource.Prepare(pszQuery, nParams);
    }
    void Execute(const char* pszQuery, CSQLParams& rParams) override
    {
        if (--m_nLeft == 0)
            throw CODBCException("the disk is full", "53100");
        m_oSource.Execute(pszQuery, rParams);
    }
    void ExecDirect(const char* pszStatement) override { m_oSource.ExecDirect(pszStatement); }
    bool TableExists(const char* pszName) override { return m_oSource.TableExists(pszName); }
    CString TypeName(const CColumn& rColumn) const override { return m_oSource.TypeName(rColumn); }

private:
    CSQLSource& m_oSource;   // the real database; not owned
    int m_nLeft;             // rows still written before the failure
};

class CClubSQLTest : public testing::TestWithParam<EBackend>
{
protected:
    CClubSQLTest() : m_oDatabase(GetParam()) {}

    // Reads the club over a new connection, which sees only what was committed. The source is
    // closed on return, and the club does not need it any more.
    std::unique_ptr<CTBKDB> Reimported() const
    {
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        return CClubSQL::Import(*pSource);
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CClubSQLTest, ClubsComeBackAsTheyWent)
{
    // This has to come before Open: without a server the database has no name, and Open would make
    // an SQLite source for a PostgreSQL test.
    SKIP_WITHOUT(m_oDatabase);
    for (const CBuild& oBuild : {CBuild{"demo", BuildDemo}, CBuild{"edge values", BuildEdgeClub}})
    {
        SCOPED_TRACE(oBuild.pszName);
        CTBKDB oDB;
        oBuild.pfnBuild(oDB);
        ExpectSound(oDB);
        // Taken before the export, so a change the export made to the club itself would show too.
        const std::string strDump = DumpOf(oDB);
        {
            // The inner block closes this connection before Reimported opens its own.
            std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
            CClubSQL::Export(oDB, *pSource);   // the second build replaces the first
        }
        // A successful export counts as saving the club, as does an import below: neither leaves
        // changes to be written.
        EXPECT_FALSE(oDB.Modified());
        std::unique_ptr<CTBKDB> pBack = Reimported();
        EXPECT_EQ(DumpOf(*pBack), strDump);
        EXPECT_FALSE(pBack->Modified());
        ExpectSound(*pBack);
        // The identity counters came back too: no key is issued twice.
        for (int n = 0; n < oDB.TableCount(); ++n)
        {
            SCOPED_TRACE(oDB.Table(n).Name());
            EXPECT_EQ(pBack->Table(n).IdentityValue(), oDB.Table(n).IdentityValue());
        }
    }
}

TEST_P(CClubSQLTest, AQuotedNameIsOnlyAName)
{
    SKIP_WITHOUT(m_oDatabase);
    CTBKDB oDB;
    BuildEdgeClub(oDB);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    CClubSQL::Export(oDB, *pSource);
    // The table named in the opponent's name is still there, so the text was never run as a
    // statement.
    EXPECT_TRUE(pSource->TableExists("Members"));
    std::unique_ptr<CTBKDB> pBack = CClubSQL::Import(*pSource);
    const CTable& oOpponents = pBack->m_oOpponents;
    ASSERT_EQ(oOpponents.RowCount(), 1);
    EXPECT_STREQ(oOpponents.Row(0)[COpponents::NAME].GetString(), "O'Brien's \"XI\"; DROP TABLE \"Members\"; --");
}

TEST_P(CClubSQLTest, ChangesWrittenBackMakeTheDatabaseTheClub)
{
    SKIP_WITHOUT(m_oDatabase);
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    CClubSQL::Export(oDB, *pSource);

    CClubTestData oData(oDB);
    CRow& rNew = oData.AddMember("Zoe", "Quinn");                          // inserted
    oData.AddStat(oDB.m_oMemStats, rNew[CMembers::ID].GetInt(), 3, 2.0);   // inserted, no key
    oDB.m_oMembers.Row(1)[CMembers::SURNAME] = "Renamed";                  // updated
    oDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Renamed Rovers";      // updated, no key
    CClubEditor(oDB).DeleteMember(oDB.m_oMembers.Row(0));                  // deletes lines, clears places
    oDB.m_oFixtures.DeleteRow(oDB.m_oFixtures.RowCount() - 1);             // deleted
    oDB.m_oMemStats.DeleteRow(0);                                          // deleted, no key
    ExpectSound(oDB);

    pSource->Begin();
    oDB.Write(*pSource, CTable::WRITE_ALL);
    pSource->Commit();
    oDB.ResetModified();
    EXPECT_EQ(oDB.m_oFixtures.DeletedKeyCount(), 0);

    std::unique_ptr<CTBKDB> pBack = Reimported();
    EXPECT_EQ(DumpOf(*pBack), DumpOf(oDB));
    ExpectSound(*pBack);
}

TEST_P(CClubSQLTest, AFailedExportLeavesTheDatabaseAsItWas)
{
    SKIP_WITHOUT(m_oDatabase);
    CTBKDB oFirst;
    BuildEdgeClub(oFirst);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    CClubSQL::Export(oFirst, *pSource);
    // Both failures below must leave the database with exactly this listing.
    const std::string strFirst = DumpOf(oFirst);

    // A statement that fails part-way, as a full disk would.
    {
        CTBKDB oSecond;
        CDemoClub(oSecond).Build();
        // The demo club has to have at least 300 rows to write, or the failure would never come.
        // By then 299 rows are in, so there is something to take back.
        CFailingSource oFailing(*pSource, 300);
        try
        {
            CClubSQL::Export(oSecond, oFailing);
            // Without this line an export that raised nothing would pass the test.
            ADD_FAILURE() << "the export did not fail";
        }
        catch (const CODBCException& e)
        {
            // The state and text are those CFailingSource threw: undoing the export must not
            // replace the first error by one of its own.
            EXPECT_STREQ(e.SQLState(), "53100");
            EXPECT_STREQ(e.ErrorText(), "the disk is full");
        }
        EXPECT_TRUE(oSecond.Modified()) << "a failed export leaves the club's changes counted";
        // Read through the same connection on purpose. It would still see rows of a transaction
        // left open, and it must be usable after the failure.
        EXPECT_EQ(DumpOf(*CClubSQL::Import(*pSource)), strFirst);
    }
    // A row the database itself refuses: subscription lines of a member
    // removed without them break the database's foreign key.
    {
        CTBKDB oBroken;
        CDemoClub(oBroken).Build();
        // A failed check reported from here on is recorded by the capture; otherwise the test
        // program's own hook would fail the test.
        CReportCapture oCapture;   // the engine does not refuse the dangling lines
        oBroken.m_oMembers.DeleteRow(0);
        try
        {
            CClubSQL::Export(oBroken, *pSource);
            ADD_FAILURE() << "the database took a dangling reference";
        }
        catch (const CODBCException& e)
        {
            std::string strText(e.ErrorText());
            // SQLite and PostgreSQL write the words in different case, so the text is compared in
            // lower case. The cast is needed because tolower is undefined for a negative char.
            for (char& c : strText)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_NE(strText.find("foreign key"), std::string::npos) << e.ErrorText();
        }
        EXPECT_EQ(DumpOf(*CClubSQL::Import(*pSource)), strFirst);
    }
}

TEST_P(CClubSQLTest, TheDatabasesOwnMessageComesThrough)
{
    SKIP_WITHOUT(m_oDatabase);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    try
    {
        // The quotes keep the capitals of the name in PostgreSQL, so that the message can be
        // searched for it as written.
        pSource->ExecQuery("SELECT \"Nothing\" FROM \"NoSuchTable\"");
        ADD_FAILURE() << "the query did not fail";
    }
    catch (const CSQLException& e)
    {
        EXPECT_NE(std::string(e.ErrorText()).find("NoSuchTable"), std::string::npos) << e.ErrorText();
        EXPECT_EQ(e.ErrorCode(), CSQLException::STATEMENT_ERROR);
    }
    try
    {
        // The test's database is new and has no tables. The same source is used after its failed
        // query, so that error must not spoil the connection.
        CClubSQL::Import(*pSource);
        ADD_FAILURE() << "an empty database was read as a club";
    }
    catch (const CSQLException& e)
    {
        // A database that answers but holds no club is told apart from a statement that failed,
        // the case above.
        EXPECT_EQ(e.ErrorCode(), CSQLException::SCHEMA_ERROR);
        EXPECT_NE(std::string(e.ErrorText()).find("no table \"ClubDetails\""), std::string::npos) << e.ErrorText();
    }
}

// A value the club cannot hold, in a database changed behind the program's
// back, is refused with the table, the column and what is wrong with it.
TEST_P(CClubSQLTest, AValueTheClubCannotHoldIsRefusedWithItsReason)
{
    SKIP_WITHOUT(m_oDatabase);
    const bool bServer = GetParam() == EBackend::POSTGRES;
    const struct
    {
        const char* pszWhat;
        bool bOnServer;   // false: the server itself keeps the value out
        std::vector<std::string> vStatements;
        const char* pszText;
    } aCases[] = {
        // SQLite keeps whatever a column is given; the server keeps a fixed
        // text to its length, and a note to the column's only when told.
        {"a surname of 200 letters",
         false,
         {"UPDATE \"Referees\" SET \"Surname\" = '" + std::string(200, 'x') + "'"},
         "Table \"Referees\", column \"Surname\": the text is 200 characters long; the column holds at most 25"},
        {"a note of 600 letters",
         true,
         {bServer ? "ALTER TABLE \"Referees\" ALTER COLUMN \"Notes\" TYPE TEXT" : "SELECT 1",
          "UPDATE \"Referees\" SET \"Notes\" = '" + std::string(600, 'y') + "'"},
         "Table \"Referees\", column \"Notes\": the text is 600 characters long; the column holds at most 512"},
        {"an infinite statistic",
         true,
         {std::string("UPDATE \"MemStats\" SET \"Value\" = ") + (bServer ? "'Infinity'" : "9e999")},
         "Table \"MemStats\", column \"Value\": the number is not finite (inf)"},
    };
    CTBKDB oDemo;
    CDemoClub(oDemo).Build();
    for (const auto& c : aCases)
    {
        if (bServer && !c.bOnServer)
            continue;
        SCOPED_TRACE(c.pszWhat);
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        CClubSQL::Export(oDemo, *pSource);
        for (const std::string& strStatement : c.vStatements)
            pSource->ExecDirect(strStatement.c_str());
        try
        {
            CClubSQL::Import(*pSource);
            ADD_FAILURE() << "the club was read";
        }
        catch (const CSQLException& e)
        {
            EXPECT_EQ(e.ErrorCode(), CSQLException::VALUE_ERROR);
            EXPECT_EQ(std::string(e.ErrorText()), c.pszText);
        }
    }
    EXPECT_EQ(CClubCheck(oDemo).Faults().Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, CClubSQLTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });

// ---- The command line ---------------------------------------------------------

// A message names a database without the password its address may carry.
TEST(ClubSQLShownTest, ATargetIsNamedWithoutItsPassword)
{
    const struct
    {
        const char* pszTarget;
        const char* pszShown;
    } aCases[] = {
        {"/srv/club.db", "/srv/club.db"},
        {"ann:secret@club.db", "ann:secret@club.db"},   // a file's name is its own
        {"postgresql:///club?host=/run/pg", "postgresql:///club?host=/run/pg"},
        {"postgresql://ann:secret@db.example:5433/club", "postgresql://ann@db.example:5433/club"},
        {"postgres://ann@db.example/club", "postgres://ann@db.example/club"},
        {"postgresql://db.example:5432/club?user=ann&password=secret&sslmode=require",
         "postgresql://db.example:5432/club?user=ann&sslmode=require"},
        {"postgresql:///club?password=secret", "postgresql:///club"},
        {"postgresql://ann:pw@host/club?password=x&password=y", "postgresql://ann@host/club"},
        {"postgresql://host/club?at=a@b", "postgresql://host/club?at=a@b"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszTarget);
        EXPECT_EQ(CClubSQL::Shown(c.pszTarget), c.pszShown);
    }
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

class CSQLCliTest : public testing::Test
{
protected:
    using CResult = CCliRun;

    CResult Run(const std::vector<const char*>& vArgs) { return RunCliHere(vArgs); }

    std::string File(const char* pszName) const { return m_oDatabase.Dir().File(pszName); }

    std::string DemoFile()
    {
        const std::string strPath = File("demo.tbk");
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the path.
        EXPECT_EQ(Run({"demo", strPath.c_str()}).nExit, CCli::EXIT_OK);
        return strPath;
    }

    CSQLTestDatabase m_oDatabase{EBackend::SQLITE};
};

TEST_F(CSQLCliTest, ExportThenImportGivesTheSameClubFile)
{
    const std::string strDemo = DemoFile();
    const std::string strBack = File("back.tbk");
    const CResult oExport = Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()});
    EXPECT_EQ(oExport.nExit, CCli::EXIT_OK) << oExport.strErr;
    EXPECT_EQ(oExport.strOut.rfind("exported: 25 members", 0), 0u) << oExport.strOut;
    const CResult oImport = Run({"import", m_oDatabase.Target().c_str(), strBack.c_str()});
    EXPECT_EQ(oImport.nExit, CCli::EXIT_OK) << oImport.strErr;
    // The files are compared byte for byte, so everything a club file stores has to survive the
    // way through the database.
    EXPECT_EQ(ReadAll(strBack), ReadAll(strDemo));
}

TEST_F(CSQLCliTest, ImportRefusesWhatItCannotUse)
{
    const std::string strDemo = DemoFile();
    const std::string strOut = File("out.tbk");
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    {
        // The unnamed streams close at the end of their statements, and the block closes the
        // database, so the program finds finished files.
        std::ofstream(File("junk.db")) << "not a database";
        std::ofstream(File("existing.tbk")) << "keep me";
        std::unique_ptr<CSQLSource> pEmpty = CClubSQL::Open(File("empty.db").c_str(), true);
        // The table has the right name but a single column, so looking for the table alone would
        // not be enough to refuse this database.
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
    // The first three sources cannot be opened as a database, the fourth opens but has the wrong
    // tables, and the last is a good club whose output file is in the way. The connection is
    // refused without a network: a host that begins with a slash is the directory of a local
    // socket, and this one does not exist.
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
    // Four of the cases share this output path, so one look after the loop covers them.
    std::ifstream oOut(strOut);
    EXPECT_FALSE(oOut.good()) << "no club file is written after a refusal";

    // The same source and file as in the last case: with --force the old text is replaced by the
    // full club.
    const CResult oForced = Run({"import", "--force", m_oDatabase.Target().c_str(), File("existing.tbk").c_str()});
    EXPECT_EQ(oForced.nExit, CCli::EXIT_OK) << oForced.strErr;
    EXPECT_EQ(ReadAll(File("existing.tbk")), ReadAll(strDemo));
}

TEST_F(CSQLCliTest, ImportNamesTheLengthOfATextTooLong)
{
    const std::string strDemo = DemoFile();
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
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
        // The transactions' table again with the club's columns but no key,
        // holding a thousand transactions of the demo's bank account.
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(m_oDatabase.Target().c_str(), false);
        CTBKDB oSchema;
        const CTable& rTrans = oSchema.m_oAcctTrans;
        std::string strColumns;
        for (int k = 0; k < rTrans.ColumnCount(); ++k)
            strColumns += std::string(k == 0 ? "" : ", ") + CSQLSource::QuoteName(rTrans.Column(k).Name()).c_str() +
                          " " + pSource->TypeName(rTrans.Column(k)).c_str();
        pSource->ExecDirect("DROP TABLE \"AcctTrans\"");
        pSource->ExecDirect(("CREATE TABLE \"AcctTrans\" (" + strColumns + ")").c_str());
        pSource->ExecDirect("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 1000) "
                            "INSERT INTO \"AcctTrans\" SELECT (k + 1) / 2, 2, '2026-08-29 00:00:00', 'Sub ' || k, "
                            "'', 500, 0, '' FROM n");
    }
    const std::string strOut = File("out.tbk");
    CReportCapture oCapture;   // a Debug build's engine reports each duplicate key as it reads it
    const CResult oResult = Run({"import", m_oDatabase.Target().c_str(), strOut.c_str()});
    EXPECT_EQ(oResult.nExit, CCli::EXIT_FAILED);
    std::vector<std::string> vLines;
    std::istringstream oLines(oResult.strErr);
    for (std::string strLine; std::getline(oLines, strLine);)
        vLines.push_back(strLine);
    ASSERT_EQ(vLines.size(), 24u) << oResult.strErr.substr(0, 2000);
    EXPECT_EQ(vLines[0], "pitchlore-cli: AcctTrans: the index of \"ID\" holds 500 rows, the table 1000");
    EXPECT_EQ(vLines[1], "pitchlore-cli: AcctTrans row 2: the index of \"ID\" does not lead to the row (1)");
    EXPECT_EQ(vLines[20], "pitchlore-cli: AcctTrans row 40: the index of \"ID\" does not lead to the row (20)");
    EXPECT_EQ(vLines[21], "pitchlore-cli: \xE2\x80\xA6 and 480 more like this");
    // The bank account's balance is no longer what its lines add up to.
    EXPECT_EQ(vLines[22], "pitchlore-cli: Accounts ID 2 \"Bank Current Account\": Balance 685.40 is not the sum of its "
                          "transactions, 5000.00");
    EXPECT_EQ(vLines[23], "pitchlore-cli: the club read is not sound; " + strOut + " was not written");
    EXPECT_FALSE(std::ifstream(strOut).good());
}

TEST_F(CSQLCliTest, AnUnsoundClubIsNotWritten)
{
    const std::string strDemo = DemoFile();
    ASSERT_EQ(Run({"export", strDemo.c_str(), m_oDatabase.Target().c_str()}).nExit, CCli::EXIT_OK);
    // One more on a single account breaks its agreement with the accounts' total, while tables and
    // types stay right. The unnamed source is closed before the import starts.
    CClubSQL::Open(m_oDatabase.Target().c_str(), false)
        ->ExecDirect("UPDATE \"Accounts\" SET \"Balance\" = \"Balance\" + 1 WHERE \"ID\" = 1");
    const std::string strOut = File("out.tbk");
    const CResult oResult = Run({"import", m_oDatabase.Target().c_str(), strOut.c_str()});
    // Not EXIT_SCHEMA: the database does hold a club, but its amounts disagree.
    EXPECT_EQ(oResult.nExit, CCli::EXIT_FAILED);
    EXPECT_NE(oResult.strErr.find("not sound"), std::string::npos) << oResult.strErr;
    // A file that cannot be opened for reading was never created, so the refusal came before any
    // writing.
    EXPECT_FALSE(std::ifstream(strOut).good());
}
}   // namespace
