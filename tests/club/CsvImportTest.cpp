/*
 * Feeds small CSV texts to CCsvImport and checks what it reads, what it refuses and what it
 * stores. A test makes its own CTBKDB and an importer bound to it for one Kind, hands the whole
 * file to Prepare as a string, then looks at the columns, the preview and the refusals. A refused
 * line does not make Prepare fail: it returns false when the file as a whole cannot be taken, with
 * the cause in Error. Rows reach the club through Apply, which returns how many it added, so
 * checks on stored fields come after it. Columns and cells are counted from 0, lines of the file
 * from 1.
 */
#include "app/club/CsvImport.h"

#include "club/ClubTestData.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// Returns the first member whose names match byte for byte, or nullptr when there is none, so
// callers assert on the result before they read fields. The pointer refers to the club's own row:
// it needs the club alive.
const CRow* FindMember(const CTBKDB& rDB, const char* pszForename, const char* pszSurname)
{
    for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
    {
        const CRow& rRow = rDB.m_oMembers.Row(n);
        // Wrapped in std::string so that == compares the texts; two char pointers would be
        // compared by address.
        if (std::string(rRow[CMembers::FORENAME].GetString()) == pszForename &&
            std::string(rRow[CMembers::SURNAME].GetString()) == pszSurname)
            return &rRow;
    }
    return nullptr;
}

// Gathers the reasons in the importer's order, so that one comparison with an expected vector
// checks their number, order and wording together.
std::vector<std::string> Reasons(const CCsvImport& rImport)
{
    std::vector<std::string> v;
    for (const CCsvImport::Refusal& r : rImport.Refusals())
        v.push_back(r.strReason);
    return v;
}
}   // namespace

// The file literal is broken between \xA3 and the 5 because a hex escape takes in every hex digit
// that follows it: written together, the 5 would become part of the escape instead of the amount.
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
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector here.
    EXPECT_TRUE(oImport.Refusals().empty()) << Reasons(oImport).front();
    ASSERT_EQ(oImport.GoodCount(), 2);
    EXPECT_FALSE(oDB.Modified());   // nothing changes before Apply
    EXPECT_EQ(oImport.Apply(), 2);
    EXPECT_TRUE(oDB.Modified());

    // The semicolon separates fields in this file, yet the one inside the quotes stays part of the
    // surname.
    const CRow* pTam = FindMember(oDB, "Tam", "O'Neil; Jr");
    ASSERT_NE(pTam, nullptr);
    // The bare \n inside the quotes is stored as \r\n, the line break the address field keeps.
    EXPECT_STREQ((*pTam)[CMembers::POSTAL_ADDR].GetString(), "1 High St\r\nLittle Town");
    // With semicolons as separators a comma is plain text, quoted or not.
    EXPECT_STREQ((*pTam)[CMembers::STD_PHONE].GetString(), "01234, ext 5");
    EXPECT_TRUE((*pTam)[CMembers::IS_REGISTERED].GetBool());
    // The position's name becomes a number: Goalkeeper gives 1 here, and "defender", in lower
    // case, gives 2 for Ann below.
    EXPECT_EQ((*pTam)[CMembers::USUAL_POSITION].GetInt(), 1);
    // The bytes C2 A3 come back as the pound sign, and the doubled quotes as single ones.
    EXPECT_STREQ((*pTam)[CMembers::NOTES].GetString(), "owes £5, \"soon\"");
    // The file has "  Ann " with spaces around it; FindMember compares exactly, so finding her
    // shows that they were trimmed.
    const CRow* pAnn = FindMember(oDB, "Ann", "Smith");
    ASSERT_NE(pAnn, nullptr);
    EXPECT_FALSE((*pAnn)[CMembers::IS_REGISTERED].GetBool());
    EXPECT_EQ((*pAnn)[CMembers::USUAL_POSITION].GetInt(), 2);
    // The file gives no IDs, so the import has to give each new member a different one.
    EXPECT_NE((*pTam)[CMembers::ID].GetInt(), (*pAnn)[CMembers::ID].GetInt());
    ExpectSound(oDB);
}

