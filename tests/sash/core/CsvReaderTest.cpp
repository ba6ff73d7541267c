/*
 * Feeds literal file contents to CCsvReader::Read and checks the result it returns: the success
 * flag and error text, the separator and encoding it detected, and the records with their fields
 * and line numbers. The header line comes back as record 0, so the data under test starts at index
 * 1. Input bytes are spelled as hex escapes where the encoding matters, while expected fields are
 * plain UTF-8 text. Record counts are asserted before a record is indexed.
 */
#include "sash/core/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Fields = std::vector<std::string>;

// Drops the line numbers and bad-character marks, so that a whole file can be compared with a
// table of fields in one check.
std::vector<Fields> FieldsOf(const CCsvReader::Result& r)
{
    std::vector<Fields> v;
    for (const auto& rec : r.vRecords)
        v.push_back(rec.vFields);
    return v;
}
}   // namespace

TEST(CsvReaderTest, QuotedFieldsDoubledQuotesAndLineBreaksInsideQuotes)
{
    const std::string strFile = "Name,Address,Notes\r\n"
                                "\"Smith, John\",\"1 High St\nTown\",\"said \"\"no\"\"\"\r\n"
                                "Brown,,\r\n";
    const CCsvReader::Result r = CCsvReader::Read(strFile);
    ASSERT_TRUE(r.bOk) << r.strError;
    EXPECT_EQ(r.cSeparator, ',');
    const std::vector<Fields> vExpected = {
        {"Name", "Address", "Notes"},
        {"Smith, John", "1 High St\nTown", "said \"no\""},
        {"Brown", "", ""},
    };
    EXPECT_EQ(FieldsOf(r), vExpected);
    ASSERT_EQ(r.vRecords.size(), 3u);
    EXPECT_EQ(r.vRecords[1].nLine, 2);
    EXPECT_EQ(r.vRecords[2].nLine, 4);   // the quoted line break counts
}

