// The club's lists as spreadsheets: what each list's sheet holds, the CSV
// and .xlsx files of every list read back (the .xlsx by openpyxl, and by
// LibreOffice where it is installed), and a full members export brought back
// into an empty club.
#include "app/club/ListSheet.h"

#include "app/club/ClubCheck.h"
#include "app/club/CsvImport.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "sash/core/Collation.h"
#include "sash/core/FileBytes.h"
#include "sash/core/LocalCalendar.h"
#include "sash/xlsx/SheetFile.h"
#include "support/CsvFileReader.h"
#include "support/TempDir.h"
#include "support/XlsxReader.h"
#include "support/ZoneScope.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
using Kind = CListSheet::Kind;
using Texts = std::vector<std::string>;

// Each list's titles, as a spreadsheet shows them at the top.
const std::pair<Kind, Texts> s_aTitles[] = {
    {Kind::MEMBERS, {"Name", "Phone #1", "Phone #2", "Registered?", "Senior?", "Available?", "Balance"}},
    {Kind::MEMBERS_FULL,
     {"Forename", "Surname", "Phone #1", "Phone #2", "E-mail", "Address", "Registered", "Senior", "Usual Team",
      "Usual Position", "Available", "Reason", "Notes", "Balance"}},
    {Kind::FIXTURES, {"Date", "Type", "Home Team", "Result", "Away Team", "Referee", "Team Sheet"}},
    {Kind::BALANCE_SHEET, {"Item", "Date", "Credit", "Debit", "Balance"}},
    {Kind::ACCOUNTS, {"Name", "Balance"}},
    {Kind::TEAM_SHEETS, {"Date", "Opponents", "Players"}},
    {Kind::OPPONENTS, {"Name", "Ground", "Secretary", "Phone #1", "Phone #2"}},
    {Kind::REFEREES, {"Name", "Phone #1", "Phone #2"}},
};

// Pounds as the test works them out: "-16.00".
std::string Pounds(int nPence)
{
    // The sign is written apart from the digits because whole pounds lose it: -50 / 100 is 0, so
    // without the "-" a debt of 50 pence would read "0.50" instead of "-0.50".
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%s%d.%02d", nPence < 0 ? "-" : "", std::abs(nPence) / 100, std::abs(nPence) % 100);
    return sz;
}

// A date column's day as yyyy-mm-dd.
std::string IsoDay(const CRow& rRow, int nColumn)
{
    // The day is worked out in local time, so it holds only while the fixture's zone is in force;
    // just after midnight in British Summer Time, UTC would give the day before.
    int nDay = 0, nMonth = 0, nYear = 0;
    CLocalCalendar::ToDate(static_cast<int32_t>(rRow[nColumn].GetTimeT())).Get(nDay, nMonth, nYear);
    char sz[16];
    std::snprintf(sz, sizeof(sz), "%04d-%02d-%02d", nYear, nMonth, nDay);
    return sz;
}

// A money cell of the workbook holds the pounds of the pence, as a number.
void ExpectPounds(const XlsxCell& rCell, int nPence)
{
    // The type is checked before the value, because a text cell holding "-16.00" would pass the
    // comparison of numbers too. Comparing as doubles lets the file write -1600 pence as -16 or
    // -16.00 alike.
    EXPECT_EQ(rCell.cType, 'n');
    EXPECT_EQ(rCell.strFormat, "\xC2\xA3#,##0.00");
    EXPECT_DOUBLE_EQ(std::strtod(rCell.strValue.c_str(), nullptr), nPence / 100.0) << rCell.strValue;
}

// Each test builds a demo club of its own, so a test may add members or team sheets without
// upsetting the counts and rows another test expects. Files go into a temporary directory that
// belongs to the same test.
class ListSheetTest : public testing::Test
{
protected:
    void SetUp() override { CDemoClub(m_oDB).Build(); }