TEST(CsvImportTest, Windows1252FilesKeepTheirPoundSign)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::OPPONENTS);
    // A lone A3 byte cannot begin a character in UTF-8, so this text is not valid UTF-8 and has to
    // be read as Windows-1252, where A3 is the pound sign. The literal is broken before "20" to
    // keep those digits out of the escape.
    ASSERT_TRUE(oImport.Prepare("Club,Ground,Notes\nRed Lion,The Green,\xA3"
                                "20 pitch fee\n"));
    ASSERT_EQ(oImport.GoodCount(), 1);
    oImport.Apply();
    ASSERT_EQ(oDB.m_oOpponents.RowCount(), 1);
    // The stored note is UTF-8: the single byte A3 has become the two bytes C2 A3.
    EXPECT_STREQ(oDB.m_oOpponents.Row(0)[COpponents::NOTES].GetString(), "£20 pitch fee");
    ExpectSound(oDB);
}

TEST(CsvImportTest, EachRefusedLineNamesItsLineAndReason)
{
    CTBKDB oDB;
    CClubTestData(oDB).AddMember("Ann", "Smith");
    // One character more than the 25 a surname may have.
    const std::string strLong(26, 'x');
    const std::string strFile = "Forename,Surname,Team,Available,Senior\n"
                                "Ann,Smith,,,\n"   // 2: already in the club
                                ",,1st Team,,\n"   // 3: no name
                                "Bob," +
                                strLong + ",,,\n" +                  // 4: too long
                                "Cy,Jones,Reserves,,\n"              // 5: unknown team
                                "Di,Ross,,Sunbathing,\n"             // 6: unknown availability
                                "Ed,Wood,,,perhaps\n"                // 7: not yes or no
                                "Fay,Ray,,,\n"                       // 8: good
                                "fay,ray,,,\n"                       // 9: good, the sheet tells case apart
                                "Fay,Ray,,,\n"                       // 10: twice in the file
                                "Gus,Zo\xC5\x82ty,,,\n" +            // 11: good, a letter of any script
                                std::string("Hal,Ni\0l,,,\n", 12);   // 12: a NUL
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
        "Line 12: a character the program cannot store (U+0000).",
    };
    EXPECT_EQ(Reasons(oImport), vExpected);
    EXPECT_EQ(oImport.GoodCount(), 3);
    EXPECT_EQ(oImport.PreviewLine(0), 8);
    EXPECT_EQ(oDB.m_oMembers.RowCount(), 1);   // a prepared import changes nothing
}

// Names of every script come in as they were typed, in a file of UTF-8; a
// column's length counts their characters, whatever their bytes.
TEST(CsvImportTest, NamesOfEveryScriptImportAsTyped)
{
    // 25 characters but 50 bytes in UTF-8, so it fits exactly when characters are counted and
    // would be refused if bytes were.
    const std::string strSurname25 = "ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ";
    const std::pair<const char*, std::string> aNames[] = {
        {"Łukasz", "Wiśniewski"},    {"Antonín", "Dvořák"},   {"Emre", "Şahin"}, {"Ștefan", "Popescu"},
        {"Γιώργος", "Παπαδόπουλος"}, {"Дмитрий", "Кузнецов"}, {"太郎", "山田"},  {"Sam", "⚽😀"},
        {"Full", strSurname25},
    };
    std::string strFile = "Forename,Surname,Notes\n";
    for (const auto& [pszForename, strSurname] : aNames)
        strFile += std::string(pszForename) + "," + strSurname + ",Wrote \"" + strSurname + "\" ✓\n";
    strFile += "Long," + strSurname25 + "Ż,\n";   // 26 characters
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(strFile)) << oImport.Error();
    EXPECT_EQ(Reasons(oImport), (std::vector<std::string>{"Line 11: Surname is longer than its 25 characters."}));
    ASSERT_EQ(oImport.GoodCount(), static_cast<int>(std::size(aNames)));
    EXPECT_EQ(oImport.PreviewCells(0)[0], "Łukasz");
    EXPECT_EQ(oImport.Apply(), static_cast<int>(std::size(aNames)));
    for (const auto& [pszForename, strSurname] : aNames)
    {
        SCOPED_TRACE(strSurname);
        const CRow* pMember = FindMember(oDB, pszForename, strSurname.c_str());
        ASSERT_NE(pMember, nullptr);
        // The whole note is compared, so a quote dropped or a character changed in the middle of
        // an unquoted field would show.
        EXPECT_EQ(std::string((*pMember)[CMembers::NOTES].GetString()), "Wrote \"" + strSurname + "\" ✓");
    }
    ExpectSound(oDB);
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
    // The preview writes a date in one form, whichever the file used: 2026-08-29 is shown as
    // 29/08/2026.
    EXPECT_EQ(oImport.PreviewCells(0), (std::vector<std::string>{"29/08/2026", "Us", "Red Lion", "2-1"}));
    oImport.Apply();
    ASSERT_EQ(oDB.m_oFixtures.RowCount(), 2);
    // The field holds a time value, so it is turned back into a calendar date before comparing.
    // "05/09/26" has to be 5 September 2026; read month first it would be 9 May.
    const CDate oSecond =
        CLocalCalendar::ToDate(static_cast<int32_t>(oDB.m_oFixtures.Row(1)[CFixtures::DATE].GetTimeT()));
    EXPECT_EQ(oSecond, CDate(5, 9, 2026));
    ExpectSound(oDB);
}

