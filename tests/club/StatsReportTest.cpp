/*
 * Fills a new club database with owners and statistic values, builds a CStatsReport of one kind on
 * it, and compares titles, cells, notice and sheet with expected texts. Each test owns its
 * database and adds its rows before constructing the report. Cells turns the report's table into
 * plain strings, total row included, so a whole report can be compared in one expectation.
 */
#include "app/club/StatsReport.h"

#include "club/ClubTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every row's texts, sums as the report shows them.
std::vector<std::vector<std::string>> Cells(CStatsReport& rReport)
{
    // The total is an ordinary last row of the table, so the loop picks it up without special
    // handling.
    std::vector<std::vector<std::string>> v;
    CTable& rTable = rReport.Table();
    for (int nRow = 0; nRow < rTable.RowCount(); ++nRow)
    {
        std::vector<std::string> vRow;
        // The leading TextColumns() columns are read raw; the sums after them go through CellText,
        // so a difference in their formatting fails a comparison too. For fixtures that means
        // columns 0 to 2 raw and formatted sums from column 3.
        for (int n = 0; n < static_cast<int>(rReport.Titles().size()); ++n)
            vRow.push_back(n < rReport.TextColumns() ? rTable.Row(nRow)[n].GetString()
                                                     : rReport.CellText(rTable.Row(nRow), n).c_str());
        v.push_back(vRow);
    }
    return v;
}
}   // namespace

TEST(StatsReportTest, MemberSumsPerTypeWithEmptyCellsAndATotal)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    // Zoe goes in first and Al last, so the expected order by surname cannot come from the order
    // of insertion.
    const int iZoe = oData.AddMember("Zoe", "Adams")[CMembers::ID].GetInt();
    const int iBob = oData.AddMember("Bob", "Young")[CMembers::ID].GetInt();
    oData.AddMember("Al", "Brown");
    // The arguments are owner, type and value. Name takes column 0, so type 3 lands in column 3.
    // Bob's 2 and 1 make 3.00, and with Zoe's 1.5 the total is 4.50.
    oData.AddStat(oDB.m_oMemStats, iBob, 3, 2);   // Goals
    oData.AddStat(oDB.m_oMemStats, iBob, 3, 1);
    oData.AddStat(oDB.m_oMemStats, iZoe, 3, 1.5);
    oData.AddStat(oDB.m_oMemStats, iZoe, 1, 1);   // Played
    // This 7 must reach neither a row nor the total: Played still totals 1, which is Zoe's value
    // alone.
    oData.AddStat(oDB.m_oMemStats, 999, 1, 7);    // an owner long gone

    CStatsReport oReport(oDB, CStatsReport::Kind::MEMBERS);
    EXPECT_STREQ(oReport.Title(), "Member Statistics");
    const std::vector<std::string> vTitles(oReport.Titles().begin(), oReport.Titles().end());
    EXPECT_EQ(vTitles, (std::vector<std::string>{"Name", "Played", "Trained", "Goals", "Own Goals", "Bookings",
                                                 "Dismisals", "Substitutions", "Man o/t Match"}));
    // Played holds counts, shown as counts; Goals has a half, so all its
    // values show their decimals.
    const std::vector<std::vector<std::string>> vExpected = {
        {"Adams, Zoe", "1", "", "1.50", "", "", "", "", ""},
        {"Brown, Al", "", "", "", "", "", "", "", ""},
        {"Young, Bob", "", "", "3.00", "", "", "", "", ""},
        {"Total", "1", "", "4.50", "", "", "", "", ""},
    };
    EXPECT_EQ(Cells(oReport), vExpected);
    // The pointers are compared, so TotalRow must give the row inside the table and not a copy of
    // it.
    EXPECT_EQ(oReport.TotalRow(), &oReport.Table().Row(3));
    // As a sheet: numbers, and empty cells where nobody has a value.
    const CSheet oSheet = oReport.Sheet();
    EXPECT_EQ(oSheet.Columns()[3].eKind, CSheet::Kind::NUMBER);
    EXPECT_EQ(std::get<double>(oSheet.Rows()[0][3]), 1.5);
    // Brown has no goals at all; the cell must be empty and not a zero, which would read as a
    // recorded value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(oSheet.Rows()[1][3]));
    EXPECT_EQ(std::get<double>((*oSheet.Total())[3]), 4.5);
    EXPECT_FALSE(oReport.Table().Modified());   // the report's table is never a change
}

