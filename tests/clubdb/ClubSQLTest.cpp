// A whole club through SQLite and PostgreSQL: export, import, changes written
// back, a failed export, a value the club cannot hold, and a target named
// without its password.
#include "app/clubdb/ClubSQL.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "quire/Column.h"
#include "quire/ODBCException.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLParams.h"
#include "quire/SQLSource.h"
#include "sash/core/Date.h"
#include "support/BytesWritten.h"
#include "support/FailingSource.h"
#include "sash/core/Utf8.h"
#include "support/ReportCapture.h"
#include "support/SQLTestDatabase.h"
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

    // A fixture's date is a day: the first instant of the earliest a time
    // value reaches, the last day's midnight, and two ordinary days.
    const time_t aDates[] = {CClubDates::Midnight(CDate(1, 1, 1970)), CClubDates::Midnight(CDate::Latest()),
                             static_cast<time_t>(INT32_MIN), CClubDates::Midnight(CDate(2, 1, 1970))};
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

    // A team sheet's date is a moment: the limits of a time value.
    oData.AddTeamSheet({})[CTeamSels::DATE] = static_cast<time_t>(INT32_MAX);   // every place null, 4-4-2, no fixture
    CRow& rSheet = oData.AddTeamSheet({&rCid, &rAnn});                           // two places, the rest null
    rSheet[CTeamSels::DATE] = static_cast<time_t>(INT32_MIN);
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
    void (*pfnBuild)(CTBKDB&);
};

void BuildDemo(CTBKDB& rDB)
{
    CDemoClub(rDB).Build();
}

class CClubSQLTest : public testing::TestWithParam<EBackend>
{
protected:
    CClubSQLTest() : m_oDatabase(GetParam()) {}

    std::unique_ptr<CTBKDB> Reimported() const
    {
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        return CClubSQL::Import(*pSource);
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CClubSQLTest, ClubsComeBackAsTheyWent)
{
    SKIP_WITHOUT(m_oDatabase);
    for (const CBuild& oBuild : {CBuild{"demo", BuildDemo}, CBuild{"edge values", BuildEdgeClub}})
    {
        SCOPED_TRACE(oBuild.pszName);
        CTBKDB oDB;
        oBuild.pfnBuild(oDB);
        ExpectSound(oDB);
        const std::string strDump = DumpOf(oDB);
        {
            std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
            CClubSQL::Export(oDB, *pSource);   // the second build replaces the first
        }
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
    const std::string strFirst = DumpOf(oFirst);

    // A statement that fails part-way, as a full disk would.
    {
        CTBKDB oSecond;
        CDemoClub(oSecond).Build();
        CFailingSource oFailing(*pSource, 300);
        try
        {
            CClubSQL::Export(oSecond, oFailing);
            ADD_FAILURE() << "the export did not fail";
        }
        catch (const CODBCException& e)
        {
            EXPECT_STREQ(e.SQLState(), "53100");
            EXPECT_STREQ(e.ErrorText(), "the disk is full");
        }
        EXPECT_TRUE(oSecond.Modified()) << "a failed export leaves the club's changes counted";
        EXPECT_EQ(DumpOf(*CClubSQL::Import(*pSource)), strFirst);
    }
    // A row the database itself refuses: subscription lines of a member
    // removed without them break the database's foreign key.
    {
        CTBKDB oBroken;
        CDemoClub(oBroken).Build();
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
        CClubSQL::Import(*pSource);
        ADD_FAILURE() << "an empty database was read as a club";
    }
    catch (const CSQLException& e)
    {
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

}   // namespace