TEST(CsvImportTest, HeadersMatchWithoutRegardToCaseOrSpacesAndUnknownOnesAreListed)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::REFEREES);
    // "e mail" has to find E-mail and "NAME" Name. The last column asks for Name a second time,
    // after the first has taken it.
    ASSERT_TRUE(oImport.Prepare("NAME,e mail,Phone #2,Favourite Colour,Name\n\"Brown, Jo\",jo@ref.org,077,red,x\n"));
    // Ignored columns have an entry too, each with a note saying why, so an index here is the
    // column's place in the file.
    ASSERT_EQ(oImport.Columns().size(), 5u);
    EXPECT_EQ(oImport.Columns()[0].strField, "Name");
    EXPECT_EQ(oImport.Columns()[1].strField, "E-mail");
    EXPECT_EQ(oImport.Columns()[2].strField, "Phone #2");
    EXPECT_EQ(oImport.Columns()[3].strNote, "ignored: unknown column");
    EXPECT_EQ(oImport.Columns()[4].strNote, "ignored: another column fills Name");
    ASSERT_EQ(oImport.GoodCount(), 1);
    // The preview leaves out the ignored columns: three cells remain of five. The comma inside the
    // quotes does not split the name.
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
        // A failed Prepare leaves its cause in Error and no good line to apply.
        EXPECT_FALSE(oImport.Prepare(c.pszFile));
        EXPECT_EQ(oImport.Error(), c.pszError);
        EXPECT_EQ(oImport.GoodCount(), 0);
    }
}

namespace
{
// A member's fields as the tests name them, read from the row.
std::map<std::string, std::string> Fields(const CRow& rRow)
{
    // Has an entry for each of its seven keys, with an empty text where the member has no value. A
    // caller either lists the empty ones too or removes them before comparing.
    return {
        {"forename", rRow[CMembers::FORENAME].GetString()}, {"surname", rRow[CMembers::SURNAME].GetString()},
        {"phone1", rRow[CMembers::STD_PHONE].GetString()},  {"phone2", rRow[CMembers::ALT_PHONE].GetString()},
        {"email", rRow[CMembers::EMAIL_ADDR].GetString()},  {"address", rRow[CMembers::POSTAL_ADDR].GetString()},
        {"notes", rRow[CMembers::NOTES].GetString()},
    };
}
}   // namespace

