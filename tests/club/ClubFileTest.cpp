/*
 * Saves clubs through CClubFile::Write and reads them back through CClubFile::Read, mostly in
 * memory, comparing the two sides as text. Fill builds the common sample club, Saved turns a club
 * into bytes, Opened turns bytes into a new club, and Contents gives the text that is compared.
 * The refusal tests share a fixture that holds an open club and its saved image; they damage
 * copies of that image on disk and check the error code, the message and that the open club stayed
 * as it was. The later tests pin the version-2 bytes and the reading of version-1 files.
 */
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "quire/Row.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/FileException.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/MemStream.h"
#include "sash/core/Utf8.h"
#include "support/Repeated.h"
#include "support/TempDir.h"
#include "support/Version1Clubs.h"
#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

namespace
{
// Everything a club holds, as text: every table's identity counter and every
// field of every row.
std::string Contents(const CTBKDB& rDB)
{
    // Row status and the modified flag are not part of this text, so tests that care about them
    // check them separately. The counter is included because two clubs with equal rows could still
    // number their next row differently.
    std::string strText;
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& oTable = rDB.Table(n);
        strText += std::string(oTable.Name()) + " " + std::to_string(oTable.IdentityValue()) + "\n";
        for (int nRow = 0; nRow < oTable.RowCount(); ++nRow)
        {
            for (int k = 0; k < oTable.ColumnCount(); ++k)
                strText += std::string(oTable.Row(nRow)[k].DebugText()) + "|";
            strText += "\n";
        }
    }
    return strText;
}

// The club is taken by non-const reference because writing changes it: a modified club is
// unmodified afterwards. The stream works on oBuffer, so it is closed before the buffer is
// returned.
CBuffer Saved(CTBKDB& rDB)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    CClubFile::Write(rDB, oStream);
    oStream.Close();
    return oBuffer;
}

// The stream needs a buffer it may change, so the image is copied first and the caller's const
// image can be opened again or compared later.
std::unique_ptr<CTBKDB> Opened(const CBuffer& rImage)
{
    CBuffer oBuffer(rImage);
    CMemStream oStream(oBuffer);
    oStream.Open();
    return CClubFile::Read(oStream);
}

// The four little-endian bytes of a 32-bit value, as an image holds them.
std::string Int32Bytes(int32_t nValue)
{
    std::string strBytes(4, '\0');
    // The lowest byte goes first: 513 is 0x201 and gives 01 02 00 00. The cast to unsigned comes
    // before the shift so that a negative value shifts as its plain bit pattern.
    for (int n = 0; n < 4; ++n)
        strBytes[n] = static_cast<char>(static_cast<uint32_t>(nValue) >> (8 * n));
    return strBytes;
}

// Truncation matters because the loops below write file after file to one path, and a shorter file
// must not keep the tail of a longer one. The size is passed so that zero bytes are written too.
// The stream closes when the function returns, so the file is complete for the reader that
// follows.
void WriteBytes(const std::string& strPath, const void* pData, size_t nBytes)
{
    std::ofstream oOut(strPath, std::ios::binary | std::ios::trunc);
    oOut.write(static_cast<const char*>(pData), static_cast<std::streamsize>(nBytes));
}

// A small club with a row in most tables.
void Fill(CTBKDB& rDB)
{
    // Other tests rely on the order here: Ann is member row 0 and Bob row 1, the bank account
    // follows the default account as row 1, and the team sheet is row 0.
    CClubTestData oData(rDB);
    CRow& oAnn = oData.AddMember("Ann", "Able");
    CRow& oBob = oData.AddMember("Bob", "Baker");
    // Version2TextThatIsNotUtf8OrTooLongIsRefused searches the saved image for this exact text and
    // for the surname Able, so a change to either has to be made there as well.
    oAnn[CMembers::NOTES] = "Keeps goal.\r\nPhone after six.";
    oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&oAnn, 500, 500}, {&oBob, 500, 0}}, CBalSheet::FROM_LINES, 0,
                  {{1, 3500}});
    oData.AddAccount("Bank", 12345);
    oData.AddTeamSheet({&oAnn, &oBob});
    oData.AddStat(rDB.m_oMemStats, 1, 3, 2.0);
}

