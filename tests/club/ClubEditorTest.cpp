/*
 * These tests cover deletions made through CClubEditor: what goes along with a member, item,
 * account or fixture, what stays, and which sums are worked out again. The fixture builds a club
 * whose rows refer to one another, a test deletes something, and the tables are then read
 * directly. Deleting a row takes its dependent lines with it, while a team sheet stays and just
 * loses the reference. Where members' balances can move, the editor reports the members whose
 * balance did. Each test ends with ExpectSound.
 */
#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"

#include <gtest/gtest.h>

namespace
{
// Two members with statistics, subscription lines on two items, team-sheet
// places and expenses: what a deletion must take away, and what it must keep.
class CClubEditorTest : public testing::Test
{
protected:
    // Starting figures for the tests below: Match has income 800 and expenses 400, Dinner a fixed
    // 2000, so TOTAL stands at 2800 - 400 = 2400. Ann's balance is (500 - 500) + (0 - 1000) =
    // -1000 and Bob's is 300 - 500 = -200. Ann holds places 1 and 3 of the sheet, so clearing just
    // the first place found would be noticed.
    CClubEditorTest()
        : m_oAnn(m_oData.AddMember("Ann", "Able")), m_oBob(m_oData.AddMember("Bob", "Baker")),
          m_oMatch(m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&m_oAnn, 500, 500}, {&m_oBob, 500, 300}},
                                   CBalSheet::FROM_LINES, 0, {{1, 400}})),
          m_oDinner(m_oData.AddItem("Dinner", CBalSheet::FIXED_AMOUNT, 2000, {{&m_oAnn, 1000, 0}})),
          m_oSheet(m_oData.AddTeamSheet({&m_oAnn, &m_oBob, &m_oAnn}))
    {
        m_oData.AddStat(m_oDB.m_oMemStats, AnnID(), 1, 1.0);
        m_oData.AddStat(m_oDB.m_oMemStats, BobID(), 3, 2.0);
        m_oData.AddStat(m_oDB.m_oMemStats, 99, 1, 1.0);        // an owner that does not exist
        m_oData.AddStat(m_oDB.m_oFixStats, AnnID(), 1, 4.0);   // a fixture's, same number
        m_oData.AddAccount("Bank", 5000);
        m_oData.AddAccount("Cash", 250);
    }

    int AnnID() const { return m_oAnn[CMembers::ID].GetInt(); }
    int BobID() const { return m_oBob[CMembers::ID].GetInt(); }
    int Get(const CRow& rRow, int nColumn) const { return rRow[nColumn].GetInt(); }
    CRow& Total() const { return *m_oDB.m_oBalanceSheet.TotalRow(); }

    // The declaration order is also the order of construction: the builder and the editor need the
    // database, and the references below are filled through the builder.
    CTBKDB m_oDB;
    CClubTestData m_oData{m_oDB};
    CRow& m_oAnn;
    CRow& m_oBob;
    CRow& m_oMatch;
    CRow& m_oDinner;
    CRow& m_oSheet;
    CClubEditor m_oEditor{m_oDB};
};

TEST_F(CClubEditorTest, DeletingAMemberTakesTheirStatsLinesPlacesAndIncome)
{
    ExpectSound(m_oDB);
    ASSERT_EQ(Get(m_oMatch, CBalSheet::CREDIT_TOTAL), 800);
    // The ID is copied because m_oAnn refers to a row that is gone after the deletion.
    const int iAnnID = AnnID();

    const CResultSet oChanged = m_oEditor.DeleteMember(m_oAnn);

    EXPECT_EQ(m_oDB.m_oMembers.RowCount(), 1);
    EXPECT_EQ(m_oDB.m_oMembers.SelectRow(CMembers::ID, CValue(iAnnID)), nullptr);
    ASSERT_EQ(m_oDB.m_oMemStats.RowCount(), 2);   // Bob's and the ownerless one
    for (int n = 0; n < m_oDB.m_oMemStats.RowCount(); ++n)
        EXPECT_NE(Get(m_oDB.m_oMemStats.Row(n), CStats::OWNER_ID), iAnnID);
    EXPECT_EQ(m_oDB.m_oFixStats.RowCount(), 1);   // another kind's owner is not a member
    ASSERT_EQ(m_oDB.m_oSubs.RowCount(), 1);
    EXPECT_EQ(Get(m_oDB.m_oSubs.Row(0), CSubs::MEMBER_ID), BobID());
    EXPECT_TRUE(m_oSheet[CTeamSels::PLAYER1].IsNull());
    EXPECT_EQ(Get(m_oSheet, CTeamSels::PLAYER2), BobID());
    EXPECT_TRUE(m_oSheet[CTeamSels::PLAYER3].IsNull());

    // The income from players is what is left; a fixed income stays.
    EXPECT_EQ(Get(m_oMatch, CBalSheet::CREDIT_TOTAL), 300);
    // Match keeps Bob's 300 against expenses of 400.
    EXPECT_EQ(Get(m_oMatch, CBalSheet::BALANCE), -100);
    EXPECT_EQ(Get(m_oDinner, CBalSheet::CREDIT_TOTAL), 2000);
    // Dinner's fixed 2000 plus Match's remaining 300. Less the expenses of 400 this gives the 1900
    // below.
    EXPECT_EQ(Get(Total(), CBalSheet::CREDIT_TOTAL), 2300);
    EXPECT_EQ(Get(Total(), CBalSheet::BALANCE), 1900);
    EXPECT_EQ(oChanged.Count(), 0);   // Bob's balance is what it was
    EXPECT_EQ(Get(m_oBob, CMembers::BALANCE), -200);
    ExpectSound(m_oDB);
}

