/*
 * Builds small clubs through CClubTestData and checks who owes them money, first as CDebtors works
 * it out and then as CDebtorsReport lays it out in a table and a sheet. Amounts are whole pence: a
 * line in AddItem gives the member, the fee and what was paid, and a member's debt is the unpaid
 * fees less whatever was overpaid elsewhere. CDebtors and the report are made after the club's
 * data is complete. Debtors are compared by the address of their row, so the references AddMember
 * returns must still be those of the club's rows.
 */
#include "app/club/Debtors.h"

#include "app/club/DebtorsReport.h"

#include "club/ClubTestData.h"

#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DebtorsTest, MembersBelowZeroLargestDebtFirstWithTheirUnpaidItems)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    CRow& rAnn = oData.AddMember("Ann", "Smith");
    CRow& rBob = oData.AddMember("Bob", "Jones");
    CRow& rCy = oData.AddMember("Cy", "Ray");
    CRow& rDi = oData.AddMember("Di", "Lee");
    // Ann owes 5.00 on the first and 2.50 on the second; Bob owes 10.00 on
    // the second; Cy paid in full; Di paid ahead on one and owes 1.00 overall.
    CRow& rMatch = oData.AddItem("Match v Red Lion", CBalSheet::FROM_LINES, 0,
                                 {{&rAnn, 500, 0}, {&rCy, 500, 500}, {&rDi, 500, 700}});
    // AddItem takes no date, so it is set on the row it returns. The dates put the match before
    // the training, the order in which Ann's items are expected.
    rMatch[CBalSheet::DATE] = static_cast<time_t>(100000);
    CRow& rTraining =
        oData.AddItem("Training", CBalSheet::FROM_LINES, 0, {{&rAnn, 300, 50}, {&rBob, 1000, 0}, {&rDi, 300, 0}});
    rTraining[CBalSheet::DATE] = static_cast<time_t>(200000);

    const CDebtors oDebtors(oDB);
    // Cy's 5.00 is paid in full, which leaves a balance of zero and no place in the list.
    ASSERT_EQ(oDebtors.Debtors().size(), 3u);
    EXPECT_EQ(oDebtors.Debtors()[0].pMember, &rBob);
    EXPECT_EQ(oDebtors.Debtors()[0].nOwed, 1000);
    EXPECT_EQ(oDebtors.Debtors()[1].pMember, &rAnn);
    // 500 on the match and 300 - 50 = 250 on the training.
    EXPECT_EQ(oDebtors.Debtors()[1].nOwed, 750);
    ASSERT_EQ(oDebtors.Debtors()[1].vItems.size(), 2u);
    EXPECT_STREQ(oDebtors.Debtors()[1].vItems[0].strName, "Match v Red Lion");
    EXPECT_STREQ(oDebtors.Debtors()[1].vItems[1].strName, "Training");
    EXPECT_EQ(oDebtors.Debtors()[1].vItems[1].nPaid, 50);
    EXPECT_EQ(oDebtors.Debtors()[2].pMember, &rDi);
    // Di is 200 ahead on the match and 300 behind on the training, so 100 is owed overall, less
    // than the one item listed for this member.
    EXPECT_EQ(oDebtors.Debtors()[2].nOwed, 100);
    ASSERT_EQ(oDebtors.Debtors()[2].vItems.size(), 1u);   // only the item not paid in full
    EXPECT_STREQ(oDebtors.Debtors()[2].vItems[0].strName, "Training");
    // 1000 + 750 + 100.
    EXPECT_EQ(oDebtors.TotalOwed(), 1850);
    ExpectSound(oDB);
}