    // The members list's row of the member, by forename and surname.
    const CRow& Member(const char* pszForename, const char* pszSurname) const
    {
        // A plain search that returns the first row with both names. The names are made into
        // std::string so that their characters are compared.
        for (int n = 0; n < m_oDB.m_oMembers.RowCount(); ++n)
        {
            const CRow& rRow = m_oDB.m_oMembers.Row(n);
            if (std::string(rRow[CMembers::FORENAME].GetString()) == pszForename &&
                std::string(rRow[CMembers::SURNAME].GetString()) == pszSurname)
                return rRow;
        }
        // ADD_FAILURE marks the test failed but does not leave the function, so a row must still
        // be returned. The first row serves only to give the caller a valid reference.
        ADD_FAILURE() << "no member " << pszForename << " " << pszSurname;
        return m_oDB.m_oMembers.Row(0);
    }

    std::string Written(Kind eKind, const char* pszExtension) const
    {
        // The list's name becomes the file's name and the extension decides the format: ".csv" or
        // ".xlsx" is read back from the path by FormatOf. Writing the same list twice in one test
        // uses the same path.
        const std::string strPath = m_oDir.File(std::string(CListSheet::KindName(eKind)) + pszExtension);
        CSheetFile::Write(strPath.c_str(), CSheetFile::FormatOf(strPath.c_str()), CListSheet::Make(m_oDB, eKind));
        return strPath;
    }

    // Declared first, so it is constructed before the database and destroyed after it: the club is
    // built, written and read under one zone wherever the tests run.
    const CZoneScope m_oZone{"Europe/London"};
    CTBKDB m_oDB;
    CTempDir m_oDir;
};
}   // namespace

TEST_F(ListSheetTest, EveryListHasItsTitlesAndKindsOfCell)
{
    // A list added to Kinds() but not to s_aTitles fails here, rather than going untested by the
    // loops over the titles.
    ASSERT_EQ(CListSheet::Kinds().size(), std::size(s_aTitles));
    for (const auto& [eKind, vTitles] : s_aTitles)
    {
        SCOPED_TRACE(CListSheet::KindName(eKind));
        Kind eParsed = Kind::MEMBERS;
        ASSERT_TRUE(CListSheet::ParseKind(CListSheet::KindName(eKind), eParsed));
        EXPECT_EQ(eParsed, eKind);
        const CSheet oSheet = CListSheet::Make(m_oDB, eKind);
        Texts vSheetTitles;
        for (const CSheet::Column& rColumn : oSheet.Columns())
            vSheetTitles.push_back(rColumn.strTitle);
        EXPECT_EQ(vSheetTitles, vTitles);
        // Every row of the table is in the sheet: its TOTAL row as the total.
        const CTable& rTable = CListSheet::TableOf(m_oDB, eKind);
        // These two tables keep their TOTAL as a row of their own, which RowCount() counts and the
        // sheet holds apart. Three rows in the accounts table are two rows in the sheet and a
        // total: 2 + 1 = 3.
        const bool bTotal = eKind == Kind::BALANCE_SHEET || eKind == Kind::ACCOUNTS;
        EXPECT_EQ(oSheet.Rows().size() + (bTotal ? 1 : 0), static_cast<size_t>(rTable.RowCount()));
        EXPECT_EQ(oSheet.Total().has_value(), bTotal);
        // Without a row in each list, the checks on cells in the other tests would pass having
        // looked at nothing.
        EXPECT_GT(oSheet.Rows().size(), 0u);
    }
    // A name that is no list's and a null pointer are both refused by the return value, without a
    // failure of any other kind.
    Kind eKind = Kind::MEMBERS;
    EXPECT_FALSE(CListSheet::ParseKind("players", eKind));
    EXPECT_FALSE(CListSheet::ParseKind(nullptr, eKind));
}