TEST(ClubFileTest, NewClubReadsBackWithItsDefaultRows)
{
    CTBKDB oNew;
    const CBuffer oImage = Saved(oNew);
    const auto pRead = Opened(oImage);
    EXPECT_EQ(Contents(*pRead), Contents(oNew));
    EXPECT_FALSE(pRead->Modified());
    // A row that came from a file must count as existing, not as new or changed, even though the
    // reader has just built it.
    for (int n = 0; n < pRead->TableCount(); ++n)
        for (int nRow = 0; nRow < pRead->Table(n).RowCount(); ++nRow)
            EXPECT_EQ(pRead->Table(n).Row(nRow).Status(), CRow::EXISTING);

    // The numbering goes on after the default rows.
    CClubTestData oData(*pRead);
    // The first member gets 1, as a new club has no member row, while the item and the account get
    // 2, because a default row in each of those tables already holds 1.
    EXPECT_EQ(oData.AddMember("Ann", "Able")[CMembers::ID].GetInt(), 1);
    EXPECT_EQ(oData.AddItem("Match", CBalSheet::NO_AMOUNT, 0, {})[CBalSheet::ID].GetInt(), 2);
    EXPECT_EQ(oData.AddAccount("Bank", 0)[CAccounts::ID].GetInt(), 2);
    ExpectSound(*pRead);
}

TEST(ClubFileTest, ChangedClubReadsBackEqualAndUnmodified)
{
    CTBKDB oDB;
    Fill(oDB);
    // Without this check the test for an unmodified club after the save would prove nothing, since
    // the flag might never have been set.
    ASSERT_TRUE(oDB.Modified());
    const CBuffer oImage = Saved(oDB);
    EXPECT_FALSE(oDB.Modified());
    const auto pRead = Opened(oImage);
    EXPECT_EQ(Contents(*pRead), Contents(oDB));
    EXPECT_FALSE(pRead->Modified());
    ExpectSound(*pRead);
}

TEST(ClubFileTest, DeletedHighestMemberIsNotNumberedAgainAfterReopening)
{
    CTBKDB oDB;
    Fill(oDB);
    // Row 1 is Bob, whose identity is 2. Numbering on from the highest row left, Ann's 1, would
    // give 2 to the next member; the expected 3 shows that the counter itself is stored in the
    // file and read back.
    CClubEditor(oDB).DeleteMember(oDB.m_oMembers.Row(1));
    const auto pRead = Opened(Saved(oDB));
    EXPECT_EQ(CClubTestData(*pRead).AddMember("Cy", "Cole")[CMembers::ID].GetInt(), 3);
    ExpectSound(*pRead);
}

TEST(ClubFileTest, EveryWrittenFileStartsWithTheHeader)
{
    CTBKDB oNew, oFilled;
    Fill(oFilled);
    // The same six bytes as "TBKF\x02\x0A" in the refusal cases below: four bytes of magic, then
    // the version 0x0A02 with its low byte first.
    const uint8_t abHeader[] = {0x54, 0x42, 0x4B, 0x46, 0x02, 0x0A};
    for (CTBKDB* pDB : {&oNew, &oFilled})
    {
        const CBuffer oImage = Saved(*pDB);
        // Stops the test before the loop could read past the end of a short image.
        ASSERT_GT(oImage.Size(), sizeof(abHeader));
        for (size_t n = 0; n < sizeof(abHeader); ++n)
            EXPECT_EQ(oImage.Buffer()[n], abHeader[n]) << n;
    }
}

TEST(ClubFileTest, ClubRoundTripsThroughAFile)
{
    CTempDir oDir;
    const std::string strPath = oDir.File("club.tbk");
    CTBKDB oDB;
    Fill(oDB);
    {
        // The writing file lives in a block of its own, so it is closed and gone before the same
        // path is opened for reading.
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oDB, oFile);
        oFile.Close();
    }
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    const auto pRead = CClubFile::Read(oFile);
    // Nothing may be left over: the reader has to consume exactly the bytes the writer produced.
    EXPECT_EQ(oFile.Remaining(), 0u);
    EXPECT_EQ(Contents(*pRead), Contents(oDB));
}

// The refused files: reading each leaves the caller's club as it was.
class CClubFileRefusalTest : public testing::Test
{
protected:
    // Runs afresh for each test, so one test's reads cannot affect another's club. The pointer and
    // the text are recorded before a test reads anything, and the image comes from the same club,
    // so a successful read of it must give m_strOriginal again.
    CClubFileRefusalTest() : m_pDB(std::make_unique<CTBKDB>())
    {
        Fill(*m_pDB);
        m_pOriginal = m_pDB.get();
        m_strOriginal = Contents(*m_pDB);
        m_oImage = Saved(*m_pDB);
    }

    // Reads the file into the caller's club and returns the error code, or
    // -1 when the file was read.
    int ReadFile(const std::string& strPath, std::string& strMessage)
    {
        // Read replaces m_pDB only when it succeeds. Only CFileException is turned into a code;
        // another exception escapes and fails the test. On success strMessage keeps what the
        // caller had in it.
        try
        {
            CFile oFile;
            oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
            CClubFile::Read(oFile, m_pDB);
            return -1;
        }
        catch (const CFileException& e)
        {
            strMessage = e.ErrorText();
            return e.ErrorCode();
        }
    }