// A debtor's item is listed while its fee is more than the member paid
// towards it: a penny short is unpaid; paid exactly, or more, is not.
TEST(DebtorsTest, AnItemIsUnpaidWhileItsFeeIsMoreThanWasPaid)
{
    const struct
    {
        const char* pszName;
        int nPaid;      // towards the kit's 5.00
        int nOwed;      // the member's whole debt, with 10.00 for training
        bool bListed;   // the kit among the unpaid items
    } aCases[] = {
        {"nothing paid", 0, 1500, true},
        {"a penny less", 499, 1001, true},
        {"paid exactly", 500, 1000, false},
        {"paid more", 501, 999, false},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszName);
        CTBKDB oDB;
        CClubTestData oData(oDB);
        CRow& rAnn = oData.AddMember("Ann", "Smith");
        // The unpaid training keeps Ann a debtor in every case; without it, paying for the kit in
        // full would leave nobody in the list to look at.
        oData.AddItem("Training", CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 0}})[CBalSheet::DATE] =
            static_cast<time_t>(100000);
        oData.AddItem("Kit", CBalSheet::FROM_LINES, 0, {{&rAnn, 500, rCase.nPaid}})[CBalSheet::DATE] =
            static_cast<time_t>(200000);

        const CDebtors oDebtors(oDB);
        ASSERT_EQ(oDebtors.Debtors().size(), 1u);
        // 1500 less what was paid: 499 leaves 1001, and 501 leaves 999 because the extra penny
        // counts against the training.
        EXPECT_EQ(oDebtors.Debtors()[0].nOwed, rCase.nOwed);
        // Compared as a whole list, which also checks that the training, with the earlier date,
        // comes first.
        std::vector<std::string> vItems;
        for (const CDebtors::Item& rItem : oDebtors.Debtors()[0].vItems)
            vItems.emplace_back(rItem.strName.c_str());
        std::vector<std::string> vExpected{"Training"};
        if (rCase.bListed)
            vExpected.emplace_back("Kit");
        EXPECT_EQ(vItems, vExpected);
        ExpectSound(oDB);
    }
}

TEST(DebtorsTest, EqualDebtsAreInTheOrderOfTheMembersNames)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    // Added in an order that is not the expected one, so the result cannot come from the order of
    // the rows.
    CRow& rTom = oData.AddMember("Tom", "Whitlock");
    CRow& rSean = oData.AddMember("Seán", "Ó Súilleabháin");
    CRow& rAnn = oData.AddMember("Ann", "Oakes");
    oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rTom, 500, 0}, {&rSean, 500, 0}, {&rAnn, 500, 0}});
    const CDebtors oDebtors(oDB);
    ASSERT_EQ(oDebtors.Debtors().size(), 3u);
    // Ó has to sort as O, and the space after it before the a of Oakes. By plain bytes Ó, which
    // begins with C3 in UTF-8, would come after the W of Whitlock.
    EXPECT_EQ(oDebtors.Debtors()[0].pMember, &rSean);
    EXPECT_EQ(oDebtors.Debtors()[1].pMember, &rAnn);
    EXPECT_EQ(oDebtors.Debtors()[2].pMember, &rTom);
    ExpectSound(oDB);
}

TEST(DebtorsTest, NobodyOwesInANewClub)
{
    CTBKDB oDB;
    // With no members the list is empty and the total is zero.
    const CDebtors oDebtors(oDB);
    EXPECT_TRUE(oDebtors.Debtors().empty());
    EXPECT_EQ(oDebtors.TotalOwed(), 0);
}

TEST(DebtorsTest, TheReportListsEachDebtorWithTheUnpaidItemsAndTheTotal)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    CRow& rAnn = oData.AddMember("Ann", "Smith");
    CRow& rBob = oData.AddMember("Bob", "Jones");
    CRow& rItem = oData.AddItem("Match v Red Lion", CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 500}, {&rBob, 1000, 0}});
    // Made from a calendar date through CLocalCalendar, so that the report shows the same day,
    // 29/08/26.
    rItem[CBalSheet::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(29, 8, 2026)));
    CDebtorsReport oReport(oDB);
    // Ann's 500 and Bob's 1000 make the 15.00 of the title, which the total row repeats.
    EXPECT_STREQ(oReport.Title(), "Who Owes: 2 members owe the club £15.00");
    CTable& rTable = oReport.Table();
    // Two debtors and the total row. Bob owes more, so he is row 0 and Ann is row 1.
    ASSERT_EQ(rTable.RowCount(), 3);
    EXPECT_STREQ(oReport.CellText(rTable.Row(0), 0), "Jones, Bob");
    EXPECT_STREQ(oReport.CellText(rTable.Row(0), 1), "10.00");
    EXPECT_STREQ(oReport.CellText(rTable.Row(1), 2), "Match v Red Lion (29/08/26): 5.00 of 10.00 paid");
    EXPECT_STREQ(oReport.CellText(*oReport.TotalRow(), 0), "Total");
    EXPECT_STREQ(oReport.CellText(*oReport.TotalRow(), 1), "15.00");
    // Column 1 holds the amount, column 2 the text of the items.
    EXPECT_TRUE(oReport.Numeric(1));
    EXPECT_FALSE(oReport.Numeric(2));
    ExpectSound(oDB);
}