// The member lists other club and contact programs write: the names they give
// the columns, a value's column behind "- Value", an address whole or split.
TEST(CsvImportTest, ForeignHeadersFillTheFieldsTheyName)
{
    struct Case
    {
        const char* pszShape;
        const char* pszFile;
        std::map<std::string, std::string> mapExpected;   // the fields not left empty
    };
    // A mobile or cell number goes to phone2, but numbered phones keep their order: "Phone 1 -
    // Value" fills phone1 although its type says Mobile. A formatted address is taken whole,
    // without adding its street and city again. Split parts are joined with \r\n as address lines,
    // town, county, postcode, whatever the order of the columns. "Smith, Ann" is split at the
    // comma, surname first.
    const Case aCases[] = {
        {"cell and e-mail address",
         "First Name,Last Name,Cell phone,E-mail address\nAnn,Smith,07700 900123,ann@example.org\n",
         {{"forename", "Ann"}, {"surname", "Smith"}, {"phone2", "07700 900123"}, {"email", "ann@example.org"}}},
        {"primary and secondary phones",
         "FIRST_NAME,LAST_NAME,PRIMARY_PHONE,SECONDARY_PHONE\nAnn,Smith,01632 960001,07700 900123\n",
         {{"forename", "Ann"}, {"surname", "Smith"}, {"phone1", "01632 960001"}, {"phone2", "07700 900123"}}},
        {"given and family names, values and a formatted address",
         "Name,Given Name,Family Name,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,"
         "Phone 2 - Type,Phone 2 - Value,Address 1 - Formatted,Address 1 - Street,Address 1 - City\n"
         "Ann Smith,Ann,Smith,* Home,ann@example.org,Mobile,07700 900123,Home,01632 960001,"
         "\"1 High St\nHartley\nHT4 6WY\",1 High St,Hartley\n",
         {{"forename", "Ann"},
          {"surname", "Smith"},
          {"email", "ann@example.org"},
          {"phone1", "07700 900123"},
          {"phone2", "01632 960001"},
          {"address", "1 High St\r\nHartley\r\nHT4 6WY"}}},
        {"a split address",
         "Forename,Surname,Address 1,Address 2,Town,County,Postcode\n"
         "Ann,Smith,Flat 2,1 High St,Hartley,Lancashire,HT4 6WY\n",
         {{"forename", "Ann"},
          {"surname", "Smith"},
          {"address", "Flat 2\r\n1 High St\r\nHartley\r\nLancashire\r\nHT4 6WY"}}},
        {"an address line beside the town, in another order, with a part empty",
         "Postcode,Town,Address,Mobile,Surname,Forename\nHT4 6WY,Hartley,1 High St,,Smith,Ann\n",
         {{"forename", "Ann"}, {"surname", "Smith"}, {"address", "1 High St\r\nHartley\r\nHT4 6WY"}}},
        {"the whole name only",
         "Full Name,Phone\n\"Smith, Ann\",01632 960001\n",
         {{"forename", "Ann"}, {"surname", "Smith"}, {"phone1", "01632 960001"}}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszShape);
        // A new club for each case: the same Ann Smith comes in every time and would be refused as
        // already there.
        CTBKDB oDB;
        CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
        ASSERT_TRUE(oImport.Prepare(c.pszFile)) << oImport.Error();
        EXPECT_TRUE(oImport.Refusals().empty()) << oImport.Report(1);
        ASSERT_EQ(oImport.Apply(), 1) << oImport.Report(1);
        std::map<std::string, std::string> mapGot = Fields(oDB.m_oMembers.Row(0));
        // Drops the empty fields so that a case lists just what it fills. A value put in the wrong
        // field still fails the test, since its key stays in the map.
        std::erase_if(mapGot, [](const auto& rEntry) { return rEntry.second.empty(); });
        EXPECT_EQ(mapGot, c.mapExpected) << oImport.Report(1);
        ExpectSound(oDB);
    }
}