TEST_F(ListSheetTest, RowsComeInTheListsOwnOrderOrTheOrderGiven)
{
    // Members by surname as people read names.
    const CSheet oMembers = CListSheet::Make(m_oDB, Kind::MEMBERS_FULL);
    // Neighbours are compared, so the loop starts at the second row. Column 1 of the full list is
    // the surname, and 0 is allowed because members may share one.
    for (size_t n = 1; n < oMembers.Rows().size(); ++n)
    {
        const std::string strBefore = std::get<std::string>(oMembers.Rows()[n - 1][1]);
        const std::string strAfter = std::get<std::string>(oMembers.Rows()[n][1]);
        EXPECT_LE(CCollation::Compare(strBefore.c_str(), strAfter.c_str()), 0) << strBefore << " " << strAfter;
    }
    const CSheet oFixtures = CListSheet::Make(m_oDB, Kind::FIXTURES);
    // Two fixtures may fall on the same day, hence "not later than" and not "earlier than".
    for (size_t n = 1; n < oFixtures.Rows().size(); ++n)
        EXPECT_LE(std::get<CDate>(oFixtures.Rows()[n - 1][0]), std::get<CDate>(oFixtures.Rows()[n][0]));
    // The TOTAL row given first is still the total, the others as given.
    const CTable& rAccounts = m_oDB.m_oAccounts;
    // TOTAL and two accounts: the rows fetched by number below depend on it.
    ASSERT_EQ(rAccounts.RowCount(), 3);
    // The accounts are given in the reverse of their table order, so a Make that sorted them
    // again, or took them from the table, would be found out.
    const CRow* apRows[] = {m_oDB.m_oAccounts.TotalRow(), &rAccounts.Row(2), &rAccounts.Row(1)};
    ASSERT_TRUE(CAccounts::IsTotalRow(*apRows[0]));
    const CSheet oAccounts = CListSheet::Make(Kind::ACCOUNTS, apRows);
    ASSERT_EQ(oAccounts.Rows().size(), 2u);
    EXPECT_EQ(std::get<std::string>(oAccounts.Rows()[0][0]), rAccounts.Row(2)[CAccounts::NAME].GetString());
    EXPECT_EQ(std::get<std::string>(oAccounts.Rows()[1][0]), rAccounts.Row(1)[CAccounts::NAME].GetString());
    EXPECT_EQ(std::get<std::string>((*oAccounts.Total())[0]), "TOTAL");
}

TEST_F(ListSheetTest, CellsAreShownAsTheListShowsThem)
{
    const CRow& rTom = Member("Tom", "Ashworth");
    EXPECT_EQ(std::string(CListSheet::ShownText(Kind::MEMBERS, 0, rTom)), "Ashworth, Tom");
    EXPECT_EQ(std::string(CListSheet::ShownText(Kind::MEMBERS, 6, rTom)), Pounds(rTom[CMembers::BALANCE].GetInt()));
    const CRow& rFixture = m_oDB.m_oFixtures.Row(0);
    // The expected dd/mm/yy is cut from the ISO day: "2025-09-07" gives "07" from position 8, "09"
    // from 5 and "25" from 2.
    const std::string strIso = IsoDay(rFixture, CFixtures::DATE);
    EXPECT_EQ(std::string(CListSheet::ShownText(Kind::FIXTURES, 0, rFixture)),
              strIso.substr(8, 2) + "/" + strIso.substr(5, 2) + "/" + strIso.substr(2, 2));
}

// A fixture is ticked while a team sheet is for it.
TEST_F(ListSheetTest, AFixtureWithATeamSheetIsTicked)
{
    // Row 1 and not row 0, so that a tick put on the first fixture by default would show. The same
    // index is set in strOne below.
    const CRow& rFixture = m_oDB.m_oFixtures.Row(1);
    // One character for each fixture, read afresh at every call: a tick on the wrong row shows up
    // as well as a missing one.
    const auto fnTicks = [this] {
        std::string strTicks;
        for (int n = 0; n < m_oDB.m_oFixtures.RowCount(); ++n)
            strTicks += CListSheet::ShownText(Kind::FIXTURES, 6, m_oDB.m_oFixtures.Row(n)) == "✓" ? '1' : '0';
        return strTicks;
    };
    // No fixture starts ticked, though the demo club has team sheets: a sheet counts for a fixture
    // only through its FIXTURE_ID.
    const std::string strNone(static_cast<size_t>(m_oDB.m_oFixtures.RowCount()), '0');
    EXPECT_EQ(fnTicks(), strNone);
    std::unique_ptr<CRow> pSheet = m_oDB.m_oTeamSels.CreateRow();
    (*pSheet)[CTeamSels::FIXTURE_ID] = rFixture[CFixtures::ID].GetInt();
    // The table takes over the row, and the pointer returned is the way to change it afterwards.
    CRow* pInserted = m_oDB.m_oTeamSels.InsertRow(std::move(pSheet), true);
    ASSERT_NE(pInserted, nullptr);
    std::string strOne = strNone;
    strOne[1] = '1';
    EXPECT_EQ(fnTicks(), strOne);
    // The cell that goes into a file carries the same tick as the text shown in the list.
    EXPECT_EQ(std::get<std::string>(CListSheet::CellOf(Kind::FIXTURES, 6, rFixture)), "✓");
    (*pInserted)[CTeamSels::FIXTURE_ID] = null;
    // Clearing the sheet's FIXTURE_ID is enough to remove the tick; nothing on the fixture had to
    // be changed or refreshed.
    EXPECT_EQ(fnTicks(), strNone);
    EXPECT_EQ(CClubCheck(m_oDB).Faults().Size(), 0);
}