TEST(CsvReaderTest, SeparatorAndEncodingAreDetected)
{
    struct Case
    {
        const char* pszName;
        std::string strFile;
        char cSeparator;
        CCsvReader::Encoding eEncoding;
        // The fields expected in the record after the header; each input holds exactly two
        // records.
        Fields vSecond;
    };
    // Some literals are split after \xA3 because a hex escape takes in all the hex digits that
    // follow, so a 5 right behind it would join the escape. The case with a mark and stray bytes
    // shows that the mark settles the encoding as UTF-8, while \xE9 and \x80, which are not valid
    // UTF-8 there, are still read as é and €.
    const Case aCases[] = {
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFName,Fee\n\"Ann\",\xC2\xA3"
         "5\n",
         ',',
         CCsvReader::Encoding::UTF8,
         {"Ann", "£5"}},
        {"UTF-8 without one", "Name,Fee\nJos\xC3\xA9,1\n", ',', CCsvReader::Encoding::UTF8, {"José", "1"}},
        {"UTF-8 of several scripts",
         "Name,Fee\nŁukasz Wiśniewski,Şahin Ștefan 山田 😀\n",
         ',',
         CCsvReader::Encoding::UTF8,
         {"Łukasz Wiśniewski", "Şahin Ștefan 山田 😀"}},
        {"a byte-order mark and a stray Windows-1252 byte",
         "\xEF\xBB\xBFName,Fee\nJos\xE9,\xC2\xA3\x80\n",
         ',',
         CCsvReader::Encoding::UTF8,
         {"José", "£€"}},
        {"Windows-1252",
         "Name;Fee\nAnn;\xA3"
         "5,50\n",
         ';',
         CCsvReader::Encoding::WINDOWS_1252,
         {"Ann", "£5,50"}},
        {"semicolons with commas in quotes",
         "\"Surname, Forename\";Phone;Team\nSmith, J;1;A\n",
         ';',
         CCsvReader::Encoding::UTF8,
         {"Smith, J", "1", "A"}},
        // A header whose quoted fields hold more of the other separator than it has of its own.
        {"commas only inside quotes",
         "\"Name, First, Last\";Phone\nAnn;1\n",
         ';',
         CCsvReader::Encoding::UTF8,
         {"Ann", "1"}},
        {"semicolons only inside quotes",
         "\"Kit; Fees; Notes\",Phone\n\"a;b\",1\n",
         ',',
         CCsvReader::Encoding::UTF8,
         {"a;b", "1"}},
        {"lone CR line ends", "a,b\rc,d\r", ',', CCsvReader::Encoding::UTF8, {"c", "d"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const CCsvReader::Result r = CCsvReader::Read(c.strFile);
        // An ASSERT leaves the whole test, so a case that cannot be read also stops the cases
        // after it; a failed EXPECT lets the loop go on.
        ASSERT_TRUE(r.bOk) << r.strError;
        EXPECT_EQ(r.cSeparator, c.cSeparator);
        EXPECT_EQ(r.eEncoding, c.eEncoding);
        ASSERT_EQ(r.vRecords.size(), 2u);
        EXPECT_EQ(r.vRecords[1].vFields, c.vSecond);
    }
}

TEST(CsvReaderTest, BlankLinesAreSkippedAndRecordsKeepTheirLines)
{
    const CCsvReader::Result r = CCsvReader::Read("h1,h2\n\n1,2\n\n\n3,4");
    ASSERT_TRUE(r.bOk);
    ASSERT_EQ(r.vRecords.size(), 3u);
    EXPECT_EQ(r.vRecords[1].nLine, 3);
    EXPECT_EQ(r.vRecords[2].nLine, 6);
    EXPECT_EQ(r.vRecords[2].vFields, (Fields{"3", "4"}));
}

// Every character comes through as it was written; only a NUL, which ends
// the program's text, is named.
TEST(CsvReaderTest, OnlyANulIsACharacterTheProgramCannotHold)
{
    const CCsvReader::Result r = CCsvReader::Read("Name\nZo\xC5\x82"
                                                  "ty\nAnn\nA\xE2\x98\x83\n");
    ASSERT_TRUE(r.bOk);
    ASSERT_EQ(r.vRecords.size(), 4u);
    for (const CCsvReader::Record& rRecord : r.vRecords)
        EXPECT_FALSE(rRecord.oBadChar.has_value());
    EXPECT_EQ(r.vRecords[1].vFields, (Fields{"Zołty"}));
    EXPECT_EQ(r.vRecords[3].vFields, (Fields{"A☃"}));
    // The length of 9 is needed: built from the bare literal, the string would stop at the NUL and
    // hold just "Name\nA".
    const CCsvReader::Result rNul = CCsvReader::Read(std::string("Name\nA\0B\n", 9));
    ASSERT_EQ(rNul.vRecords.size(), 2u);
    // An empty optional never equals a value, so this also proves that the mark is set.
    EXPECT_EQ(rNul.vRecords[1].oBadChar, U'\0');
}

TEST(CsvReaderTest, AQuoteLeftOpenIsRefusedWithItsLine)
{
    const CCsvReader::Result r = CCsvReader::Read("Name\nAnn\n\"Bob\n\nsmith\n");
    EXPECT_FALSE(r.bOk);
    EXPECT_EQ(r.strError, "Line 3: a quoted field is not closed.");
    EXPECT_TRUE(r.vRecords.empty());
}

TEST(CsvReaderTest, StrayQuotesInsideAnUnquotedFieldAreKept)
{
    // A quote opens a quoted field at the field's start; here the field starts with 5. The record
    // also has two fields under a header of one, which is no error.
    const CCsvReader::Result r = CCsvReader::Read("a\n5'10\" tall,x\n");
    ASSERT_TRUE(r.bOk);
    ASSERT_EQ(r.vRecords.size(), 2u);
    EXPECT_EQ(r.vRecords[1].vFields, (Fields{"5'10\" tall", "x"}));
}