// What another club program writes: a title line above the header, "Mobile",
// an address split over columns, and columns the club has no place for. Every
// field the club file has a place for comes in.
TEST(CsvImportTest, AMemberListFromAnotherClubProgramImportsWhole)
{
    const std::string strFile = "Riverside Rovers - squad list 2025/26\r\n"
                                ",,,,,,,,,,,\r\n"
                                "First name,Last name,Mobile,Home phone,Email address,Address 1,Address 2,Town,"
                                "County,Postcode,Shirt size,Registered,Notes\r\n"
                                "Ann,Smith,07700 900123,01632 960001,ann@example.org,Flat 2,1 High St,Hartley,,"
                                "HT4 6WY,M,Yes,Vice-captain\r\n";
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(strFile)) << oImport.Error();
    EXPECT_EQ(oImport.HeaderLine(), 3);
    EXPECT_EQ(oImport.SkippedNote(), "Lines 1 to 2 above the header were skipped.");
    EXPECT_NE(oImport.Report(0).find("Lines 1 to 2 above the header were skipped."), std::string::npos);
    std::vector<std::string> vUnknown;
    for (const CCsvImport::Match& rMatch : oImport.Columns())
        if (rMatch.bUnknown)
            vUnknown.push_back(rMatch.strHeader);
    // An unknown column does not stop the import; it is listed and its cells are left out.
    EXPECT_EQ(vUnknown, std::vector<std::string>{"Shirt size"});
    // The fields follow the order of the file's columns, so Phone #2, from "Mobile", comes before
    // Phone #1. The five address columns show as one Address.
    EXPECT_EQ(oImport.PreviewHeaders(), (std::vector<std::string>{"Forename", "Surname", "Phone #2", "Phone #1",
                                                                  "E-mail", "Address", "Registered", "Notes"}));
    ASSERT_EQ(oImport.Apply(), 1);
    const CRow& rAnn = oDB.m_oMembers.Row(0);
    // The empty county leaves no blank line in the address: the postcode follows the town
    // directly.
    const std::map<std::string, std::string> mapExpected = {
        {"forename", "Ann"},          {"surname", "Smith"},
        {"phone1", "01632 960001"},   {"phone2", "07700 900123"},
        {"email", "ann@example.org"}, {"address", "Flat 2\r\n1 High St\r\nHartley\r\nHT4 6WY"},
        {"notes", "Vice-captain"},
    };
    EXPECT_EQ(Fields(rAnn), mapExpected);
    EXPECT_TRUE(rAnn[CMembers::IS_REGISTERED].GetBool());
    ExpectSound(oDB);
}

TEST(CsvImportTest, TheHeaderIsTheFirstLineNamingTwoFields)
{
    struct Case
    {
        const char* pszFile;
        int nHeaderLine;
        const char* pszNote;
    };
    const Case aCases[] = {
        {"Forename,Surname\nAnn,Smith\n", 1, ""},
        {"Members\nForename,Surname\nAnn,Smith\n", 2, "Line 1 above the header was skipped."},
        // "Referee" names a field alone; the header names two.
        {"Referee\nForename,Surname\nAnn,Smith\n", 2, "Line 1 above the header was skipped."},
        // A file of one column still has its header.
        {"Squad\nName\nAnn Smith\n", 2, "Line 1 above the header was skipped."},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszFile);
        CTBKDB oDB;
        CCsvImport oImport(oDB, CCsvImport::Kind::REFEREES);
        ASSERT_TRUE(oImport.Prepare(c.pszFile)) << oImport.Error();
        EXPECT_EQ(oImport.HeaderLine(), c.nHeaderLine);
        // The note is empty when the header is the first line.
        EXPECT_EQ(oImport.SkippedNote(), c.pszNote);
        ASSERT_EQ(oImport.GoodCount(), 1);
        EXPECT_EQ(oImport.PreviewLine(0), c.nHeaderLine + 1);
    }
    // Far down the file a line is a record, not a header.
    std::string strFile;
    for (int n = 0; n < 10; ++n)
        strFile += "Squad list\n";
    strFile += "Forename,Surname\nAnn,Smith\n";
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    EXPECT_FALSE(oImport.Prepare(strFile));
    EXPECT_EQ(oImport.Error(), "No column of the header line names a field of the members.");
}