TEST_F(ListSheetTest, EveryListGoesOutAsCsvThatReadsBackWithoutItsTotal)
{
    for (const auto& [eKind, vTitles] : s_aTitles)
    {
        SCOPED_TRACE(CListSheet::KindName(eKind));
        const std::vector<Texts> vRecords = CCsvFileReader::Records(Written(eKind, ".csv"));
        ASSERT_FALSE(vRecords.empty());
        EXPECT_EQ(vRecords[0], vTitles);
        const CTable& rTable = CListSheet::TableOf(m_oDB, eKind);
        const bool bTotal = eKind == Kind::BALANCE_SHEET || eKind == Kind::ACCOUNTS;
        // The title record stands in for the TOTAL row that is left out, so the two lists with a
        // total have as many records as table rows; the others have one more.
        EXPECT_EQ(vRecords.size(), static_cast<size_t>(rTable.RowCount()) + (bTotal ? 0 : 1));
        for (const Texts& vRecord : vRecords)
            EXPECT_NE(vRecord.at(0), "TOTAL");
    }
    // The phones keep their zeros, money is pounds, dates are yyyy-mm-dd.
    const std::vector<Texts> vMembers = CCsvFileReader::Records(Written(Kind::MEMBERS, ".csv"));
    const CRow& rTom = Member("Tom", "Ashworth");
    const Texts vTom = {"Ashworth, Tom",
                        rTom[CMembers::STD_PHONE].GetString(),
                        rTom[CMembers::ALT_PHONE].GetString(),
                        "Yes",
                        rTom[CMembers::IS_SENIOR].GetBool() ? "Yes" : "No",
                        "Yes",
                        Pounds(rTom[CMembers::BALANCE].GetInt())};
    // Record 0 is the titles, so Tom must be the first member by surname. The "Yes" texts written
    // out above rely on the demo club having him registered and available.
    EXPECT_EQ(vMembers.at(1), vTom);
    // Guards the comparison above: a number without a leading zero could not show that zeros are
    // kept.
    EXPECT_EQ(vTom[1].front(), '0');
    const std::vector<Texts> vFixtures = CCsvFileReader::Records(Written(Kind::FIXTURES, ".csv"));
    EXPECT_EQ(vFixtures.at(1).at(0), IsoDay(m_oDB.m_oFixtures.Row(0), CFixtures::DATE));
}

