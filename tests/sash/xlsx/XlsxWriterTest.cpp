/*
 * Sheets are written to a real .xlsx file and read back through a separate reader, so the checks
 * are on what a spreadsheet would find and not on the writer's own state. The fixture skips its
 * tests when the reader lacks something it needs, and gives each test its own folder. The tests
 * cover cell kinds, formats and column widths, the names worksheets receive, the cut of an
 * overlong text, and the error for a path that cannot be written.
 */
#include "sash/xlsx/XlsxWriter.h"

#include "sash/core/FileException.h"
#include "sash/core/Sheet.h"
#include "support/TempDir.h"
#include "support/XlsxReader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class XlsxWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so no test has to ask again.
        const std::string strMissing = CXlsxReader::Missing();
        if (!strMissing.empty())
            GTEST_SKIP() << strMissing;
    }

    // The sheets written to a file and read back.
    std::vector<XlsxSheet> WrittenAndRead(std::span<const CSheet* const> vSheets)
    {
        const std::string strPath = m_oDir.File("book.xlsx");
        CXlsxWriter::Write(strPath.c_str(), vSheets);
        std::string strError;
        std::vector<XlsxSheet> vRead = CXlsxReader::Read(strPath, &strError);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Callers therefore have to assert the size themselves before they index the result.
        EXPECT_EQ(vRead.size(), vSheets.size()) << strError;
        return vRead;
    }

    CTempDir m_oDir;
};

// Characters wide a column is made for its widest text of nChars: that and a
// margin, give or take the spreadsheet's own padding.
void ExpectWidth(const XlsxSheet& rSheet, const char* pszColumn, int nChars)
{
    SCOPED_TRACE(pszColumn);
    // Stops here when the column has no width, since at() would throw. For 8 characters the width
    // has to be at least 10 and below 11.
    ASSERT_EQ(rSheet.mapWidths.count(pszColumn), 1u);
    EXPECT_GE(rSheet.mapWidths.at(pszColumn), nChars + 2);
    EXPECT_LT(rSheet.mapWidths.at(pszColumn), nChars + 3);
}
}   // namespace

TEST_F(XlsxWriterTest, EachCellKeepsItsKind)
{
    CSheet oSheet("Members");
    oSheet.AddColumn("Name", CSheet::Kind::TEXT);
    oSheet.AddColumn("Phone", CSheet::Kind::TEXT);
    oSheet.AddColumn("Address", CSheet::Kind::TEXT);
    oSheet.AddColumn("Joined", CSheet::Kind::DATE);
    oSheet.AddColumn("Goals", CSheet::Kind::NUMBER);
    oSheet.AddColumn("£ Balance", CSheet::Kind::MONEY);
    // Money goes in as whole pence: -1600 is read back as -16 and 123456 as 1234.56. The address
    // has a CR LF break, which comes back as a lone LF.
    oSheet.AddRow({std::string("=2+3"), std::string("07700900123"), std::string("1 High St\r\nLittle Town"),
                   CDate(29, 8, 2026), 1.5, int64_t{-1600}});
    oSheet.AddRow({std::string("@SUM(A1)"), std::string("+44 7700 900123"), CSheet::Cell(), CSheet::Cell(),
                   CSheet::Cell(), int64_t{123456}});
    // The test supplies the total itself: 123456 - 1600 = 121856 pence.
    oSheet.SetTotal({std::string("TOTAL"), CSheet::Cell(), CSheet::Cell(), CSheet::Cell(), 1.5, int64_t{121856}});
    const CSheet* const apSheets[] = {&oSheet};
    const std::vector<XlsxSheet> vRead = WrittenAndRead(apSheets);
    ASSERT_EQ(vRead.size(), 1u);
    const XlsxSheet& r = vRead[0];
    EXPECT_EQ(r.strName, "Members");

    // The header: bold texts, held in view above the rows, which a filter spans.
    for (int nColumn = 1; nColumn <= 6; ++nColumn)
    {
        SCOPED_TRACE(nColumn);
        EXPECT_EQ(r.At(1, nColumn).cType, 's');
        EXPECT_TRUE(r.At(1, nColumn).bBold);
        EXPECT_FALSE(r.At(2, nColumn).bBold);
    }
    EXPECT_EQ(r.At(1, 6).strValue, "\xC2\xA3 Balance");
    // A2 is the first cell that scrolls, so only row 1 is held.
    EXPECT_EQ(r.strFreeze, "A2");
    // Six columns, A to F, and the header with two rows, 1 to 3; the total in row 5 stays outside.
    EXPECT_EQ(r.strFilter, "A1:F3");

    // Texts stay texts, a formula's and a phone number's among them.
    EXPECT_EQ(r.At(2, 1).cType, 's');
    EXPECT_EQ(r.At(2, 1).strValue, "=2+3");
    EXPECT_EQ(r.At(3, 1).strValue, "@SUM(A1)");
    EXPECT_EQ(r.At(2, 2).cType, 's');
    EXPECT_EQ(r.At(2, 2).strValue, "07700900123");
    EXPECT_EQ(r.At(3, 2).strValue, "+44 7700 900123");
    EXPECT_EQ(r.At(2, 3).strValue, "1 High St\nLittle Town");
    // A date is a date cell; money a number in pounds shown with the sign.
    EXPECT_EQ(r.At(2, 4).cType, 'd');
    // The value is compared in the reader's year-first form; the day-first look comes from the
    // cell's format alone.
    EXPECT_EQ(r.At(2, 4).strValue, "2026-08-29");
    EXPECT_EQ(r.At(2, 4).strFormat, "dd/mm/yyyy");
    EXPECT_EQ(r.At(2, 5).cType, 'n');
    EXPECT_EQ(r.At(2, 5).strValue, "1.5");
    EXPECT_EQ(r.At(2, 6).cType, 'n');
    EXPECT_EQ(r.At(2, 6).strValue, "-16");
    EXPECT_EQ(r.At(2, 6).strFormat, "\xC2\xA3#,##0.00");
    EXPECT_EQ(r.At(3, 6).strValue, "1234.56");
    // Empty cells hold nothing.
    EXPECT_EQ(r.At(3, 3).strValue, "");
    EXPECT_EQ(r.At(3, 4).strValue, "");

    // The total comes last, in bold, below an empty row that keeps it out of
    // the rows' range.
    ASSERT_EQ(r.vRows.size(), 5u);
    // Five rows in all: the header, two of data, the empty one at 4 and the total at 5.
    for (int nColumn = 1; nColumn <= 6; ++nColumn)
        EXPECT_EQ(r.At(4, nColumn).strValue, "") << nColumn;
    EXPECT_EQ(r.At(5, 1).strValue, "TOTAL");
    EXPECT_TRUE(r.At(5, 1).bBold);
    EXPECT_EQ(r.At(5, 6).strValue, "1218.56");
    EXPECT_EQ(r.At(5, 6).strFormat, "\xC2\xA3#,##0.00");
    EXPECT_TRUE(r.At(5, 6).bBold);

    // Each column as wide as its widest text: "@SUM(A1)", "+44 7700 900123",
    // "Little Town" (the longer line), "dd/mm/yyyy", "Goals", "£1,234.56".
    ExpectWidth(r, "A", 8);
    ExpectWidth(r, "B", 15);
    ExpectWidth(r, "C", 11);
    ExpectWidth(r, "D", 10);
    ExpectWidth(r, "E", 5);
    // "£1,234.56" is 9 characters but 10 bytes in UTF-8, so this fails if widths are counted in
    // bytes.
    ExpectWidth(r, "F", 9);
}

