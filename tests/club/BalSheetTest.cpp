/*
 * These tests check that the sums kept on balance-sheet items, members and TOTAL rows stay right
 * as lines and items change. A test builds its club through m_oData, then often edits an item as a
 * dialog would: it fills the working tables, calls CBalSheet::ApplyIncome to set the item's
 * income, and hands item and tables to CClubEditor. SaveItem looks at whether a working table was
 * modified to decide if the stored lines are replaced. Amounts are whole pence, and a member's
 * balance is what they paid less their fees over all items. Each test ends with ExpectSound on the
 * whole club.
 */
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"

#include <gtest/gtest.h>

namespace
{
class CBalSheetTest : public testing::Test
{
protected:
    // Turns text in pounds into the whole pence the columns hold, so "7.50" gives 750.
    int Pence(const char* pszPounds) { return CMoney::ParsePounds(pszPounds); }
    int Balance(const CRow& rMember) { return rMember[CMembers::BALANCE].GetInt(); }

    // The working lines of an item as the item dialog copies them.
    void CopyLines(const CRow& rItem, CTmpSubs& rLines)
    {
        for (int n = 0; n < m_oDB.m_oSubs.RowCount(); ++n)
        {
            const CRow& oLine = m_oDB.m_oSubs.Row(n);
            if (oLine[CSubs::ITEM_ID].GetInt() != rItem[CBalSheet::ID].GetInt())
                continue;
            auto pCopy = rLines.CreateRow();
            // The same number indexes the source and the copy, so this relies on CSubs and
            // CTmpSubs placing these four columns alike.
            for (int nColumn : {CTmpSubs::ITEM_ID, CTmpSubs::MEMBER_ID, CTmpSubs::FEE, CTmpSubs::PAID})
                (*pCopy)[nColumn] = oLine[nColumn];
            // Passing false leaves the working table unmodified, as if a dialog had just been
            // opened. With true, the next SaveItem would treat the copied lines as edited and
            // replace the stored ones.
            rLines.InsertRow(std::move(pCopy), false);
        }
    }

    // Must stay above m_oData, which is built from it.
    CTBKDB m_oDB;
    CClubTestData m_oData{m_oDB};
};

// The fees of 10.00 play no part in the item's income: 5.00 + 7.50 paid gives 12.50, and with no
// expenses the balance is the same 1250.
TEST_F(CBalSheetTest, IncomeFromPlayersIsWhatTheyPaid)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    const CRow& oBob = m_oData.AddMember("Bob", "Baker");
    const CRow& oItem =
        m_oData.AddItem("Subs", CBalSheet::FROM_LINES, 0,
                        {{&oAnn, Pence("10.00"), Pence("5.00")}, {&oBob, Pence("10.00"), Pence("7.50")}});
    EXPECT_EQ(std::string(CMoney::Format(oItem[CBalSheet::CREDIT_TOTAL].GetInt())), "12.50");
    EXPECT_EQ(oItem[CBalSheet::BALANCE].GetInt(), 1250);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 2);
    ExpectSound(m_oDB);
}

// Over both items Ann's balance is (750 - 1000) + (500 - 500) = -250. The sign has to survive
// formatting as well.
TEST_F(CBalSheetTest, MemberBalanceIsPaidLessFeesAcrossItems)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&oAnn, Pence("10.00"), Pence("7.50")}});
    m_oData.AddItem("Training", CBalSheet::FROM_LINES, 0, {{&oAnn, Pence("5.00"), Pence("5.00")}});
    EXPECT_EQ(Balance(oAnn), -250);
    EXPECT_EQ(std::string(CMoney::Format(Balance(oAnn))), "-2.50");
    ExpectSound(m_oDB);
}

