/*
 * Checks how CCsvWriter turns texts and sheets into CSV, and that CCsvReader gets the same fields
 * back out of it. A field first gets an apostrophe if a spreadsheet would evaluate it, then quotes
 * if its characters need them; records are joined behind a byte-order mark. The reader leaves the
 * apostrophe in place, so whoever reads such a file has to pass its fields through
 * CCsvWriter::Unguarded to get the original text.
 */
#include "sash/core/CsvWriter.h"

#include "sash/core/CsvReader.h"
#include "sash/core/Sheet.h"

#include <gtest/gtest.h>

TEST(CsvWriterTest, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
    // The semicolon forces quotes although the writer separates with commas, because CCsvReader
    // may also detect a semicolon as the separator. Spaces force them at either end of a field,
    // not in the middle.
    const Case aCases[] = {
        {"plain", "plain"},
        {"", ""},
        {"Smith, John", "\"Smith, John\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"a;b", "\"a;b\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"£12.50", "£12.50"},
        {"Łukasz Wiśniewski, 山田", "\"Łukasz Wiśniewski, 山田\""},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(CCsvWriter::Field(c.pszIn), c.pszOut);
    }
}

TEST(CsvWriterTest, RecordsEndInCrLfBehindAByteOrderMark)
{
    CCsvWriter oWriter;
    oWriter.AddRecord({"Name", "Balance"});
    oWriter.AddRecord({"O'Neil, \"Big\" Tam", "-12.50"});
    // The mark is written once, ahead of the first record, and the last record ends in CR LF like
    // the others.
    EXPECT_EQ(oWriter.Text(), "\xEF\xBB\xBFName,Balance\r\n\"O'Neil, \"\"Big\"\" Tam\",-12.50\r\n");
}

TEST(CsvWriterTest, WhatIsWrittenReadsBackAsTheSameFields)
{
    // No field here starts with a character that needs the apostrophe, so the fields compare equal
    // without Unguarded. The third row starts with an empty field, but its commas keep it from
    // being a blank line, which the reader would skip.
    const std::vector<std::vector<std::string>> vTable = {
        {"Name", "Address", "Notes"},
        {"Smith, J.", "1 High St\r\nTown", "owes £5; \"soon\""},
        {"", " padded ", "€"},
        {"Dvořák", "Şahin", "😀"},
    };
    CCsvWriter oWriter;
    for (const auto& vRow : vTable)
        oWriter.AddRecord(vRow);
    const CCsvReader::Result oRead = CCsvReader::Read(oWriter.Text());
    ASSERT_TRUE(oRead.bOk) << oRead.strError;
    ASSERT_EQ(oRead.vRecords.size(), vTable.size());
    for (size_t n = 0; n < vTable.size(); ++n)
        EXPECT_EQ(oRead.vRecords[n].vFields, vTable[n]) << "record " << n;
}

// A text a spreadsheet would evaluate goes out behind an apostrophe; money and
// counts stay numbers; what is read back without the apostrophe is the text.
TEST(CsvWriterTest, FormulasAreWrittenAsTextAndReadBackAsTheyWere)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
    // A leading minus is left alone when digits follow, with at most a point that has digits on
    // both sides: "-16.00" passes, "-.5", "-5." and "-1e5" are guarded. A text that already looks
    // guarded gets one more apostrophe, "'=x" becoming "''=x", so that taking one off restores it.
    // The guard looks at the very first character, so " =1" is merely quoted for its space.
    const Case aCases[] = {
        {"=2+3", "'=2+3"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+1", "'+1"},
        {"+44 7700 900123", "'+44 7700 900123"},
        {"-2 goals", "'-2 goals"},
        {"-", "'-"},
        {"\tindented", "'\tindented"},
        {"\rreturn", "\"'\rreturn\""},
        {"-16.00", "-16.00"},
        {"-2", "-2"},
        {"12.50", "12.50"},
        {"-.5", "'-.5"},
        {"-5.", "'-5."},
        {"-1e5", "'-1e5"},
        {"'=x", "''=x"},
        {"''+1", "'''+1"},
        {"'tis", "'tis"},
        {"O'Neil", "O'Neil"},
        {"a=b", "a=b"},
        {" =1", "\" =1\""},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(CCsvWriter::Field(c.pszIn), c.pszOut);
        CCsvWriter oWriter;
        oWriter.AddRecord({c.pszIn});
        const CCsvReader::Result oRead = CCsvReader::Read(oWriter.Text());
        ASSERT_TRUE(oRead.bOk) << oRead.strError;
        ASSERT_EQ(oRead.vRecords.size(), 1u);
        EXPECT_EQ(CCsvWriter::Unguarded(oRead.vRecords[0].vFields.at(0)), c.pszIn);
    }
}

TEST(CsvWriterTest, TextsNoWriterGuardedKeepTheirApostrophe)
{
    // An apostrophe comes off only if the writer would have put it there. "-16.00" goes out
    // unguarded, so the one in "'-16.00" belongs to the text and must stay.
    for (const char* psz : {"'", "'tis", "'-16.00", "'12", "''", "x'=y"})
    {
        SCOPED_TRACE(psz);
        EXPECT_EQ(CCsvWriter::Unguarded(psz), psz);
    }
}

// A sheet goes out as its titles and rows, typed cells as their texts; its
// total row stays out, since a spreadsheet sums the rows itself.
TEST(CsvWriterTest, ASheetIsWrittenWithoutItsTotalRow)
{
    CSheet oSheet("Balance Sheet");
    oSheet.AddColumn("Item", CSheet::Kind::TEXT);
    oSheet.AddColumn("Date", CSheet::Kind::DATE);
    oSheet.AddColumn("Goals", CSheet::Kind::NUMBER);
    oSheet.AddColumn("Balance", CSheet::Kind::MONEY);
    // Money cells hold hundredths: -1600 goes out as -16.00 and 5 as 0.05. An empty Cell becomes
    // an empty field, which keeps the later columns in place.
    oSheet.AddRow({std::string("=Kit"), CDate(29, 8, 2026), 1.5, int64_t{-1600}});
    oSheet.AddRow({std::string("Subs"), CSheet::Cell(), CSheet::Cell(), int64_t{5}});
    oSheet.SetTotal({std::string("TOTAL"), CSheet::Cell(), 1.5, int64_t{-1595}});
    CCsvWriter oWriter;
    oWriter.AddSheet(oSheet);
    EXPECT_EQ(oWriter.Text(), "\xEF\xBB\xBFItem,Date,Goals,Balance\r\n"
                              "'=Kit,2026-08-29,1.5,-16.00\r\n"
                              "Subs,,,0.05\r\n");
}
