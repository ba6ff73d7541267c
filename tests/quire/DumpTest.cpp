#include "ImageTables.h"
#include "MemberTables.h"

#include "quire/ResultSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
// One line of a listing: each cell (already at its width) and a space, then
// CR LF.
std::string Line(std::initializer_list<const char*> vCells)
{
    std::string strLine;
    for (const char* pszCell : vCells)
        strLine += std::string(pszCell) + " ";
    return strLine + "\r\n";
}

// The heading and rule of a CTotals listing: the identity 10 wide, the
// fixed text of 50 and the variable text of 512 cut to 20, the nullable
// bool widened to 5 for the null marker.
std::string TotalsHeading()
{
    return Line({"ID        ", "Name                ", "Paid ", "Notes               "}) +
           Line({"==========", "====================", "=====", "===================="});
}

TEST(TableDumpTest, CellsAreCutOrPaddedToTheColumnWidths)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    oTotals.Add("TOTAL", true, "");
    // This name fills its cell with no padding. The tab in the notes comes out as one dot, so the
    // cell keeps its width.
    oTotals.Add("A name of exactly 20", false, "tab\there");
    // Add returns the new row, so the bool can be set to null afterwards. The marker "(null)" has
    // six characters and the column five, hence "(null" in the listing.
    oTotals.Add("A name longer than twenty characters", true, "notes that run on past the width")[CTotals::PAID] = null;
    EXPECT_EQ(DumpOf(oTotals),
              TotalsHeading() + Line({"1         ", "TOTAL               ", "Y    ", "                    "}) +
                  Line({"2         ", "A name of exactly 20", "N    ", "tab.here            "}) +
                  Line({"3         ", "A name longer than t", "(null", "notes that run on pa"}) + "\r\n");
    ExpectSound(oTotals);
}

// Widths count characters: a name of letters of two, three and four bytes is
// cut after its twentieth character and a short one padded to twenty.
TEST(TableDumpTest, WidthsCountCharactersOfEveryScript)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    oTotals.Add("Łukasz Wiśniewski, Dvořák", false, "Ω");
    oTotals.Add("日本語のチーム名はとても長いですね本当に", false, "😀 goal");
    EXPECT_EQ(DumpOf(oTotals),
              TotalsHeading() + Line({"1         ", "Łukasz Wiśniewski, D", "N    ", "Ω                   "}) +
                  Line({"2         ", "日本語のチーム名はとても長いですね本当に", "N    ", "😀 goal              "}) +
                  "\r\n");
    ExpectSound(oTotals);
}

TEST(TableDumpTest, NullIntShowsTheWholeMarker)
{
    CQRDB oDB;
    CMembers oMembers(oDB);
    // The balance column is ten wide, so the six characters of the marker fit and four spaces
    // follow.
    oMembers.Add("M1", "Ann", "Smith", 12)[CMembers::BALANCE] = null;
    oMembers.Add("M2", "", "", -3);
    EXPECT_EQ(DumpOf(oMembers), Line({"ID        ", "Code    ", "First               ", "Last                ",
                                      "Balance   ", "Rating         ", "A", "Note      "}) +
                                    Line({"==========", "========", "====================", "====================",
                                          "==========", "===============", "=", "=========="}) +
                                    Line({"1         ", "M1      ", "Ann                 ", "Smith               ",
                                          "(null)    ", "0.000000       ", "N", "0         "}) +
                                    Line({"2         ", "M2      ", "                    ", "                    ",
                                          "-3        ", "0.000000       ", "N", "0         "}) +
                                    "\r\n");
    ExpectSound(oMembers);
}

TEST(TableDumpTest, EmptyTableListsHeadingRuleAndEmptyLine)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    EXPECT_EQ(DumpOf(oTotals), TotalsHeading() + "\r\n");
}

TEST(ResultSetDumpTest, RowsComeInSetOrderUnderTheTableHeading)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    CRow& oFirst = oTotals.Add("first");
    oTotals.Add("second");
    CRow& oThird = oTotals.Add("third", true);

    CResultSet oSet(oTotals);
    // The third row goes in before the first, so a listing sorted by identity would fail. The
    // second row is not added and must not appear.
    oSet.Add(&oThird);
    oSet.Add(&oFirst);
    EXPECT_EQ(DumpOf(oSet), TotalsHeading() +
                                Line({"3         ", "third               ", "Y    ", "                    "}) +
                                Line({"1         ", "first               ", "N    ", "                    "}) + "\r\n");
    // A set built on a table starts with no rows, yet still takes its heading from that table.
    EXPECT_EQ(DumpOf(CResultSet(oTotals)), TotalsHeading() + "\r\n");
    ExpectSound(oTotals);
}
}   // namespace
