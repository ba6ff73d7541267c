// The club's form in SQLite and PostgreSQL as a person querying it meets it:
// the TOTAL rows marked and left out of the views, money in pounds there,
// days as dates, the codes named in lookup tables; and an export of an older
// version (UTC times, no versions) still read, dates and all, also one of a
// club of file version 1.
#include "app/clubdb/ClubSchema.h"

#include "app/club/ClubDates.h"
#include "app/club/MemberCodes.h"
#include "app/club/TBKDB.h"
#include "app/club/TmpTrans.h"
#include "app/clubdb/ClubSQL.h"
#include "club/ClubTestData.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/Column.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "support/BytesWritten.h"
#include "support/SQLTestDatabase.h"
#include "support/ZoneScope.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The first column of each record of a query, as text (the query casts).
std::vector<std::string> Texts(CSQLSource& rSource, const std::string& strQuery)
{
    CQRDB oDB;
    const std::unique_ptr<CTable> pTable = oDB.CreateTable("Texts");
    pTable->AddColumn("Text", QRCT_VARSTR, 1000, CColumn::NULLABLE);
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery.c_str());
    pCursor->Column(0).m_nColumn = 0;
    pCursor->Column(0).m_eColType = QRCT_VARSTR;
    for (int n = 1; n < pCursor->ColumnCount(); ++n)
        pCursor->Column(n).m_nColumn = -1;
    std::vector<std::string> vTexts;
    while (pCursor->Fetch())
    {
        std::unique_ptr<CRow> pRow = pTable->CreateRow();
        pCursor->GetRow(*pRow);
        vTexts.push_back((*pRow)[0].IsNull() ? "(null)" : (*pRow)[0].GetString());
    }
    return vTexts;
}

std::string Text(CSQLSource& rSource, const std::string& strQuery)
{
    const std::vector<std::string> vTexts = Texts(rSource, strQuery);
    EXPECT_EQ(vTexts.size(), 1u) << strQuery;
    return vTexts.empty() ? "" : vTexts[0];
}

int SumOf(const CTable& rTable, int nColumn, bool bWithTotal)
{
    int nSum = 0;
    for (int n = 0; n < rTable.RowCount(); ++n)
        if (bWithTotal || rTable.Row(n)[0].GetInt() != 1)
            nSum += rTable.Row(n)[nColumn].GetInt();
    return nSum;
}

// Pitch hire of 45.50 paid out of the club's first account on Sunday
// 15 September 2024.
void AddTransaction(CTBKDB& rDB)
{
    std::unique_ptr<CRow> pRow = rDB.m_oAcctTrans.CreateRow();
    (*pRow)[CAcctTrans::ACCOUNT_ID] = rDB.m_oAccounts.Row(1)[CAccounts::ID].GetInt();
    (*pRow)[CAcctTrans::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(15, 9, 2024)));
    (*pRow)[CAcctTrans::DESCRIPTION] = "Pitch hire";
    (*pRow)[CAcctTrans::AMOUNT] = -4550;
    ASSERT_NE(rDB.m_oAcctTrans.InsertRow(std::move(pRow), true), nullptr);
    rDB.m_oAccounts.UpdateBalances(rDB.m_oAcctTrans);
}

class CClubSchemaTest : public testing::TestWithParam<EBackend>
{
protected:
    CClubSchemaTest() : m_oDatabase(GetParam()) {}

    void Export()
    {
        CDemoClub(m_oClub).Build();
        AddTransaction(m_oClub);
        m_pSource = m_oDatabase.Open();
        CClubSQL::Export(m_oClub, *m_pSource);
    }

    bool SQLite() const { return GetParam() == EBackend::SQLITE; }

    CSQLTestDatabase m_oDatabase;
    CTBKDB m_oClub;
    std::unique_ptr<CSQLSource> m_pSource;
};

