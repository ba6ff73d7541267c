#include "app/club/CsvImport.h"

#include "club/ClubTestData.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const CRow* FindMember(const CTBKDB& rDB, const char* pszForename, const char* pszSurname)
{
    for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
    {
        const CRow& rRow = rDB.m_oMembers.Row(n);
        if (std::string(rRow[CMembers::FORENAME].GetString()) == pszForename &&
            std::string(rRow[CMembers::SURNAME].GetString()) == pszSurname)
            return &rRow;
    }
    return nullptr;
}

std::vector<std::string> Reasons(const CCsvImport& rImport)
{
    std::vector<std::string> v;
    for (const CCsvImport::Refusal& r : rImport.Refusals())
        v.push_back(r.strReason);
    return v;
}
}   // namespace

TEST(CsvImportTest, AMessySpreadsheetExportImportsTheRightTexts)
{
    // A byte-order mark, semicolons, quoted separators, a doubled quote, a
    // line break inside quotes, and UTF-8 "£" in the notes.
    const std::string strFile = "\xEF\xBB\xBF"
                                "Surname;First Name;Address;Phone #1;Registered?;Usual Position;Notes\r\n"
                                "\"O'Neil; Jr\";Tam;\"1 High St\nLittle Town\";\"01234, ext 5\";yes;Goalkeeper;"
                                "\"owes \xC2\xA3"
                                "5, \"\"soon\"\"\"\r\n"
                                "Smith;  Ann ;;;No;defender;\r\n";
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(strFile)) << oImport.Error();
    EXPECT_TRUE(oImport.Refusals().empty()) << Reasons(oImport).front();
    ASSERT_EQ(oImport.GoodCount(), 2);
    EXPECT_FALSE(oDB.Modified());   // nothing changes before Apply
    EXPECT_EQ(oImport.Apply(), 2);
    EXPECT_TRUE(oDB.Modified());

    const CRow* pTam = FindMember(oDB, "Tam", "O'Neil; Jr");
    ASSERT_NE(pTam, nullptr);
    EXPECT_STREQ((*pTam)[CMembers::POSTAL_ADDR].GetString(), "1 High St\r\nLittle Town");
    EXPECT_STREQ((*pTam)[CMembers::STD_PHONE].GetString(), "01234, ext 5");
    EXPECT_TRUE((*pTam)[CMembers::IS_REGISTERED].GetBool());
    EXPECT_EQ((*pTam)[CMembers::USUAL_POSITION].GetInt(), 1);
    EXPECT_STREQ((*pTam)[CMembers::NOTES].GetString(), "owes \xA3"
                                                       "5, \"soon\"");
    const CRow* pAnn = FindMember(oDB, "Ann", "Smith");
    ASSERT_NE(pAnn, nullptr);
    EXPECT_FALSE((*pAnn)[CMembers::IS_REGISTERED].GetBool());
    EXPECT_EQ((*pAnn)[CMembers::USUAL_POSITION].GetInt(), 2);
    EXPECT_NE((*pTam)[CMembers::ID].GetInt(), (*pAnn)[CMembers::ID].GetInt());
    ExpectSound(oDB);
}

TEST(CsvImportTest, Windows1252FilesKeepTheirPoundSign)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::OPPONENTS);
    ASSERT_TRUE(oImport.Prepare("Club,Ground,Notes\nRed Lion,The Green,\xA3"
                                "20 pitch fee\n"));
    ASSERT_EQ(oImport.GoodCount(), 1);
    oImport.Apply();
    ASSERT_EQ(oDB.m_oOpponents.RowCount(), 1);
    EXPECT_STREQ(oDB.m_oOpponents.Row(0)[COpponents::NOTES].GetString(), "\xA3"
                                                                         "20 pitch fee");
    ExpectSound(oDB);
}

