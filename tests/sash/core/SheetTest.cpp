/*
 * Tests a sheet of typed columns: how a cell of each kind becomes CSV text, and which rows the
 * sheet accepts. A row is measured against the columns added before it, in number and in kind, and
 * one that does not fit is reported and not stored.
 */
#include "sash/core/Sheet.h"

#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(SheetTest, CellsAreWrittenForCsvAsASpreadsheetReadsThem)
{
    struct Case
    {
        const char* pszName;
        CSheet::Cell oCell;
        const char* pszText;
    };
    // The C++ type of the value picks the text: int64_t{5} is five pence and gives "0.05", while
    // the double 3.0 gives "3". The least int64_t has no positive counterpart, so negating it
    // before splitting off the pence would overflow.
    const Case aCases[] = {
        {"empty", CSheet::Cell(), ""},
        {"text", std::string("07700 900123"), "07700 900123"},
        {"pence", int64_t{5}, "0.05"},
        {"a loss", int64_t{-1600}, "-16.00"},
        {"less than a pound owed", int64_t{-5}, "-0.05"},
        {"a large sum", int64_t{123456789}, "1234567.89"},
        {"the least pence", std::numeric_limits<int64_t>::min(), "-92233720368547758.08"},
        {"a whole number", 3.0, "3"},
        {"a fraction", 1.5, "1.5"},
        {"a tenth", 0.1, "0.1"},
        {"a third", 1.0 / 3.0, "0.3333333333333333"},
        {"a date", CDate(5, 9, 2026), "2026-09-05"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CSheet::CsvText(c.oCell), c.pszText);
    }
}

TEST(SheetTest, ARowFitsWhenEachCellIsEmptyOrOfItsColumnsKind)
{
    CSheet oSheet("Members");
    oSheet.AddColumn("Name", CSheet::Kind::TEXT);
    oSheet.AddColumn("Balance", CSheet::Kind::MONEY);
    EXPECT_TRUE(oSheet.Fits({std::string("Ann"), int64_t{0}}));
    EXPECT_TRUE(oSheet.Fits({CSheet::Cell(), CSheet::Cell()}));
    EXPECT_FALSE(oSheet.Fits({std::string("Ann")}));
    // A double does not pass for MONEY, even with a whole value.
    EXPECT_FALSE(oSheet.Fits({std::string("Ann"), 1.0}));
    EXPECT_FALSE(oSheet.Fits({int64_t{1}, int64_t{1}}));
}

TEST(SheetTest, ARowThatDoesNotFitIsRefused)
{
    SKIP_WITHOUT_CHECKS();
    CSheet oSheet("Members");
    oSheet.AddColumn("Name", CSheet::Kind::TEXT);
    CReportCapture oCapture;
    oSheet.AddRow({CDate(1, 1, 2026)});
    oSheet.SetTotal({std::string("a"), std::string("b")});
    // One report for the row and one for the total.
    EXPECT_EQ(oCapture.Count(), 2);
    EXPECT_TRUE(oSheet.Rows().empty());
    EXPECT_FALSE(oSheet.Total().has_value());
}