// sum("Balance") over the accounts counts the TOTAL row too; the view in
// pounds leaves it out, so its sum is the truth.
TEST_P(CClubSchemaTest, TheTotalRowsAreMarkedAndTheViewsInPoundsLeaveThemOut)
{
    SKIP_WITHOUT(m_oDatabase);
    Export();
    CSQLSource& rSource = *m_pSource;
    const int nAccounts = SumOf(m_oClub.m_oAccounts, CAccounts::BALANCE, false);
    EXPECT_EQ(Text(rSource, "SELECT CAST(sum(\"Balance\") AS TEXT) FROM \"Accounts\""), std::to_string(2 * nAccounts));
    for (const char* pszTable : {"Accounts", "BalanceSheet"})
    {
        SCOPED_TRACE(pszTable);
        EXPECT_EQ(Text(rSource, std::string("SELECT CAST(\"ID\" AS TEXT) FROM \"") + pszTable + "\" WHERE \"IsTotal\""), "1");
        EXPECT_EQ(Text(rSource, std::string("SELECT CAST(count(*) AS TEXT) FROM \"") + pszTable + "InPounds\" WHERE \"ID\" = 1"),
                  "0");
    }
    const double dPounds = std::strtod(
        Text(rSource, "SELECT CAST(sum(\"Balance\") AS TEXT) FROM \"AccountsInPounds\"").c_str(), nullptr);
    EXPECT_DOUBLE_EQ(dPounds, nAccounts / 100.0);
    const int nItems = SumOf(m_oClub.m_oBalanceSheet, CBalSheet::CREDIT_TOTAL, false);
    EXPECT_DOUBLE_EQ(std::strtod(Text(rSource, "SELECT CAST(sum(\"CreditTotal\") AS TEXT) FROM \"BalanceSheetInPounds\"").c_str(),
                                 nullptr),
                     nItems / 100.0);
    // A line's fee of 2500 pence reads 25 pounds; on the server as NUMERIC(10,2).
    const int nFee = m_oClub.m_oSubs.Row(0)[CSubs::FEE].GetInt();
    const std::string strFee = Text(rSource, "SELECT CAST(\"Fee\" AS TEXT) FROM \"SubsInPounds\" LIMIT 1");
    EXPECT_DOUBLE_EQ(std::strtod(strFee.c_str(), nullptr), nFee / 100.0);
    EXPECT_DOUBLE_EQ(std::strtod(Text(rSource, "SELECT CAST(\"Amount\" AS TEXT) FROM \"AcctTransInPounds\" WHERE \"Description\" = 'Pitch hire'").c_str(), nullptr),
                     -45.5);
    if (!SQLite())
    {
        EXPECT_EQ(strFee.substr(strFee.size() - 3, 1), ".");   // two decimals
        EXPECT_EQ(Text(rSource, "SELECT CAST(numeric_precision AS TEXT) || ',' || CAST(numeric_scale AS TEXT) FROM "
                                "information_schema.columns WHERE table_name = 'MembersInPounds' AND column_name = "
                                "'Balance'"),
                  "10,2");
    }
}

TEST_P(CClubSchemaTest, TheCodesAreNamedInLookupTables)
{
    SKIP_WITHOUT(m_oDatabase);
    Export();
    CSQLSource& rSource = *m_pSource;
    const struct
    {
        const char* pszTable;
        int nCode;
        const char* pszName;
    } aCases[] = {{"Teams", 1, "1st Team"},   {"Positions", 1, "Goalkeeper"},  {"UnavailReasons", 1, "Injured"},
                  {"AccountTypes", 1, "Transactional"}, {"AmountTypes", 2, "From lines"},
                  {"Formations", 1, "5-3-2"}};
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszTable);
        EXPECT_EQ(Text(rSource, std::string("SELECT \"Name\" FROM \"") + rCase.pszTable + "\" WHERE \"Code\" = " +
                                    std::to_string(rCase.nCode)),
                  rCase.pszName);
    }
    // A member's usual position by name.
    const CRow& rMember = m_oClub.m_oMembers.Row(0);
    EXPECT_EQ(Text(rSource, "SELECT p.\"Name\" FROM \"Members\" m JOIN \"Positions\" p ON p.\"Code\" = m.\"UsualPosition\" "
                            "WHERE m.\"ID\" = " + std::to_string(rMember[CMembers::ID].GetInt())),
              CMemberCodes::Positions()[static_cast<size_t>(rMember[CMembers::USUAL_POSITION].GetInt())]);
}