TEST(CsvImportTest, EachRefusedLineNamesItsLineAndReason)
{
    CTBKDB oDB;
    CClubTestData(oDB).AddMember("Ann", "Smith");
    const std::string strLong(26, 'x');
    const std::string strFile = "Forename,Surname,Team,Available,Senior\n"
                                "Ann,Smith,,,\n"   // 2: already in the club
                                ",,1st Team,,\n"   // 3: no name
                                "Bob," +
                                strLong + ",,,\n" +        // 4: too long
                                "Cy,Jones,Reserves,,\n"    // 5: unknown team
                                "Di,Ross,,Sunbathing,\n"   // 6: unknown availability
                                "Ed,Wood,,,perhaps\n"      // 7: not yes or no
                                "Fay,Ray,,,\n"             // 8: good
                                "fay,ray,,,\n"             // 9: good, the sheet tells case apart
                                "Fay,Ray,,,\n"             // 10: twice in the file
                                "Gus,Zo\xC5\x82ty,,,\n";   // 11: a character 1252 lacks
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(strFile));
    const std::vector<std::string> vExpected = {
        "Line 2: a member named \"Ann Smith\" is already in the club.",
        "Line 3: there is no first or last name.",
        "Line 4: Surname is longer than its 25 characters.",
        "Line 5: \"Reserves\" is not a Usual Team the member sheet offers.",
        "Line 6: \"Sunbathing\" is neither yes, no nor a reason for being unavailable.",
        "Line 7: \"perhaps\" is not yes or no for Senior.",
        "Line 10: a member named \"Fay Ray\" is on line 8 already.",
        "Line 11: a character the program cannot store (U+0142).",
    };
    EXPECT_EQ(Reasons(oImport), vExpected);
    EXPECT_EQ(oImport.GoodCount(), 2);
    EXPECT_EQ(oImport.PreviewLine(0), 8);
    EXPECT_EQ(oDB.m_oMembers.RowCount(), 1);   // a prepared import changes nothing
}

TEST(CsvImportTest, FixtureDatesAreReadInEitherFormAndRefusedOtherwise)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::FIXTURES);
    ASSERT_TRUE(oImport.Prepare("Date;Home Team;Away Team;Result\n"
                                "2026-08-29;Us;Red Lion;2-1\n"
                                "05/09/26;Blue Star;Us;\n"
                                "31/02/2026;Us;Them;\n"
                                "next Sunday;Us;Them;\n"));
    const std::vector<std::string> vExpected = {
        "Line 4: \"31/02/2026\" is not a date (write it as 2026-08-29 or 29/08/2026).",
        "Line 5: \"next Sunday\" is not a date (write it as 2026-08-29 or 29/08/2026).",
    };
    EXPECT_EQ(Reasons(oImport), vExpected);
    ASSERT_EQ(oImport.GoodCount(), 2);
    EXPECT_EQ(oImport.PreviewCells(0), (std::vector<std::string>{"29/08/2026", "Us", "Red Lion", "2-1"}));
    oImport.Apply();
    ASSERT_EQ(oDB.m_oFixtures.RowCount(), 2);
    const CDate oSecond =
        CLocalCalendar::ToDate(static_cast<int32_t>(oDB.m_oFixtures.Row(1)[CFixtures::DATE].GetTimeT()));
    EXPECT_EQ(oSecond, CDate(5, 9, 2026));
    ExpectSound(oDB);
}

TEST(CsvImportTest, HeadersMatchWithoutRegardToCaseOrSpacesAndUnknownOnesAreListed)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::REFEREES);
    ASSERT_TRUE(oImport.Prepare("NAME,e mail,Phone #2,Favourite Colour,Name\n\"Brown, Jo\",jo@ref.org,077,red,x\n"));
    ASSERT_EQ(oImport.Columns().size(), 5u);
    EXPECT_EQ(oImport.Columns()[0].strField, "Name");
    EXPECT_EQ(oImport.Columns()[1].strField, "E-mail");
    EXPECT_EQ(oImport.Columns()[2].strField, "Phone #2");
    EXPECT_EQ(oImport.Columns()[3].strNote, "ignored: unknown column");
    EXPECT_EQ(oImport.Columns()[4].strNote, "ignored: another column fills Name");
    ASSERT_EQ(oImport.GoodCount(), 1);
    EXPECT_EQ(oImport.PreviewCells(0), (std::vector<std::string>{"Brown, Jo", "jo@ref.org", "077"}));
}

TEST(CsvImportTest, FilesThatCannotBeTakenSayWhy)
{
    struct Case
    {
        const char* pszFile;
        const char* pszError;
    };
    const Case aCases[] = {
        {"", "The file is empty: it needs a header line naming its columns."},
        {"Shoe,Hat\n1,2\n", "No column of the header line names a field of the members."},
        {"Balance\n12.00\n", "No column of the header line names a field of the members."},
        {"Name\n\"Ann\n", "Line 2: a quoted field is not closed."},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszFile);
        CTBKDB oDB;
        CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
        EXPECT_FALSE(oImport.Prepare(c.pszFile));
        EXPECT_EQ(oImport.Error(), c.pszError);
        EXPECT_EQ(oImport.GoodCount(), 0);
    }
}