// A column no name is known for is pointed at a field by hand; the choice,
// kept as a text under the header's key, is taken again for the next file
// with the same header and not for another.
TEST(CsvImportTest, AColumnMappedByHandIsRememberedForTheSameHeader)
{
    // "First" and "Last" are known names for Forename and Surname; "Work Mobile" and "Shirt" are
    // not, and these are the two columns mapped below.
    const std::string strFile = "First,Last,Work Mobile,Shirt\nAnn,Smith,07700 900123,M\n";
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare(strFile));
    ASSERT_TRUE(oImport.Columns()[2].bUnknown);
    EXPECT_EQ(oImport.PreviewHeaders(), (std::vector<std::string>{"Forename", "Surname"}));
    // The choices begin with the one that ignores a column. Parts of an address, such as Postcode,
    // can be chosen by themselves, while Balance is not offered.
    const std::vector<std::string> vChoices = oImport.FieldChoices();
    EXPECT_EQ(vChoices.front(), CCsvImport::IGNORE);
    EXPECT_NE(std::find(vChoices.begin(), vChoices.end(), "Phone #2"), vChoices.end());
    EXPECT_NE(std::find(vChoices.begin(), vChoices.end(), "Postcode"), vChoices.end());
    EXPECT_EQ(std::find(vChoices.begin(), vChoices.end(), "Balance"), vChoices.end());

    EXPECT_TRUE(oImport.MapColumn(2, "Phone #2"));
    EXPECT_TRUE(oImport.MapColumn(3, CCsvImport::IGNORE));
    // The columns are 0 to 3, so 4 is out of range, and "Shoe size" below is not a field. Both
    // calls return false and leave no trace in the mapping.
    EXPECT_FALSE(oImport.MapColumn(4, "Phone #2"));
    EXPECT_FALSE(oImport.MapColumn(1, "Shoe size"));
    EXPECT_EQ(oImport.Columns()[2].strField, "Phone #2");
    EXPECT_TRUE(oImport.Columns()[2].bByHand);
    // The preview follows the mapping at once, without another Prepare: the phone is now a third
    // cell.
    EXPECT_EQ(oImport.PreviewCells(0), (std::vector<std::string>{"Ann", "Smith", "07700 900123"}));
    // Holds the choices made by hand and no others, as column=field joined by semicolons. Columns
    // 0 and 1, matched by their names, are not in it.
    const std::string strMapping = oImport.Mapping();
    EXPECT_EQ(strMapping, "2=Phone #2;3=(ignore)");
    const std::string strKey = oImport.HeaderKey();

    // The next file of the same shape (its names in another case) takes it.
    CCsvImport oNext(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oNext.Prepare("FIRST,LAST,Work mobile,Shirt\nBob,Jones,07700 900456,L\n"));
    EXPECT_EQ(oNext.HeaderKey(), strKey);
    // Comes after Prepare because the text names columns by their index in the header just read.
    oNext.ApplyMapping(strMapping);
    EXPECT_EQ(oNext.Mapping(), strMapping);
    ASSERT_EQ(oNext.Apply(), 1);
    // The first importer was never applied, so row 0 is Bob, the member of the second file.
    EXPECT_STREQ(oDB.m_oMembers.Row(0)[CMembers::ALT_PHONE].GetString(), "07700 900456");

    // Another header, or the same for another list, is another key.
    CCsvImport oOther(oDB, CCsvImport::Kind::MEMBERS);
    // The same names without the Shirt column: a header that lacks one column has to give another
    // key.
    ASSERT_TRUE(oOther.Prepare("First,Last,Work Mobile\nCy,Ward,0\n"));
    EXPECT_NE(oOther.HeaderKey(), strKey);
    CCsvImport oReferees(oDB, CCsvImport::Kind::REFEREES);
    // Exactly the first file, prepared for referees: the key depends on the kind of list as well
    // as on the header.
    ASSERT_TRUE(oReferees.Prepare(strFile));
    EXPECT_NE(oReferees.HeaderKey(), strKey);
    // A kept text that fits nothing is passed over.
    oOther.ApplyMapping("9=Phone #2;x=E-mail;2=Shoe size;;2");
    // Each piece of that text fails in its own way: column 9 does not exist, "x" is no number,
    // "Shoe size" is no field, one piece is empty and the last has no "=". None of them leaves a
    // choice behind.
    EXPECT_EQ(oOther.Mapping(), "");
    ExpectSound(oDB);
}

// A field chosen by hand wins over the column that names it.
TEST(CsvImportTest, AFieldChosenByHandTakesItFromTheNamedColumn)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oImport.Prepare("Forename,Surname,Mobile,Work Mobile\nAnn,Smith,077,078\n"));
    // By its name "Mobile" fills Phone #2. The choice for column 3 takes the field from it, so
    // column 2 becomes ignored and the cell shows 078 instead of 077.
    ASSERT_TRUE(oImport.MapColumn(3, "Phone #2"));
    EXPECT_EQ(oImport.Columns()[2].strNote, "ignored: another column fills Phone #2");
    EXPECT_EQ(oImport.PreviewCells(0), (std::vector<std::string>{"Ann", "Smith", "078"}));
}