TEST_F(XlsxWriterTest, OneWorksheetPerSheetUnderNamesASpreadsheetTakes)
{
    const std::string strLong(40, 'x');
    // Each pair is the name asked for and the name written. The characters : / [ ] become spaces,
    // and names stop at 31 characters. A repeat is numbered within that limit: 27 of the x's and
    // the four characters of " (2)" make 31 again.
    const std::pair<std::string, std::string> aNames[] = {
        {"Balance Sheet", "Balance Sheet"},       {"Goals: 2025/26 [all]", "Goals  2025 26  all "},
        {"Balance Sheet", "Balance Sheet (2)"},   {strLong, std::string(31, 'x')},
        {strLong, std::string(27, 'x') + " (2)"}, {"", "Sheet"},
    };
    std::vector<CSheet> vSheets;
    for (const auto& [strName, strWritten] : aNames)
    {
        vSheets.emplace_back(strName);
        vSheets.back().AddColumn("Name", CSheet::Kind::TEXT);
        // The row carries the expected name, so the content check below also catches sheets
        // written in the wrong order.
        vSheets.back().AddRow({strWritten});
    }
    // Pointers are taken only once vSheets is full, because growing the vector moves its elements.
    std::vector<const CSheet*> vpSheets;
    for (const CSheet& rSheet : vSheets)
        vpSheets.push_back(&rSheet);
    const std::vector<XlsxSheet> vRead = WrittenAndRead(vpSheets);
    ASSERT_EQ(vRead.size(), std::size(aNames));
    for (size_t n = 0; n < vRead.size(); ++n)
    {
        SCOPED_TRACE(aNames[n].first);
        EXPECT_EQ(vRead[n].strName, aNames[n].second);
        EXPECT_EQ(vRead[n].At(2, 1).strValue, aNames[n].second);
    }
}

TEST_F(XlsxWriterTest, ATextLongerThanACellHoldsIsCutAtItsLimit)
{
    CSheet oSheet("Notes");
    oSheet.AddColumn("Notes", CSheet::Kind::TEXT);
    // Each pound sign is one character but two bytes. The limit is 32767 characters; a cut at that
    // many bytes would leave 16383 signs and half of another.
    std::string strPounds;
    for (int n = 0; n < 40000; ++n)
        strPounds += "£";
    oSheet.AddRow({strPounds});
    const CSheet* const apSheets[] = {&oSheet};
    const std::vector<XlsxSheet> vRead = WrittenAndRead(apSheets);
    ASSERT_EQ(vRead.size(), 1u);
    std::string strExpected;
    for (int n = 0; n < 32767; ++n)
        strExpected += "\xC2\xA3";
    EXPECT_EQ(vRead[0].At(2, 1).strValue, strExpected);
    // No wider than a column is made.
    ASSERT_EQ(vRead[0].mapWidths.count("A"), 1u);
    EXPECT_GE(vRead[0].mapWidths.at("A"), CXlsxWriter::MAX_WIDTH);
    EXPECT_LT(vRead[0].mapWidths.at("A"), CXlsxWriter::MAX_WIDTH + 1);
}

TEST_F(XlsxWriterTest, AFileThatCannotBeWrittenIsRefusedByItsName)
{
    CSheet oSheet("Members");
    oSheet.AddColumn("Name", CSheet::Kind::TEXT);
    // The folder in the path is never made, so the file cannot be created.
    const std::string strPath = m_oDir.File("no such folder/members.xlsx");
    try
    {
        // Returning normally is the failure here; the line after it is reached only when nothing
        // was thrown.
        CXlsxWriter::Write(strPath.c_str(), oSheet);
        ADD_FAILURE() << "no exception";
    }
    catch (const CFileException& e)
    {
        // The message has to contain the whole path, not just the file's name.
        EXPECT_NE(std::string(e.ErrorText()).find(strPath), std::string::npos) << e.ErrorText();
    }
}