TEST_F(ListSheetTest, EveryListGoesOutAsAWorkbookOfTypedCells)
{
    // Missing() gives the reason the workbook reader cannot run, or an empty text when it can. The
    // test is then skipped, not failed.
    const std::string strMissing = CXlsxReader::Missing();
    if (!strMissing.empty())
        GTEST_SKIP() << strMissing;
    for (const auto& [eKind, vTitles] : s_aTitles)
    {
        SCOPED_TRACE(CListSheet::KindName(eKind));
        std::string strError;
        const std::vector<XlsxSheet> vRead = CXlsxReader::Read(Written(eKind, ".xlsx"), &strError);
        ASSERT_EQ(vRead.size(), 1u) << strError;
        const XlsxSheet& r = vRead[0];
        EXPECT_EQ(r.strName, CListSheet::Title(eKind));
        // Freezing at A2 keeps the row above it, the titles, in view while the list scrolls.
        EXPECT_EQ(r.strFreeze, "A2");
        const CSheet oSheet = CListSheet::Make(m_oDB, eKind);
        const int nRows = static_cast<int>(oSheet.Rows().size());
        // A total adds two rows, an empty one and its own: two accounts make 1 + 2 + 2 = 5.
        EXPECT_EQ(static_cast<int>(r.vRows.size()), 1 + nRows + (oSheet.Total() ? 2 : 0));
        for (int nColumn = 1; nColumn <= static_cast<int>(vTitles.size()); ++nColumn)
        {
            SCOPED_TRACE(vTitles[nColumn - 1]);
            EXPECT_EQ(r.At(1, nColumn).strValue, vTitles[nColumn - 1]);
            EXPECT_TRUE(r.At(1, nColumn).bBold);
            // Workbook cells are counted from 1 and the list's columns from 0, hence the - 1 here
            // and in the titles.
            const CSheet::Kind eCellKind = CListSheet::ColumnKind(eKind, nColumn - 1);
            // Stops at the last row of data; the TOTAL row further down is bold and would fail the
            // check below.
            for (int nRow = 2; nRow <= nRows + 1; ++nRow)
            {
                const XlsxCell& rCell = r.At(nRow, nColumn);
                // An empty cell has no content whose type could be checked, such as the second
                // phone of a member who has only one.
                if (rCell.strValue.empty())
                    continue;
                EXPECT_FALSE(rCell.bBold);
                switch (eCellKind)
                {
                case CSheet::Kind::TEXT:
                    EXPECT_EQ(rCell.cType, 's') << rCell.strValue;
                    break;
                case CSheet::Kind::MONEY:
                    EXPECT_EQ(rCell.cType, 'n');
                    EXPECT_EQ(rCell.strFormat, "\xC2\xA3#,##0.00");
                    break;
                case CSheet::Kind::DATE:
                    EXPECT_EQ(rCell.cType, 'd');
                    EXPECT_EQ(rCell.strFormat, "dd/mm/yyyy");
                    break;
                case CSheet::Kind::NUMBER:
                    EXPECT_EQ(rCell.cType, 'n');
                    break;
                }
            }
        }
    }
}

TEST_F(ListSheetTest, TheWorkbooksKeepPhonesMoneyAndTheTotalAsTheClubHasThem)
{
    const std::string strMissing = CXlsxReader::Missing();
    if (!strMissing.empty())
        GTEST_SKIP() << strMissing;
    // Names that a spreadsheet would take for formulas. The list shows the surname first, so the
    // cell to look for begins with "@SUM(A1)".
    CClubTestData(m_oDB).AddMember("=HYPERLINK(\"x\",\"y\")", "@SUM(A1)");
    const std::vector<XlsxSheet> vMembers = CXlsxReader::Read(Written(Kind::MEMBERS, ".xlsx"));
    ASSERT_EQ(vMembers.size(), 1u);
    const CRow& rTom = Member("Tom", "Ashworth");
    const XlsxSheet& rSheet = vMembers[0];
    // 0 means not found, as rows are counted from 1 and the first holds the titles.
    int nTom = 0, nFormula = 0;
    for (int nRow = 2; nRow <= static_cast<int>(rSheet.vRows.size()); ++nRow)
    {
        nTom = rSheet.At(nRow, 1).strValue == "Ashworth, Tom" ? nRow : nTom;
        nFormula = rSheet.At(nRow, 1).strValue == "@SUM(A1), =HYPERLINK(\"x\",\"y\")" ? nRow : nFormula;
    }
    ASSERT_NE(nTom, 0);
    ASSERT_NE(nFormula, 0);
    EXPECT_EQ(rSheet.At(nFormula, 1).cType, 's');
    EXPECT_EQ(rSheet.At(nTom, 2).strValue, rTom[CMembers::STD_PHONE].GetString());
    EXPECT_EQ(rSheet.At(nTom, 2).cType, 's');
    // A balance of nothing would hide a wrong sign or a factor of 100.
    ASSERT_NE(rTom[CMembers::BALANCE].GetInt(), 0);
    ExpectPounds(rSheet.At(nTom, 7), rTom[CMembers::BALANCE].GetInt());

    // The balance sheet's TOTAL row: last, bold, below an empty row.
    const std::vector<XlsxSheet> vBalance = CXlsxReader::Read(Written(Kind::BALANCE_SHEET, ".xlsx"));
    ASSERT_EQ(vBalance.size(), 1u);
    const XlsxSheet& rBalance = vBalance[0];
    const int nLast = static_cast<int>(rBalance.vRows.size());
    const CRow& rTotal = *m_oDB.m_oBalanceSheet.TotalRow();
    EXPECT_EQ(rBalance.At(nLast, 1).strValue, "TOTAL");
    ExpectPounds(rBalance.At(nLast, 5), rTotal[CBalSheet::BALANCE].GetInt());
    for (int nColumn = 1; nColumn <= 5; ++nColumn)
    {
        EXPECT_TRUE(rBalance.At(nLast, nColumn).bBold) << nColumn;
        EXPECT_EQ(rBalance.At(nLast - 1, nColumn).strValue, "") << nColumn;
    }
    // The filter covers the titles and the items but stops short of the empty row and the TOTAL,
    // so sorting or filtering leaves the total in place. With three items the TOTAL is in row 6
    // and the filter is A1:E4.
    EXPECT_EQ(rBalance.strFilter, "A1:E" + std::to_string(nLast - 2));
    EXPECT_EQ(rBalance.At(nLast, 2).strValue, "");   // the total has no date
}

