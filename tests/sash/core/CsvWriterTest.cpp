#include "sash/core/CsvWriter.h"

#include "sash/core/CsvReader.h"

#include <gtest/gtest.h>

TEST(CsvWriterTest, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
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
    EXPECT_EQ(oWriter.Text(), "\xEF\xBB\xBFName,Balance\r\n\"O'Neil, \"\"Big\"\" Tam\",-12.50\r\n");
}

TEST(CsvWriterTest, WhatIsWrittenReadsBackAsTheSameFields)
{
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