// A day is a date wherever a column holds days; a moment keeps its time and
// zone: Python's sqlite3 module reads SQLite's dates as dates, and the
// server declares them so.
TEST_P(CClubSchemaTest, DaysAreDatesAndMomentsAreTimesWithTheirZone)
{
    SKIP_WITHOUT(m_oDatabase);
    const CZoneScope oZone("Europe/London");
    Export();
    CSQLSource& rSource = *m_pSource;
    if (!SQLite())
    {
        for (const auto& [pszTable, pszType] :
             {std::pair{"Fixtures", "date"}, {"BalanceSheet", "date"}, {"MemStats", "date"}, {"AcctTrans", "date"},
              {"TeamSels", "timestamp with time zone"}})
        {
            SCOPED_TRACE(pszTable);
            EXPECT_EQ(Text(rSource, std::string("SELECT data_type FROM information_schema.columns WHERE table_name = '") +
                                        pszTable + "' AND column_name = 'Date'"),
                      pszType);
        }
        return;
    }
    // The first fixture is on Sunday 1 September 2024; the first team sheet,
    // for the twelfth match on 17 November (Greenwich time again), meets at
    // 10:30 that morning.
    EXPECT_EQ(Text(rSource, "SELECT \"Date\" FROM \"Fixtures\" WHERE \"ID\" = 1"), "2024-09-01");
    EXPECT_EQ(Text(rSource, "SELECT \"Date\" FROM \"TeamSels\" WHERE \"ID\" = 1"), "2024-11-17 10:30:00+00:00");
    EXPECT_EQ(Text(rSource, "SELECT \"Date\" FROM \"AcctTrans\" WHERE \"Description\" = 'Pitch hire'"), "2024-09-15");
    const std::string strScript =
        "import sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1], detect_types=sqlite3.PARSE_DECLTYPES)\n"
        "for t in ('Fixtures', 'BalanceSheet', 'MemStats', 'AcctTrans', 'TeamSels'):\n"
        "    v = c.execute('SELECT \"Date\" FROM \"%s\" LIMIT 1' % t).fetchone()[0]\n"
        "    print(t, type(v).__name__, v)\n";
    const std::string strPy = m_oDatabase.Dir().File("read.py");
    std::FILE* pFile = std::fopen(strPy.c_str(), "w");
    ASSERT_NE(pFile, nullptr);
    std::fputs(strScript.c_str(), pFile);
    std::fclose(pFile);
    const std::string strOut = m_oDatabase.Dir().File("read.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + strPy + "' '" + m_oDatabase.Target() + "' >'" + strOut + "' 2>&1").c_str()), 0);
    std::FILE* pOut = std::fopen(strOut.c_str(), "r");
    ASSERT_NE(pOut, nullptr);
    std::string strText;
    for (int c; (c = std::fgetc(pOut)) != EOF;)
        strText += static_cast<char>(c);
    std::fclose(pOut);
    EXPECT_NE(strText.find("Fixtures date 2024-09-01"), std::string::npos) << strText;
    EXPECT_NE(strText.find("BalanceSheet date "), std::string::npos) << strText;
    EXPECT_NE(strText.find("MemStats date "), std::string::npos) << strText;
    EXPECT_NE(strText.find("AcctTrans date 2024-08-01"), std::string::npos) << strText;   // the bank's first line
    EXPECT_NE(strText.find("TeamSels str 2024-11-17 10:30:00+00:00"), std::string::npos) << strText;
}

// An export of the version before: no versions, no state, every date and
// time as UTC (texts without an offset in SQLite, timestamps with time zone
// on the server). It is still read, as a copy, to the same club in every
// zone, and it says it is an older form.
TEST_P(CClubSchemaTest, AnExportOfTheVersionBeforeIsStillRead)
{
    SKIP_WITHOUT(m_oDatabase);
    for (const char* pszZone : {"Europe/London", "America/New_York"})
    {
        SCOPED_TRACE(pszZone);
        const CZoneScope oZone(pszZone);
        CTBKDB oClub;
        CDemoClub(oClub).Build();
        AddTransaction(oClub);
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        CClubSQL::Export(oClub, *pSource);
        // Back to the older form, as the version before wrote it.
        for (const char* pszTable : {"ClubState", "DeletedRows"})
            pSource->ExecDirect((std::string("DROP TABLE \"") + pszTable + "\"").c_str());
        const struct
        {
            const char* pszTable;
            bool bDay;
        } aDates[] = {{"Fixtures", true}, {"BalanceSheet", true}, {"TeamSels", false},
                      {"MemStats", true}, {"FixStats", true},     {"OppStats", true},  {"RefStats", true},
                      {"AcctTrans", true}};
        if (!SQLite())
        {
            // The views were never there.
            pSource->ExecDirect("DROP VIEW \"BalanceSheetInPounds\"");
            pSource->ExecDirect("DROP VIEW \"AcctTransInPounds\"");
        }
        for (const auto& rDate : aDates)
        {
            const std::string strTable = std::string("\"") + rDate.pszTable + "\"";
            if (SQLite())
                pSource->ExecDirect(("UPDATE " + strTable + " SET \"Date\" = strftime('%Y-%m-%d %H:%M:%S', \"Date\"" +
                                     (rDate.bDay ? ", 'utc')" : ")"))
                                        .c_str());
            else if (rDate.bDay)
                pSource->ExecDirect(("ALTER TABLE " + strTable +
                                     " ALTER COLUMN \"Date\" TYPE timestamp with time zone USING \"Date\"::timestamp AT "
                                     "TIME ZONE '" + pszZone + "'")
                                        .c_str());
        }
        if (SQLite())
        {
            EXPECT_EQ(Text(*pSource, "SELECT \"Date\" FROM \"MemStats\" LIMIT 1").size(), 19u);   // "YYYY-MM-DD HH:MM:SS"
        }

        std::unique_ptr<CSQLSource> pReader = m_oDatabase.Open();
        pReader->BeginRead();
        EXPECT_EQ(CClubSchema::Check(CTBKDB(), *pReader), CClubSchema::EForm::OLDER);
        pReader->Commit();
        const std::unique_ptr<CTBKDB> pBack = CClubSQL::Import(*pReader);
        EXPECT_EQ(DumpOf(*pBack), DumpOf(oClub));
        ExpectSound(*pBack);
    }
}

// An export of a club of file version 1: the team sheets without their
// formation and fixture, the transactions' table with its identity alone.
// It is read as a copy, the columns it lacks given their new-row values, and
// saved to a database again it is in the shared form, whole.
TEST_P(CClubSchemaTest, AnExportOfAVersion1ClubIsStillRead)
{
    SKIP_WITHOUT(m_oDatabase);
    CTBKDB oClub;
    CDemoClub(oClub).Build();
    // Version 1 kept no transactions: the bank account was a fixed one.
    CRow& rBank = oClub.m_oAccounts.Row(1);
    rBank[CAccounts::TYPE] = static_cast<int>(CAccounts::FIXED);
    CClubEditor(oClub).SaveAccount(rBank, CTmpTrans(oClub));
    ASSERT_EQ(oClub.m_oAcctTrans.RowCount(), 0);
    oClub.m_oTeamSels.Row(0)[CTeamSels::FORMATION] = static_cast<int>(CTeamSels::FORMATION_532);
    oClub.m_oTeamSels.Row(0)[CTeamSels::FIXTURE_ID] = oClub.m_oFixtures.Row(0)[CFixtures::ID].GetInt();
    {
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        CClubSQL::Export(oClub, *pSource);
        for (const char* pszTable : {"ClubState", "DeletedRows"})
            pSource->ExecDirect((std::string("DROP TABLE \"") + pszTable + "\"").c_str());
        pSource->ExecDirect("DROP VIEW \"AcctTransInPounds\"");
        CTBKDB oVersion1;
        CClubSchema::ReadColumnsOf(oVersion1, CClubSchema::EForm::VERSION_1);
        for (const char* pszTable : {"TeamSels", "AcctTrans"})
        {
            const CTable& rTable = oVersion1.Table(oVersion1.FindTable(pszTable));
            ASSERT_LT(rTable.SQLColumns(), rTable.ColumnCount()) << pszTable;
            std::string strColumns, strDeclared;
            for (int k = 0; k < rTable.SQLColumns(); ++k)
            {
                const std::string strColumn = CSQLSource::QuoteName(rTable.Column(k).Name()).c_str();
                strColumns += (k == 0 ? "" : ", ") + strColumn;
                strDeclared += (k == 0 ? "" : ", ") + strColumn + " " + pSource->TypeName(rTable.Column(k)).c_str();
            }
            const std::string strName = std::string("\"") + pszTable + "\"";
            pSource->ExecDirect(("CREATE TABLE \"Old\" (" + strDeclared + ")").c_str());
            pSource->ExecDirect(("INSERT INTO \"Old\" SELECT " + strColumns + " FROM " + strName).c_str());
            pSource->ExecDirect(("DROP TABLE " + strName).c_str());
            pSource->ExecDirect(("ALTER TABLE \"Old\" RENAME TO " + strName).c_str());
        }
    }
    std::unique_ptr<CSQLSource> pReader = m_oDatabase.Open();
    pReader->BeginRead();
    EXPECT_EQ(CClubSchema::Check(CTBKDB(), *pReader), CClubSchema::EForm::VERSION_1);
    pReader->Commit();
    const std::unique_ptr<CTBKDB> pBack = CClubSQL::Import(*pReader);
    // What version 1 did not hold: every sheet in 4-4-2, for no fixture.
    for (int n = 0; n < oClub.m_oTeamSels.RowCount(); ++n)
    {
        oClub.m_oTeamSels.Row(n)[CTeamSels::FORMATION] = static_cast<int>(CTeamSels::FORMATION_442);
        oClub.m_oTeamSels.Row(n)[CTeamSels::FIXTURE_ID] = null;
    }
    EXPECT_EQ(DumpOf(*pBack), DumpOf(oClub));
    ExpectSound(*pBack);

    const std::unique_ptr<CSQLSource> pAgain = m_oDatabase.Open();
    CClubSQL::Export(*pBack, *pAgain);
    pAgain->BeginRead();
    EXPECT_EQ(CClubSchema::Check(CTBKDB(), *pAgain), CClubSchema::EForm::SHARED);
    pAgain->Commit();
}

INSTANTIATE_TEST_SUITE_P(Databases, CClubSchemaTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