TEST(CsvImportTest, AFixtureAlreadyInTheClubOrEarlierInTheFileIsRefused)
{
    CTBKDB oDB;
    CCsvImport oFirst(oDB, CCsvImport::Kind::FIXTURES);
    ASSERT_TRUE(oFirst.Prepare("Date,Home Team,Away Team\n2026-08-30,Us,Red Lion\n"));
    ASSERT_EQ(oFirst.Apply(), 1);
    CCsvImport oImport(oDB, CCsvImport::Kind::FIXTURES);
    ASSERT_TRUE(oImport.Prepare("Date,Type,Home Team,Away Team\n"
                                "30/08/2026,Cup,US,red lion\n"       // 2: in the club, names in another case
                                "2026-09-06,League,Blue Star,Us\n"   // 3: good
                                "06/09/26,Friendly,Blue Star,Us\n"   // 4: line 3 again
                                "2026-09-06,League,Us,Blue Star\n"   // 5: good, the other way round
                                "2026-09-13,League,Blue Star,Us\n"   // 6: good, another day
                                ));
    // The names are quoted as the refused line writes them, the date in its full form.
    const std::vector<std::string> vExpected = {
        "Line 2: the fixture of 30/08/2026, US v red lion, is already in the club.",
        "Line 4: the fixture of 06/09/2026, Blue Star v Us, is on line 3 already.",
    };
    EXPECT_EQ(Reasons(oImport), vExpected);
    EXPECT_EQ(oImport.GoodCount(), 3);
    EXPECT_EQ(oImport.Apply(), 3);
    // The fixture from the first import and the three good lines of the second.
    EXPECT_EQ(oDB.m_oFixtures.RowCount(), 4);
    ExpectSound(oDB);
}

// An own export's guarding apostrophes come off; a file's own apostrophes stay.
TEST(CsvImportTest, TheApostropheBeforeAFormulaIsTakenOff)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    // The apostrophe goes when =, - or + follows it at the start of a field. In the notes the
    // first apostrophe stands before a t and the others are inside the text, so all of them stay.
    ASSERT_TRUE(oImport.Prepare("Forename,Surname,Phone #1,Notes\n'=Kit,'-Man,'+44 1,'tis ''=x\n"));
    ASSERT_EQ(oImport.Apply(), 1);
    const CRow& rRow = oDB.m_oMembers.Row(0);
    EXPECT_STREQ(rRow[CMembers::FORENAME].GetString(), "=Kit");
    EXPECT_STREQ(rRow[CMembers::SURNAME].GetString(), "-Man");
    EXPECT_STREQ(rRow[CMembers::STD_PHONE].GetString(), "+44 1");
    EXPECT_STREQ(rRow[CMembers::NOTES].GetString(), "'tis ''=x");
}

// The reason in a column of its own counts, wherever "Available" stands.
TEST(CsvImportTest, AReasonBeforeTheAvailableColumnIsKept)
{
    CTBKDB oDB;
    CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
    // The reason is read before the "No" that makes Ann unavailable, so taking in the later column
    // must not clear it. The Name column is split at its space into forename and surname.
    ASSERT_TRUE(oImport.Prepare("Name,Reason,Available\nAnn Smith,Injured,No\nBob Jones,,Yes\n"));
    ASSERT_EQ(oImport.Apply(), 2);
    for (int n = 0; n < 2; ++n)
    {
        const CRow& rRow = oDB.m_oMembers.Row(n);
        // Told apart by name, so the test does not depend on the order in which the rows were
        // added.
        const bool bAnn = std::string(rRow[CMembers::FORENAME].GetString()) == "Ann";
        EXPECT_EQ(rRow[CMembers::IS_AVAILABLE].GetBool(), !bAnn);
        // "Injured" is stored as 1; a member without a reason has 0.
        EXPECT_EQ(rRow[CMembers::UNAVAIL_REASON].GetInt(), bAnn ? 1 : 0);
    }
}