TEST_F(CBalSheetTest, SwitchingIncomeOffKeepsTheLines)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    CRow& oItem = m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&oAnn, Pence("10.00"), Pence("4.00")}},
                                  CBalSheet::FIXED_AMOUNT, Pence("3.00"));

    // The item edited to "no income": the income page applies, the working
    // lines are untouched, so the saved lines stay.
    CTmpSubs oLines(m_oDB, m_oDB.m_oMembers, true);
    CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
    CopyLines(oItem, oLines);
    EXPECT_FALSE(oLines.Modified());
    // The 99.00 is a decoy: with NO_AMOUNT the amount passed is ignored and the total becomes 0,
    // which leaves only the fixed expenses, 0 - 300 = -300.
    CBalSheet::ApplyIncome(oItem, CBalSheet::NO_AMOUNT, Pence("99.00"), oLines);
    CResultSet oChanged(m_oDB.m_oMembers);
    CClubEditor(m_oDB).SaveItem(oItem, oLines, oExps, oChanged);

    EXPECT_EQ(oItem[CBalSheet::CREDIT_TYPE].GetInt(), CBalSheet::NO_AMOUNT);
    EXPECT_EQ(oItem[CBalSheet::CREDIT_TOTAL].GetInt(), 0);
    EXPECT_EQ(oItem[CBalSheet::BALANCE].GetInt(), -300);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 1);
    EXPECT_EQ(Balance(oAnn), -600);   // the line still counts
    // Ann stood at 400 - 1000 = -600 before the save and still does, so no member is reported as
    // changed.
    EXPECT_EQ(oChanged.Count(), 0);
    ExpectSound(m_oDB);
}

// Saving one item must not touch another item's lines, even for a member who has lines on both.
TEST_F(CBalSheetTest, EditedLinesReplaceTheItemsLinesOnly)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    const CRow& oBob = m_oData.AddMember("Bob", "Baker");
    CRow& oMatch = m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&oAnn, 500, 500}});
    m_oData.AddItem("Training", CBalSheet::FROM_LINES, 0, {{&oAnn, 300, 0}});

    CTmpSubs oLines(m_oDB, m_oDB.m_oMembers, true);
    CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
    // Modified working lines replace the stored ones as a whole, so Ann's existing line has to be
    // in the table too or the save would drop it.
    CopyLines(oMatch, oLines);
    auto pLine = oLines.CreateRow();
    (*pLine)[CTmpSubs::MEMBER_ID] = oBob[CMembers::ID].GetInt();
    (*pLine)[CTmpSubs::FEE] = 500;
    // Passing true marks the table as modified, which makes SaveItem write the lines back. Paid is
    // left unset and counts as 0, so Bob ends at 0 - 500 = -500.
    oLines.InsertRow(std::move(pLine), true);
    CBalSheet::ApplyIncome(oMatch, CBalSheet::FROM_LINES, 0, oLines);
    CResultSet oChanged(m_oDB.m_oMembers);
    CClubEditor(m_oDB).SaveItem(oMatch, oLines, oExps, oChanged);

    // Two lines on Match and the untouched one on Training.
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 3);
    ASSERT_EQ(oChanged.Count(), 1);
    // Comparing addresses shows that the result set refers to the rows of the Members table and
    // not to copies.
    EXPECT_EQ(&oChanged[0], &oBob);
    EXPECT_EQ(Balance(oBob), -500);
    // Match adds 500 - 500 = 0 for Ann and Training 0 - 300, so her balance is as before and she
    // is not in oChanged.
    EXPECT_EQ(Balance(oAnn), -300);
    ExpectSound(m_oDB);
}

// A fee paid in full, 400 - 400 = 0, adds a line but moves no balance, so the member must not be
// reported.
TEST_F(CBalSheetTest, LinesThatChangeNoBalanceChangeNoMember)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    CTmpSubs oLines(m_oDB, m_oDB.m_oMembers, true);
    CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
    auto pLine = oLines.CreateRow();
    (*pLine)[CTmpSubs::MEMBER_ID] = oAnn[CMembers::ID].GetInt();
    (*pLine)[CTmpSubs::FEE] = 400;
    (*pLine)[CTmpSubs::PAID] = 400;
    oLines.InsertRow(std::move(pLine), true);
    auto pItem = m_oDB.m_oBalanceSheet.CreateRow();
    // The item is not in the table yet and the working line has no ITEM_ID. The income is worked
    // out from the lines alone, before AddItem takes over the row.
    CBalSheet::ApplyIncome(*pItem, CBalSheet::FROM_LINES, 0, oLines);
    CResultSet oChanged(m_oDB.m_oMembers);
    ASSERT_NE(CClubEditor(m_oDB).AddItem(std::move(pItem), oLines, oExps, oChanged), nullptr);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 1);
    EXPECT_EQ(oChanged.Count(), 0);
    ExpectSound(m_oDB);
}