// The list of a debtor's items is cut to the report's text length in
// characters, never in bytes, and never inside a character.
TEST(DebtorsTest, ItemListsAreCutAtTheirLengthInCharacters)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    CRow& rAnn = oData.AddMember("Ann", "Łódź");
    std::string strName;
    for (int n = 0; n < 40; ++n)
        strName += "Ł";   // 40 characters, 80 bytes
    // Twelve names of 40 characters make 480 before any amounts are added, more than the report's
    // text is expected to hold.
    for (int n = 0; n < 12; ++n)
        oData.AddItem(strName.c_str(), CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 500}});
    CDebtorsReport oReport(oDB);
    ASSERT_EQ(oReport.Table().RowCount(), 2);   // the debtor and the total
    const std::string strItems = oReport.CellText(oReport.Table().Row(0), 2).c_str();
    // The limits below are in characters; at two bytes for each Ł, a count of bytes would be far
    // higher for the same text.
    const int nChars = CUtf8::Length(strItems);
    ASSERT_GT(nChars, 0) << "whole characters only";
    EXPECT_LE(nChars, CReport::TEXT_LENGTH);
    // An entry is about 71 characters even with a date: 40 for the name, 11 for the date and 20
    // for the amounts. With its separator and the closing "; ..." that is 78, so a list 80 or more
    // below the limit would have left out an item that fits.
    EXPECT_GT(nChars, CReport::TEXT_LENGTH - 80) << "as many items as the characters allow";
    // The ending is five ASCII characters, so five bytes, and substr can count it in bytes.
    EXPECT_EQ(strItems.substr(strItems.size() - 5), "; ...");
    ExpectSound(oDB);
}

// The report as a spreadsheet's sheet: money as pence, the total kept apart,
// the rows in the order asked for.
TEST(DebtorsTest, TheReportGoesOutAsASheetWithItsTotalApart)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    CRow& rAnn = oData.AddMember("Ann", "Smith");
    CRow& rBob = oData.AddMember("Bob", "Jones");
    oData.AddItem("Match v Red Lion", CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 500}, {&rBob, 1000, 0}});
    CDebtorsReport oReport(oDB);
    const CTable& rTable = oReport.Table();
    ASSERT_EQ(rTable.RowCount(), 3);
    // The total is put first and the debtors in reverse, so the sheet has to follow the order it
    // is given and still recognise the total row wherever it stands.
    const CRow* apRows[] = {oReport.TotalRow(), &rTable.Row(1), &rTable.Row(0)};
    const CSheet oSheet = oReport.Sheet(apRows);
    EXPECT_EQ(oSheet.Name(), "Who Owes");
    ASSERT_EQ(oSheet.Columns().size(), 3u);
    EXPECT_EQ(oSheet.Columns()[1].strTitle, "Owed");
    EXPECT_EQ(oSheet.Columns()[0].eKind, CSheet::Kind::TEXT);
    EXPECT_EQ(oSheet.Columns()[1].eKind, CSheet::Kind::MONEY);
    // Three rows went in and two come out: the total is not among them.
    ASSERT_EQ(oSheet.Rows().size(), 2u);
    EXPECT_EQ(std::get<std::string>(oSheet.Rows()[0][0]), "Smith, Ann");
    // Money is a whole number of pence, not the text "5.00" of the table; std::get throws if the
    // cell holds another type.
    EXPECT_EQ(std::get<int64_t>(oSheet.Rows()[0][1]), 500);
    EXPECT_EQ(std::get<std::string>(oSheet.Rows()[1][0]), "Jones, Bob");
    // Asserted first, since the next line dereferences the optional.
    ASSERT_TRUE(oSheet.Total().has_value());
    EXPECT_EQ(std::get<int64_t>((*oSheet.Total())[1]), 1500);
    // Called without rows, Sheet takes both debtors by itself and again keeps the total out.
    EXPECT_EQ(oReport.Sheet().Rows().size(), 2u);
}