    // The two checks catch different failures: the pointer shows a club replaced by another, even
    // an equal one, and the text shows a club changed in place.
    void ExpectUntouched()
    {
        EXPECT_EQ(m_pDB.get(), m_pOriginal);
        EXPECT_EQ(Contents(*m_pDB), m_strOriginal);
    }

    CTempDir m_oDir;
    std::unique_ptr<CTBKDB> m_pDB;   // the caller's club
    // Used only for comparing addresses; m_pDB owns the club, and this pointer must not be
    // followed once a read has succeeded.
    const CTBKDB* m_pOriginal;       // the object it held before
    std::string m_strOriginal;       // what it held before
    CBuffer m_oImage;                // its saved file
};

struct CHeaderCase
{
    const char* pszName;
    std::string strBytes;   // the start of the file; a full image follows when bImage
    bool bImage;
    int nCode;   // CFileException code expected
};

TEST_F(CClubFileRefusalTest, ForeignOrUnsupportedFilesAreRefusedMagicFirst)
{
    // The valid image without its six header bytes, so that a case can put its own header in front
    // of a body that is otherwise good.
    const std::string strImage(reinterpret_cast<const char*>(m_oImage.Buffer()) + 6, m_oImage.Size() - 6);
    // Headers are built with an explicit length of 6 because a plain literal ends at its first
    // zero byte: "TBKF\x00\x0A" would shrink to four bytes. The cases also fix the order of the
    // checks. With both magic and version wrong the answer is BAD_FORMAT, and four foreign bytes
    // are already enough for it, so the magic is judged before the version is read. Fewer than
    // four bytes, or a cut inside the version, is a failed read.
    const CHeaderCase aCases[] = {
        {"version 0x0A03", std::string("TBKF\x03\x0A", 6), true, CFileException::BAD_VERSION},
        {"version 0x0A00", std::string("TBKF\x00\x0A", 6), true, CFileException::BAD_VERSION},
        {"version 0x0B02", std::string("TBKF\x02\x0B", 6), true, CFileException::BAD_VERSION},
        // Read as version 1, TeamSels holds two columns more than it had.
        {"a version-2 image under version 1", std::string("TBKF\x01\x0A", 6), true, CFileException::BAD_FORMAT},
        {"other magic", std::string("TBKM\x01\x0A", 6), true, CFileException::BAD_FORMAT},
        {"magic and version wrong", std::string("XBKF\x02\x0B", 6), true, CFileException::BAD_FORMAT},
        {"text file", "Hello, world\n", false, CFileException::BAD_FORMAT},
        {"four foreign bytes", "ABCD", false, CFileException::BAD_FORMAT},
        {"empty", "", false, CFileException::READ_FAILED},
        {"three bytes", "TBK", false, CFileException::READ_FAILED},
        {"header cut in the version", "TBKF\x01", false, CFileException::READ_FAILED},
        {"header only", std::string("TBKF\x01\x0A", 6), false, CFileException::READ_FAILED},
        {"version-2 header only", std::string("TBKF\x02\x0A", 6), false, CFileException::READ_FAILED},
    };
    // Indexed by the CFileException code, so the positions follow the values of that enum. The
    // codes no case expects hold nullptr; a case with a new code needs its text here first. The
    // texts are compared letter for letter with the program's messages.
    const char* const apszFormats[] = {nullptr,
                                       nullptr,
                                       "An error occured reading from:\n\n%s",
                                       nullptr,
                                       nullptr,
                                       "The file format is incorrect for:\n\n%s",
                                       "The file version is unsupported for:\n\n%s"};
    for (const CHeaderCase& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const std::string strPath = m_oDir.File("refused.tbk");
        const std::string strFile = oCase.strBytes + (oCase.bImage ? strImage : "");
        WriteBytes(strPath, strFile.data(), strFile.size());
        std::string strMessage;
        EXPECT_EQ(ReadFile(strPath, strMessage), oCase.nCode);
        CString strExpected;
        strExpected.Format(apszFormats[oCase.nCode], strPath.c_str());
        EXPECT_EQ(strMessage, std::string(strExpected));
        ExpectUntouched();
    }
}