// The next member gets 3 although the highest ID left is 1: an ID is not issued again, so an old
// reference cannot come to mean someone else.
TEST_F(CClubEditorTest, DeletingTheHighestMemberKeepsTheNumbering)
{
    m_oEditor.DeleteMember(m_oBob);
    EXPECT_EQ(m_oData.AddMember("Cy", "Cole")[CMembers::ID].GetInt(), 3);
    ExpectSound(m_oDB);
}

TEST_F(CClubEditorTest, DeletingAllMembersLeavesNoLineOrPlace)
{
    m_oEditor.DeleteAllMembers();
    EXPECT_EQ(m_oDB.m_oMembers.RowCount(), 0);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 0);
    // Statistics are removed by owner, not by emptying the table, so the one whose owner 99 was
    // never a member survives.
    ASSERT_EQ(m_oDB.m_oMemStats.RowCount(), 1);
    EXPECT_EQ(Get(m_oDB.m_oMemStats.Row(0), CStats::OWNER_ID), 99);
    for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
        EXPECT_TRUE(m_oSheet[nPlace].IsNull()) << nPlace;
    EXPECT_EQ(m_oDB.m_oTeamSels.RowCount(), 1);   // the sheet itself stays
    EXPECT_EQ(Get(m_oMatch, CBalSheet::CREDIT_TOTAL), 0);
    // With its lines gone Match has no income, but its expenses of 400 belong to no member and
    // stay. TOTAL becomes 2000 - 400 = 1600.
    EXPECT_EQ(Get(m_oMatch, CBalSheet::BALANCE), -400);
    EXPECT_EQ(m_oDB.m_oExpenses.RowCount(), 1);
    EXPECT_EQ(Get(Total(), CBalSheet::BALANCE), 1600);
    EXPECT_TRUE(m_oDB.m_oMembers.Modified());
    ExpectSound(m_oDB);
}

TEST_F(CClubEditorTest, DeletingAnItemTakesItsLinesAndRestoresBalances)
{
    // Clears the flags set while building the club, so that Modified() at the end reports on the
    // deletion alone.
    m_oDB.ResetModified();
    CResultSet oChanged;
    ASSERT_TRUE(m_oEditor.DeleteItem(m_oMatch, oChanged));

    // TOTAL and Dinner are left.
    EXPECT_EQ(m_oDB.m_oBalanceSheet.RowCount(), 2);
    ASSERT_EQ(m_oDB.m_oSubs.RowCount(), 1);   // the dinner's line
    EXPECT_EQ(m_oDB.m_oExpenses.RowCount(), 0);
    EXPECT_EQ(Get(Total(), CBalSheet::CREDIT_TOTAL), 2000);
    EXPECT_EQ(Get(Total(), CBalSheet::DEBIT_TOTAL), 0);
    ASSERT_EQ(oChanged.Count(), 1);   // Ann paid in full: only Bob's balance moves
    EXPECT_EQ(&oChanged[0], &m_oBob);
    EXPECT_EQ(Get(m_oBob, CMembers::BALANCE), 0);
    EXPECT_EQ(Get(m_oAnn, CMembers::BALANCE), -1000);
    EXPECT_TRUE(m_oDB.Modified());
    ExpectSound(m_oDB);
}

TEST_F(CClubEditorTest, TheTotalRowsCannotBeDeleted)
{
    CResultSet oChanged;
    // A refused deletion returns false and leaves the tables as they were: three rows each, TOTAL
    // and the two that were added.
    EXPECT_FALSE(m_oEditor.DeleteItem(Total(), oChanged));
    EXPECT_FALSE(m_oEditor.DeleteAccount(*m_oDB.m_oAccounts.TotalRow()));
    EXPECT_EQ(m_oDB.m_oBalanceSheet.RowCount(), 3);
    EXPECT_EQ(m_oDB.m_oAccounts.RowCount(), 3);
    ExpectSound(m_oDB);
}