// What LibreOffice Calc makes of the members workbook: converted to CSV with
// the cells' contents rather than their shown texts, phones are the texts
// they were and balances plain numbers, and a name like a formula is text.
TEST_F(ListSheetTest, TheMembersWorkbookOpensInLibreOffice)
{
    if (std::system("command -v libreoffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed (libreoffice is not on the PATH)";
    // Without a forename the shown name is the surname alone, with no comma, so the cell's whole
    // text is "=2+3"; taken as a formula it would come back as 5.
    CRow& rFormula = CClubTestData(m_oDB).AddMember("", "=2+3");
    // In a workbook's XML, _x0041_ is the escape for the letter A. Unless the writer escapes the
    // underscore, the phone would be read back as "A".
    rFormula[CMembers::STD_PHONE] = "_x0041_";
    const std::string strBook = Written(Kind::MEMBERS, ".xlsx");
    // HOME points into the temporary directory so that LibreOffice keeps its profile there and
    // leaves the user's own alone. The timeout ends a conversion that hangs, and its exit status
    // then fails the assertion below.
    const std::string strCommand =
        "cd '" + m_oDir.Path() + "' && HOME='" + m_oDir.Path() +
        "' timeout 120 libreoffice --headless --norestore "
        "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false' --outdir out '" +
        strBook + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
    // The converted file takes its name from the workbook, so this path depends on the members
    // list being named "members".
    const std::vector<Texts> vRecords = CCsvFileReader::Records(m_oDir.File("out/members.csv"));
    ASSERT_GT(vRecords.size(), 1u);
    const CRow& rTom = Member("Tom", "Ashworth");
    const int nPence = rTom[CMembers::BALANCE].GetInt();
    char szPounds[32];
    // %g drops trailing zeros, as a plain number in the CSV does: -1600 pence is "-16" and 1250 is
    // "12.5". It keeps six significant digits, enough for pounds and pence below 10,000.
    std::snprintf(szPounds, sizeof(szPounds), "%g", nPence / 100.0);
    // The checks in the loop run only for rows that are found; these flags make a missing row a
    // failure.
    bool bTom = false, bFormula = false;
    for (const Texts& vRecord : vRecords)
    {
        if (vRecord.at(0) == "Ashworth, Tom")
        {
            bTom = true;
            EXPECT_EQ(vRecord.at(1), rTom[CMembers::STD_PHONE].GetString());
            EXPECT_EQ(vRecord.at(6), szPounds);
        }
        if (vRecord.at(0) == "=2+3")
        {
            bFormula = true;
            EXPECT_EQ(vRecord.at(1), "_x0041_");
        }
    }
    EXPECT_TRUE(bTom);
    EXPECT_TRUE(bFormula);
}

// Every field of every member goes out in the full list and comes back into
// an empty club as it was, the program's own texts that look like formulas
// among them; only the balances stay behind, which the balance sheet makes.
TEST_F(ListSheetTest, AFullMembersExportImportsIntoAnEmptyClubWhole)
{
    // The fields of this member begin with the characters that start a formula (=, -, + and @),
    // and the address adds an apostrophe, a line break, a comma and quotes, which a CSV field must
    // quote or double to survive.
    CRow& rOdd = CClubTestData(m_oDB).AddMember("=Kit", "-Man");
    rOdd[CMembers::STD_PHONE] = "+44 7700 900123";
    rOdd[CMembers::ALT_PHONE] = "-";
    rOdd[CMembers::EMAIL_ADDR] = "@home";
    rOdd[CMembers::POSTAL_ADDR] = "'=1\r\n2, \"The\" Lane";
    rOdd[CMembers::IS_AVAILABLE] = false;
    rOdd[CMembers::UNAVAIL_REASON] = 1;
    rOdd[CMembers::NOTES] = "£5 owed;\r\n@later";
    CRow& rAway = CClubTestData(m_oDB).AddMember("Al", "Way");
    rAway[CMembers::IS_AVAILABLE] = false;
    // Reason 0 beside the other member's 1: a first reason must not come back as no reason at all.
    rAway[CMembers::UNAVAIL_REASON] = 0;
    // Checked before the export, so that a fault found in the new club at the end comes from the
    // import and not from the members added here.
    ExpectSound(m_oDB);

    const std::string strPath = Written(Kind::MEMBERS_FULL, ".csv");
    CTBKDB oEmpty;
    CCsvImport oImport(oEmpty, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(CFileBytes::Read(strPath.c_str()))) << oImport.Error();
    EXPECT_TRUE(oImport.Refusals().empty()) << oImport.Report(0);
    // Each heading the export writes must be one the import knows, Balance among them, even though
    // its figures are not compared below.
    for (const CCsvImport::Match& rMatch : oImport.Columns())
        EXPECT_FALSE(rMatch.bUnknown) << rMatch.strHeader;
    EXPECT_EQ(oImport.Apply(), m_oDB.m_oMembers.RowCount());
    ASSERT_EQ(oEmpty.m_oMembers.RowCount(), m_oDB.m_oMembers.RowCount());

    const CTable& rFrom = m_oDB.m_oMembers;
    for (int n = 0; n < rFrom.RowCount(); ++n)
    {
        const CRow& rMember = rFrom.Row(n);
        SCOPED_TRACE(std::string(rMember[CMembers::FORENAME].GetString()) + " " +
                     rMember[CMembers::SURNAME].GetString());
        const CRow* pBack = nullptr;
        // Members are matched by both names, since the new club may number and order them
        // differently. It relies on no two members sharing a forename and surname.
        for (int i = 0; i < oEmpty.m_oMembers.RowCount(); ++i)
            if (std::string(oEmpty.m_oMembers.Row(i)[CMembers::SURNAME].GetString()) ==
                    rMember[CMembers::SURNAME].GetString() &&
                std::string(oEmpty.m_oMembers.Row(i)[CMembers::FORENAME].GetString()) ==
                    rMember[CMembers::FORENAME].GetString())
                pBack = &oEmpty.m_oMembers.Row(i);
        ASSERT_NE(pBack, nullptr);
        for (int nColumn = 0; nColumn < rFrom.ColumnCount(); ++nColumn)
        {
            if (nColumn == CMembers::ID || nColumn == CMembers::BALANCE)
                continue;
            // Format() gives a text for a column of any type, so one comparison serves them all,
            // and a column added to the members table is covered without a change here.
            EXPECT_EQ(std::string((*pBack)[nColumn].Format()), std::string(rMember[nColumn].Format()))
                << rFrom.Column(nColumn).Name();
        }
    }
    ExpectSound(oEmpty);
}