// A club whose counter has issued the last identity there is would number
// its next row past the top: the file is refused as not a club file.
TEST_F(CClubFileRefusalTest, IdentityCounterThatCannotIssueAnotherIsRefused)
{
    CTBKDB oCrafted;
    Fill(oCrafted);
    // Only the counter is pushed to its top value. Saving such a club succeeds, so it is the
    // reader that has to refuse it.
    oCrafted.m_oFixtures.RaiseIdentity(std::numeric_limits<int>::max());
    const CBuffer oImage = Saved(oCrafted);
    const std::string strPath = m_oDir.File("crafted.tbk");
    WriteBytes(strPath, oImage.Buffer(), oImage.Size());
    std::string strMessage;
    EXPECT_EQ(ReadFile(strPath, strMessage), CFileException::BAD_FORMAT);
    EXPECT_EQ(strMessage, "The file format is incorrect for:\n\n" + strPath);
    ExpectUntouched();
}

// A version-2 file whose text is not UTF-8, or longer than its column in
// characters, is refused with the format message and nothing of it read;
// so is a version-1 file that claims to be of version 2.
TEST_F(CClubFileRefusalTest, Version2TextThatIsNotUtf8OrTooLongIsRefused)
{
    const std::string strImage(reinterpret_cast<const char*>(m_oImage.Buffer()), m_oImage.Size());
    const std::string strNotes = "Keeps goal.\r\nPhone after six.";
    // The length 5 keeps the terminating zero in the search, so the match is the end of a stored
    // text and not the start of a longer one.
    const size_t nSurname = strImage.find(std::string("Able\0", 5));
    // Notes are stored as a four-byte length followed by the text. Searching for both puts nNotes
    // on the length, which is why the cases below add 4 to reach the first letter.
    const size_t nNotes = strImage.find(Int32Bytes(static_cast<int32_t>(strNotes.size())) + strNotes);
    // A text that was not found would give npos, and replace would then throw instead of reporting
    // what is missing.
    ASSERT_NE(nSurname, std::string::npos);
    ASSERT_NE(nNotes, std::string::npos);
    std::string strVersion1 = CFileBytes::Read(Version1Path("accents", ".tbk").c_str());
    // Byte 4 is the low byte of the version, so this alone turns 0x0A01 into 0x0A02 and leaves the
    // old texts as they were.
    strVersion1[4] = '\x02';
    // Each case has one thing wrong. 0xC1 and 0xFF never occur in UTF-8, and 0xA3 can only
    // continue a character, not begin one. The long surname replaces 27 bytes by 27, so the data
    // after it keeps its place. The long notes get a matching length of 513, so it is the column's
    // limit of 512 characters that refuses them and not a broken length.
    const struct
    {
        const char* pszName;
        std::string strFile;
    } aCases[] = {
        {"a surname not UTF-8", std::string(strImage).replace(nSurname, 1, "\xC1")},
        {"a surname of 26 characters", std::string(strImage).replace(nSurname, 27, std::string(26, 'x') + '\0')},
        {"notes not UTF-8", std::string(strImage).replace(nNotes + 4, 1, "\xFF")},
        {"notes of a Windows-1252 pound sign", std::string(strImage).replace(nNotes + 4, 1, "\xA3")},
        {"notes of 513 characters",
         std::string(strImage).replace(nNotes, 4 + strNotes.size(), Int32Bytes(513) + std::string(513, 'x'))},
        {"a version-1 file under version 2", strVersion1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = m_oDir.File("refused.tbk");
        WriteBytes(strPath, c.strFile.data(), c.strFile.size());
        std::string strMessage;
        EXPECT_EQ(ReadFile(strPath, strMessage), CFileException::BAD_FORMAT);
        EXPECT_EQ(strMessage, "The file format is incorrect for:\n\n" + strPath);
        ExpectUntouched();
    }
}

TEST_F(CClubFileRefusalTest, TruncatedFileAtAnyLengthKeepsTheOpenClub)
{
    const std::string strPath = m_oDir.File("cut.tbk");
    // Covers every length from the empty file to one byte short of the whole image.
    for (uint32_t nLength = 0; nLength < m_oImage.Size(); ++nLength)
    {
        SCOPED_TRACE(nLength);
        WriteBytes(strPath, m_oImage.Buffer(), nLength);
        std::string strMessage;
        const int nCode = ReadFile(strPath, strMessage);
        // Both codes are accepted, as the test does not fix which of them a given cut leads to;
        // the message must name the file in either case.
        EXPECT_TRUE(nCode == CFileException::READ_FAILED || nCode == CFileException::BAD_FORMAT) << nCode;
        EXPECT_NE(strMessage.find(strPath), std::string::npos);
        // Only the pointer is compared for each length; the full text is compared once, after the
        // loop. The assertion ends the loop at the first length that replaces the club, rather
        // than failing for all that follow.
        ASSERT_EQ(m_pDB.get(), m_pOriginal);
    }
    ExpectUntouched();

    // The whole file opens, in place of the club held before.
    WriteBytes(strPath, m_oImage.Buffer(), m_oImage.Size());
    std::string strMessage;
    EXPECT_EQ(ReadFile(strPath, strMessage), -1);
    EXPECT_EQ(Contents(*m_pDB), m_strOriginal);
    EXPECT_FALSE(m_pDB->Modified());
    ExpectSound(*m_pDB);
}

// ---- Version 2: every text in UTF-8, the new columns; version 1 read -------

// Names in several scripts, the longest filling their columns with letters
// of two, three and four bytes, through a save and a reopening.
TEST(ClubFileTest, NamesOfEveryScriptComeBackAsTheyWent)
{
    // All three have 25 characters but take 50, 75 and 100 bytes, so they come back whole only if
    // the column's limit counts characters and not bytes.
    const std::string strPolish25 = Repeated("Ż", 25), strJapanese25 = Repeated("山", 25), strEmoji25 = Repeated("😀", 25);
    const std::pair<std::string, std::string> aNames[] = {
        {"Łukasz", "Wiśniewski"},     {"Antonín", "Dvořák"},   {"Emre", "Şahin"}, {"Ștefan", "Popescu"},
        {"Γιώργος", "Παπαδόπουλος"},  {"Дмитрий", "Кузнецов"}, {"太郎", "山田"},  {"⚽", "😀"},
        {strPolish25, strJapanese25}, {"Full", strEmoji25},
    };
    CTBKDB oDB;
    CClubTestData oData(oDB);
    for (const auto& [strForename, strSurname] : aNames)
        oData.AddMember(strForename.c_str(), strSurname.c_str())[CMembers::NOTES] = (strSurname + " ✓").c_str();
    const auto pRead = Opened(Saved(oDB));
    // The loop below uses the row number as an index into aNames, so the counts must agree before
    // it starts.
    ASSERT_EQ(pRead->m_oMembers.RowCount(), static_cast<int>(std::size(aNames)));
    for (int n = 0; n < pRead->m_oMembers.RowCount(); ++n)
    {
        SCOPED_TRACE(aNames[n].second);
        const CRow& rMember = pRead->m_oMembers.Row(n);
        EXPECT_EQ(std::string(rMember[CMembers::FORENAME].GetString()), aNames[n].first);
        EXPECT_EQ(std::string(rMember[CMembers::SURNAME].GetString()), aNames[n].second);
        EXPECT_EQ(std::string(rMember[CMembers::NOTES].GetString()), aNames[n].second + " ✓");
    }
    EXPECT_EQ(Contents(*pRead), Contents(oDB));
    ExpectSound(*pRead);
}

TEST(ClubFileTest, FormationFixtureAndTransactionsComeBackAsStored)
{
    CTBKDB oDB;
    Fill(oDB);
    auto pFixture = oDB.m_oFixtures.CreateRow();
    (*pFixture)[CFixtures::AWAY_TEAM] = "Górnik Zabrze";
    // The row is handed over to the table by the move, so pFixture cannot be used afterwards; the
    // identity is read from the row that InsertRow returns.
    const int iFixtureID = (*oDB.m_oFixtures.InsertRow(std::move(pFixture), true))[CFixtures::ID].GetInt();
    CRow& rSheet = oDB.m_oTeamSels.Row(0);
    rSheet[CTeamSels::FORMATION] = static_cast<int>(CTeamSels::FORMATION_532);
    rSheet[CTeamSels::FIXTURE_ID] = iFixtureID;
    CClubTestData(oDB).AddTeamSheet({});   // a sheet as new: 4-4-2, no fixture

    // Row 0 is the default account of a new club, so row 1 is the bank account added by Fill.
    const int iAccountID = oDB.m_oAccounts.Row(1)[CAccounts::ID].GetInt();
    const std::string strDescription = Repeated("Ł", 99) + "€";   // 100 characters, 201 bytes
    auto pLine = oDB.m_oAcctTrans.CreateRow();
    (*pLine)[CAcctTrans::ACCOUNT_ID] = iAccountID;
    (*pLine)[CAcctTrans::DATE] = static_cast<time_t>(1726358400);
    (*pLine)[CAcctTrans::DESCRIPTION] = strDescription.c_str();
    (*pLine)[CAcctTrans::REFERENCE] = "CHQ 000123 / Ref ŁÓDŹ";
    (*pLine)[CAcctTrans::AMOUNT] = -12345;
    (*pLine)[CAcctTrans::CLEARED] = true;
    (*pLine)[CAcctTrans::NOTES] = "Pitch hire, two Saturdays.\r\nPaid by cheque.";
    oDB.m_oAcctTrans.InsertRow(std::move(pLine), true);
    // This line sets only its account and amount, so the columns left alone must survive the round
    // trip as well. The check before the insert fixes that a new line starts as not cleared.
    auto pNew = oDB.m_oAcctTrans.CreateRow();
    EXPECT_FALSE((*pNew)[CAcctTrans::CLEARED].GetBool());
    (*pNew)[CAcctTrans::ACCOUNT_ID] = iAccountID;
    (*pNew)[CAcctTrans::AMOUNT] = 500;
    oDB.m_oAcctTrans.InsertRow(std::move(pNew), true);
    // Checked before saving too, so that an unsound club read back can be blamed on the file and
    // not on how the test built it.
    ExpectSound(oDB);

    const auto pRead = Opened(Saved(oDB));
    EXPECT_EQ(Contents(*pRead), Contents(oDB));
    const CRow& rRead = pRead->m_oTeamSels.Row(0);
    EXPECT_EQ(rRead[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_532);
    EXPECT_EQ(rRead[CTeamSels::FIXTURE_ID].GetInt(), iFixtureID);
    EXPECT_EQ(pRead->m_oTeamSels.Row(1)[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_442);
    EXPECT_TRUE(pRead->m_oTeamSels.Row(1)[CTeamSels::FIXTURE_ID].IsNull());
    const CRow& rLine = pRead->m_oAcctTrans.Row(0);
    EXPECT_EQ(rLine[CAcctTrans::ACCOUNT_ID].GetInt(), iAccountID);
    EXPECT_EQ(rLine[CAcctTrans::DATE].GetTimeT(), 1726358400);
    EXPECT_EQ(std::string(rLine[CAcctTrans::DESCRIPTION].GetString()), strDescription);
    EXPECT_STREQ(rLine[CAcctTrans::REFERENCE].GetString(), "CHQ 000123 / Ref ŁÓDŹ");
    EXPECT_EQ(rLine[CAcctTrans::AMOUNT].GetInt(), -12345);
    EXPECT_TRUE(rLine[CAcctTrans::CLEARED].GetBool());
    // Two lines were inserted and the counter still stands at 2, so reading added no opening line
    // of its own.
    EXPECT_EQ(pRead->m_oAcctTrans.IdentityValue(), 2);
    ExpectSound(*pRead);
}

// A transactional account with a balance and no lines, as a club made before
// transactions were kept holds it, opens with that balance as its opening
// line, dated today, so no later change of the accounts loses it; the club
// opens unmodified and sound. An account with lines is left as it is.
TEST(ClubFileTest, ABalanceKeptWithoutTransactionsOpensAsItsOpeningLine)
{
    // The opening line is dated with the current day, so clock and zone are pinned to make the
    // date expected below the same on every run.
    const CZoneScope oZone("Europe/London", 1759392000);   // 2025-10-02 09:00 in London
    CTBKDB oDB;
    // One account with a balance and one without: only the first may get an opening line, hence
    // the single row expected below. They follow the default account, so Old Bank is row 1.
    for (const auto& [pszName, nBalance] : {std::pair{"Old Bank", 5000}, std::pair{"Empty", 0}})
    {
        auto pAccount = oDB.m_oAccounts.CreateRow();
        (*pAccount)[CAccounts::NAME] = pszName;
        (*pAccount)[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
        (*pAccount)[CAccounts::BALANCE] = nBalance;
        oDB.m_oAccounts.InsertRow(std::move(pAccount), true);
    }
    // The balances were set directly on the rows, so the total row is brought up to date before
    // the club is saved.
    oDB.m_oAccounts.UpdateTotal();
    const auto pRead = Opened(Saved(oDB));
    ASSERT_EQ(pRead->m_oAcctTrans.RowCount(), 1);
    const CRow& rLine = pRead->m_oAcctTrans.Row(0);
    EXPECT_EQ(rLine[CAcctTrans::ACCOUNT_ID].GetInt(), oDB.m_oAccounts.Row(1)[CAccounts::ID].GetInt());
    EXPECT_STREQ(rLine[CAcctTrans::DESCRIPTION].GetString(), "Opening balance");
    EXPECT_EQ(rLine[CAcctTrans::AMOUNT].GetInt(), 5000);
    EXPECT_TRUE(rLine[CAcctTrans::CLEARED].GetBool());
    EXPECT_EQ(rLine[CAcctTrans::DATE].GetTimeT(), CLocalCalendar::ToTimeValue(CDate(2, 10, 2025)));
    // Goes table by table so that a failure names its table. The line added while reading must not
    // leave the club looking changed to a user who has only opened it.
    for (int n = 0; n < pRead->TableCount(); ++n)
        EXPECT_FALSE(pRead->Table(n).Modified()) << pRead->Table(n).Name();
    ExpectSound(*pRead);
    // Read again, the account has its line and gets no other.
    const auto pAgain = Opened(Saved(*pRead));
    // A second line here would mean that the balance is carried over on every opening; the total
    // below must likewise stay at 5000.
    EXPECT_EQ(pAgain->m_oAcctTrans.RowCount(), 1);
    EXPECT_EQ((*pAgain->m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), 5000);
}

// The worked example of doc/FileFormat.md: an account's row image, with its
// name in its slot and with a name too long for it in bytes.
TEST(ClubFileTest, AnAccountsRowIsTheDocumentedImage)
{
    for (const bool bLong : {false, true})
    {
        // The long name has 50 characters but 58 bytes, so it is short enough to be accepted as a
        // name and still does not fit the 52-byte slot.
        const std::string strName = bLong ? "Łódzki Klub Sportowy Wisła Piłkarska Drużyna Żółta" : "Bank";
        SCOPED_TRACE(strName);
        CTBKDB oDB;
        CRow& rAccount = CClubTestData(oDB).AddAccount(strName.c_str(), -1250);
        rAccount[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
        CBuffer oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        oDB.m_oAccounts.Write(oStream);
        oStream.Close();
        const std::string strImage(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
        // A name that fits is padded with zeros to 52 bytes. Otherwise the slot holds 0xFF and 51
        // zeros, a mark that cannot be mistaken for a name because UTF-8 text never contains that
        // byte.
        const std::string strSlot =
            bLong ? "\xFF" + std::string(51, '\0') : strName + std::string(52 - strName.size(), '\0');
        // The name that left its slot comes after the fixed columns as its length in bytes, 58,
        // then the text and a terminating zero: 4 + 58 + 1 = 63 bytes more than a row whose name
        // fits.
        const std::string strTexts =
            (bLong ? Int32Bytes(58) + strName + std::string(1, '\0') : std::string()) + std::string(5, '\0');
        // After five zero bytes come the identity 2, the name's slot, the type and the balance:
        // -1250 is 0xFFFFFB1E, stored as 1E FB FF FF. With a short name that is 5 + 4 + 52 + 4 + 4
        // + 5 = 74 bytes.
        const std::string strRow = std::string(5, '\0') + Int32Bytes(2) + strSlot + Int32Bytes(1) +
                                   std::string("\x1E\xFB\xFF\xFF", 4) + strTexts;
        // The row examined is the second one; the default account's row of 74 bytes stands before
        // it. The size is asserted first because substr throws when its start lies past the end.
        ASSERT_EQ(strImage.size(), 8 + 74 + strRow.size() + 4);
        EXPECT_EQ(strImage.substr(8 + 74, strRow.size()), strRow);
        EXPECT_EQ(strRow.size(), bLong ? 74u + 63u : 74u);
    }
}

// Every version-1 file opens unmodified and sound, and dumps what the
// version-1 program dumped, in UTF-8: the same texts in every table, the new
// columns of TeamSels and AcctTrans only added after the old ones.
TEST(ClubFileTest, EveryVersion1FileOpensAsItWasWithItsTextsInUtf8)
{
    // Pins the zone so that the dumps compared below do not depend on the one set on the machine.
    const CZoneScope oZone("UTC");
    for (const char* pszClub : s_apszVersion1Clubs)
    {
        SCOPED_TRACE(pszClub);
        CFile oFile;
        oFile.Open(Version1Path(pszClub, ".tbk").c_str(), CStream::GENERIC_READ);
        uint16_t nVersion = 0;
        const auto pDB = CClubFile::Read(oFile, &nVersion);
        EXPECT_EQ(nVersion, CClubFile::VERSION_1);
        EXPECT_EQ(oFile.Remaining(), 0u);
        EXPECT_FALSE(pDB->Modified());
        ExpectSound(*pDB);

        // Both dumps are split into lines for each table, so that vOld[n][nLine] and
        // vNew[n][nLine] are the same line of the same table.
        const auto vOld = Listings(Version1Dump(pszClub));
        CBuffer oDump;
        CMemStream oStream(oDump);
        oStream.Create();
        pDB->Dump(oStream);
        oStream.Close();
        const auto vNew = Listings(std::string(reinterpret_cast<const char*>(oDump.Buffer()), oDump.Size()));
        // These sizes guard the indexing below, as does the check of the line counts inside the
        // loop.
        ASSERT_EQ(vOld.size(), static_cast<size_t>(CTBKDB::NUM_TABLES));
        ASSERT_EQ(vNew.size(), vOld.size());
        for (int n = 0; n < CTBKDB::NUM_TABLES; ++n)
        {
            SCOPED_TRACE(pDB->Table(n).Name());
            const CTable& rTable = pDB->Table(n);
            // The two tables that gained columns are recognised by address. Their lines are
            // compared only over the length of the old line, which works because the new columns
            // come last; the other tables must match in full.
            const bool bGrown = &rTable == &pDB->m_oTeamSels || &rTable == &pDB->m_oAcctTrans;
            ASSERT_EQ(vNew[n].size(), vOld[n].size());
            for (size_t nLine = 0; nLine < vOld[n].size(); ++nLine)
                if (bGrown)
                    EXPECT_EQ(vNew[n][nLine].substr(0, vOld[n][nLine].size()), vOld[n][nLine]);
                else
                    EXPECT_EQ(vNew[n][nLine], vOld[n][nLine]);
        }
        // Version 1 had no such columns, so its sheets must get the values of a new sheet:
        // formation 4-4-2 and no fixture.
        for (int nRow = 0; nRow < pDB->m_oTeamSels.RowCount(); ++nRow)
        {
            EXPECT_EQ(pDB->m_oTeamSels.Row(nRow)[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_442);
            EXPECT_TRUE(pDB->m_oTeamSels.Row(nRow)[CTeamSels::FIXTURE_ID].IsNull());
        }
    }
}

TEST(ClubFileTest, AVersion1ClubSavedIsVersion2AndReopensEqual)
{
    for (const char* pszClub : s_apszVersion1Clubs)
    {
        SCOPED_TRACE(pszClub);
        CFile oFile;
        oFile.Open(Version1Path(pszClub, ".tbk").c_str(), CStream::GENERIC_READ);
        const auto pDB = CClubFile::Read(oFile);
        // Writing takes no version: a club read from a version-1 file is saved as version 2, which
        // bytes 4 and 5 of the image show.
        const CBuffer oImage = Saved(*pDB);
        ASSERT_GT(oImage.Size(), 6u);
        EXPECT_EQ(oImage.Buffer()[4], 0x02);
        EXPECT_EQ(oImage.Buffer()[5], 0x0A);
        uint16_t nVersion = 0;
        // Opened does not report the version, so the copy and the stream are set up by hand here.
        CBuffer oCopy(oImage);
        CMemStream oStream(oCopy);
        oStream.Open();
        const auto pRead = CClubFile::Read(oStream, &nVersion);
        EXPECT_EQ(nVersion, CClubFile::VERSION);
        EXPECT_EQ(Contents(*pRead), Contents(*pDB));
        ExpectSound(*pRead);
    }

    // The letters of the club of accents, converted whole.
    CFile oFile;
    oFile.Open(Version1Path("accents", ".tbk").c_str(), CStream::GENERIC_READ);
    // The club returned by Read is a temporary that lives until the end of this statement, long
    // enough for Saved to write it.
    const auto pRead = Opened(Saved(*CClubFile::Read(oFile)));
    const CMembers& rMembers = pRead->m_oMembers;
    EXPECT_STREQ(rMembers.Row(0)[CMembers::FORENAME].GetString(), "Émile");
    EXPECT_STREQ(rMembers.Row(0)[CMembers::SURNAME].GetString(), "Zoë");
    // The notes are full at 512 characters, which are 1536 bytes in UTF-8, so conversion must not
    // cut a text by its length in bytes.
    EXPECT_EQ(std::string(rMembers.Row(0)[CMembers::NOTES].GetString()), Repeated("€", 512));
    EXPECT_STREQ(rMembers.Row(2)[CMembers::SURNAME].GetString(), "Œuvre");
    EXPECT_STREQ(rMembers.Row(4)[CMembers::FORENAME].GetString(), "Šime");
    EXPECT_EQ(std::string(rMembers.Row(5)[CMembers::FORENAME].GetString()), Repeated("é", 25));
    // Byte 0x81 has no letter in Windows-1252. It is kept as the character U+0081, neither dropped
    // nor a reason to refuse the file.
    EXPECT_STREQ(rMembers.Row(6)[CMembers::FORENAME].GetString(), "Odd\u0081byte");
    EXPECT_STREQ(rMembers.Row(1)[CMembers::NOTES].GetString(), "Paid £5 – owes €3, 10‰ ½ °");
    EXPECT_STREQ(pRead->m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Café Rovers F.C. € Œ");
    EXPECT_STREQ(pRead->m_oTeamSels.Row(0)[CTeamSels::NOTES].GetString(), "4–4–2 — «attack»");
}
}   // namespace