TEST_F(CClubEditorTest, DeletingAllItemsKeepsTheTotalRowAtZero)
{
    const CResultSet oChanged = m_oEditor.DeleteAllItems();
    ASSERT_EQ(m_oDB.m_oBalanceSheet.RowCount(), 1);
    EXPECT_EQ(Get(m_oDB.m_oBalanceSheet.Row(0), CBalSheet::ID), CBalSheet::TOTAL_ID);
    for (int nColumn : {CBalSheet::CREDIT_TOTAL, CBalSheet::DEBIT_TOTAL, CBalSheet::BALANCE})
        EXPECT_EQ(Get(Total(), nColumn), 0);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 0);
    EXPECT_EQ(m_oDB.m_oExpenses.RowCount(), 0);
    // Ann goes from -1000 to 0 and Bob from -200 to 0, so both are reported.
    EXPECT_EQ(oChanged.Count(), 2);
    EXPECT_EQ(Get(m_oAnn, CMembers::BALANCE), 0);
    // New items continue the numbering after the deleted ones.
    EXPECT_EQ(m_oData.AddItem("Next", CBalSheet::NO_AMOUNT, 0, {})[CBalSheet::ID].GetInt(), 4);
    ExpectSound(m_oDB);
}

TEST_F(CClubEditorTest, DeletingAccountsRecomputesTheTotal)
{
    // One transaction for Bank (2) and two for Cash (3), so deleting Cash has to remove more than
    // the first match and still leave Bank's.
    for (const int iAccount : {2, 3, 3})
    {
        auto pLine = m_oDB.m_oAcctTrans.CreateRow();
        (*pLine)[CAcctTrans::ACCOUNT_ID] = iAccount;
        m_oDB.m_oAcctTrans.InsertRow(std::move(pLine), true);
    }
    CRow* pCash = m_oDB.m_oAccounts.SelectRow(CAccounts::ID, CValue(3));
    ASSERT_NE(pCash, nullptr);
    EXPECT_TRUE(m_oEditor.DeleteAccount(*pCash));
    // 5250 less the 250 of Cash.
    EXPECT_EQ(Get(*m_oDB.m_oAccounts.TotalRow(), CAccounts::BALANCE), 5000);
    ASSERT_EQ(m_oDB.m_oAcctTrans.RowCount(), 1) << "the account's transactions go with it";
    EXPECT_EQ(Get(m_oDB.m_oAcctTrans.Row(0), CAcctTrans::ACCOUNT_ID), 2);
    ExpectSound(m_oDB);

    m_oEditor.DeleteAllAccounts();
    EXPECT_EQ(m_oDB.m_oAcctTrans.RowCount(), 0);
    ASSERT_EQ(m_oDB.m_oAccounts.RowCount(), 1);
    EXPECT_EQ(Get(*m_oDB.m_oAccounts.TotalRow(), CAccounts::BALANCE), 0);
    // The TOTAL row outlives the deletion of all accounts with its name intact, and its balance
    // falls to 0.
    EXPECT_STREQ((*m_oDB.m_oAccounts.TotalRow())[CAccounts::NAME].GetString(), "TOTAL");
    ExpectSound(m_oDB);
}
// A deleted fixture's team sheet stays, for no fixture; a sheet for a
// fixture still there keeps it, also when the fixtures are replaced.
TEST_F(CClubEditorTest, DeletingAFixtureKeepsItsTeamSheetForNoFixture)
{
    // The first fixture is deleted through the editor, the second keeps a sheet throughout, and
    // the third has no sheet and is deleted from the table directly.
    int aiFixtures[3] = {};
    for (int& iFixture : aiFixtures)
    {
        auto pFixture = m_oDB.m_oFixtures.CreateRow();
        iFixture = Get(*m_oDB.m_oFixtures.InsertRow(std::move(pFixture), true), CFixtures::ID);
    }
    CRow& rSecond = m_oData.AddTeamSheet({&m_oBob});
    m_oSheet[CTeamSels::FIXTURE_ID] = aiFixtures[0];
    rSecond[CTeamSels::FIXTURE_ID] = aiFixtures[1];

    m_oEditor.DeleteFixture(*m_oDB.m_oFixtures.SelectRow(CFixtures::ID, CValue(aiFixtures[0])));
    EXPECT_EQ(m_oDB.m_oTeamSels.RowCount(), 2);
    EXPECT_TRUE(m_oSheet[CTeamSels::FIXTURE_ID].IsNull());
    EXPECT_EQ(Get(m_oSheet, CTeamSels::PLAYER1), AnnID()) << "the sheet itself is kept";
    EXPECT_EQ(Get(rSecond, CTeamSels::FIXTURE_ID), aiFixtures[1]);
    ExpectSound(m_oDB);

    m_oDB.m_oFixtures.DeleteRow(*m_oDB.m_oFixtures.SelectRow(CFixtures::ID, CValue(aiFixtures[2])));
    // The table has changed without the editor, and this call brings the sheets into line with it.
    // The second sheet's fixture is still there, so its link must survive.
    m_oEditor.ForgetMissingFixtures();
    EXPECT_EQ(Get(rSecond, CTeamSels::FIXTURE_ID), aiFixtures[1]);
    // Now no fixture is left, so the second sheet loses its link as well.
    m_oEditor.DeleteAllFixtures();
    EXPECT_EQ(m_oDB.m_oFixtures.RowCount(), 0);
    EXPECT_TRUE(rSecond[CTeamSels::FIXTURE_ID].IsNull());
    ExpectSound(m_oDB);
}
}   // namespace