// Names with accents sort among their letters, not after the Z's.
TEST(StatsReportTest, OwnersAreInTheOrderPeopleReadTheirNames)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    oData.AddMember("Tom", "Whitlock");
    oData.AddMember("Seán", "Ó Súilleabháin");
    oData.AddMember("Ann", "Oakes");
    oData.AddMember("Émile", "Evans");
    oData.AddMember("Emma", "evans");
    CStatsReport oReport(oDB, CStatsReport::Kind::MEMBERS);
    std::vector<std::string> vNames;
    for (const std::vector<std::string>& rRow : Cells(oReport))
        vNames.push_back(rRow[0]);
    // The two Evans surnames tie despite the case, so the first names decide: Émile comes before
    // Emma because i precedes m. Ó Súilleabháin precedes Oakes because the space after the O
    // counts before a letter.
    EXPECT_EQ(vNames, (std::vector<std::string>{"Evans, Émile", "evans, Emma", "Ó Súilleabháin, Seán", "Oakes, Ann",
                                                "Whitlock, Tom", "Total"}));
    ExpectSound(oDB);
}

TEST(StatsReportTest, FixturesShowDateMatchAndResult)
{
    CTBKDB oDB;
    auto pFixture = oDB.m_oFixtures.CreateRow();
    (*pFixture)[CFixtures::HOME_TEAM] = "Us";
    (*pFixture)[CFixtures::AWAY_TEAM] = "Red Lion";
    (*pFixture)[CFixtures::RESULT] = "2-1";
    // The row is moved into the table, so its new ID has to be read from the row that InsertRow
    // returns.
    const int iFixture = (*oDB.m_oFixtures.InsertRow(std::move(pFixture), true))[CFixtures::ID].GetInt();
    CClubTestData(oDB).AddStat(oDB.m_oFixStats, iFixture, 1, 2);
    CStatsReport oReport(oDB, CStatsReport::Kind::FIXTURES);
    ASSERT_EQ(oReport.TextColumns(), 3);
    const std::vector<std::vector<std::string>> vCells = Cells(oReport);
    // One fixture and the total. The assertion stops the test before the indexing below could run
    // past the end.
    ASSERT_EQ(vCells.size(), 2u);
    EXPECT_EQ(vCells[0][1], "Us v Red Lion");
    EXPECT_EQ(vCells[0][2], "2-1");
    EXPECT_EQ(vCells[0][3], "2");      // Goals For, a count
    EXPECT_EQ(vCells[0][4], "");       // Goals Against
    EXPECT_EQ(vCells[1][0], "Total");
}

TEST(StatsReportTest, WithoutTypesTheNoticeSaysHowToDefineThemAndOnlyNamesShow)
{
    // A new club has no default referee statistic types, so nothing needs deleting to reach this
    // case.
    CTBKDB oDB;
    auto pRow = oDB.m_oReferees.CreateRow();
    (*pRow)[CReferees::SURNAME] = "Grey";
    oDB.m_oReferees.InsertRow(std::move(pRow), true);
    CStatsReport oReport(oDB, CStatsReport::Kind::REFEREES);
    EXPECT_STREQ(oReport.Title(), "Referee Statistics");
    EXPECT_STREQ(oReport.Notice(), "No statistic types are defined for referees: add them with Statistic Types...");
    EXPECT_EQ(oReport.Titles().size(), 1u);
    // The total row stays even when there is no column to sum, and a surname alone shows without a
    // comma.
    EXPECT_EQ(Cells(oReport), (std::vector<std::vector<std::string>>{{"Grey"}, {"Total"}}));
}