// The expenses are 2500 + 1850 = 4350, and against a fixed income of 4000 the balance is -350.
TEST_F(CBalSheetTest, VariousExpensesAreTheSumOfTheirLines)
{
    CRow& oItem = m_oData.AddItem("Match", CBalSheet::FIXED_AMOUNT, Pence("40.00"), {}, CBalSheet::FROM_LINES, 0,
                                  {{1, Pence("25.00")}, {2, Pence("18.50")}});
    EXPECT_EQ(oItem[CBalSheet::DEBIT_TOTAL].GetInt(), 4350);
    EXPECT_EQ(oItem[CBalSheet::BALANCE].GetInt(), -350);
    EXPECT_EQ(m_oDB.m_oExpenses.RowCount(), 2);
    ExpectSound(m_oDB);
}

TEST_F(CBalSheetTest, TotalNeverCountsItself)
{
    m_oData.AddItem("A", CBalSheet::FIXED_AMOUNT, 1000, {}, CBalSheet::FIXED_AMOUNT, 300);
    m_oData.AddItem("B", CBalSheet::FIXED_AMOUNT, 200, {}, CBalSheet::FIXED_AMOUNT, 900);
    CRow& oTotal = *m_oDB.m_oBalanceSheet.TotalRow();
    // Run twice on purpose: if the TOTAL row were among the rows added up, the second run would
    // turn 1200 into 2400.
    m_oDB.m_oBalanceSheet.UpdateTotals();
    m_oDB.m_oBalanceSheet.UpdateTotals();
    EXPECT_EQ(oTotal[CBalSheet::CREDIT_TOTAL].GetInt(), 1200);
    EXPECT_EQ(oTotal[CBalSheet::DEBIT_TOTAL].GetInt(), 1200);
    EXPECT_EQ(oTotal[CBalSheet::BALANCE].GetInt(), 0);
    EXPECT_EQ(oTotal[CBalSheet::CREDIT_TYPE].GetInt(), CBalSheet::FIXED_AMOUNT);
    ExpectSound(m_oDB);
}

TEST_F(CBalSheetTest, StoredTotalStandsUntilTheNextChange)
{
    CRow& oTotal = *m_oDB.m_oBalanceSheet.TotalRow();
    // Writing to the row directly bypasses UpdateTotals, so the wrong value is read back as
    // stored. Adding an item then sums afresh and gives 100, not 877.
    oTotal[CBalSheet::CREDIT_TOTAL] = 777;
    oTotal[CBalSheet::BALANCE] = 777;
    EXPECT_EQ(oTotal[CBalSheet::CREDIT_TOTAL].GetInt(), 777);
    m_oData.AddItem("A", CBalSheet::FIXED_AMOUNT, 100, {});
    EXPECT_EQ(oTotal[CBalSheet::CREDIT_TOTAL].GetInt(), 100);
    EXPECT_EQ(oTotal[CBalSheet::BALANCE].GetInt(), 100);
    ExpectSound(m_oDB);
}

TEST_F(CBalSheetTest, AccountsTotalSumsTheOtherAccounts)
{
    m_oData.AddAccount("Bank", 12000);
    m_oData.AddAccount("Tr Cash", -2550);   // sorts after "TOTAL" by name
    // The total is already right before UpdateTotal is called, since adding an account refreshes
    // it: 12000 - 2550 = 9450. The explicit call must not add the total to itself.
    EXPECT_EQ((*m_oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), 9450);
    m_oDB.m_oAccounts.UpdateTotal();
    EXPECT_EQ((*m_oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), 9450);
    ExpectSound(m_oDB);
}

// An empty working table that was never modified means that the lines were not edited, not that
// the item has none. Taking it for an empty list would delete the stored lines.
TEST_F(CBalSheetTest, UnchangedWorkingTablesLeaveTheLines)
{
    const CRow& oAnn = m_oData.AddMember("Ann", "Able");
    CRow& oItem =
        m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&oAnn, 500, 200}}, CBalSheet::FROM_LINES, 0, {{3, 150}});
    // Building the club sets the modified flags. They are cleared here so that the check below
    // sees what SaveItem alone did.
    m_oDB.ResetModified();
    CTmpSubs oEmptySubs(m_oDB, m_oDB.m_oMembers, true);   // never filled, never changed
    CTmpExps oEmptyExps(m_oDB, m_oDB.m_oExpenseTypes);
    CResultSet oChanged(m_oDB.m_oMembers);
    CClubEditor(m_oDB).SaveItem(oItem, oEmptySubs, oEmptyExps, oChanged);
    EXPECT_EQ(m_oDB.m_oSubs.RowCount(), 1);
    EXPECT_EQ(m_oDB.m_oExpenses.RowCount(), 1);
    EXPECT_FALSE(m_oDB.Modified());
    ExpectSound(m_oDB);
}
}   // namespace
