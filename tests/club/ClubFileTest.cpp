#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "quire/Row.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStream.h"
#include "support/TempDir.h"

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

CBuffer Saved(CTBKDB& rDB)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    CClubFile::Write(rDB, oStream);
    oStream.Close();
    return oBuffer;
}

std::unique_ptr<CTBKDB> Opened(const CBuffer& rImage)
{
    CBuffer oBuffer(rImage);
    CMemStream oStream(oBuffer);
    oStream.Open();
    return CClubFile::Read(oStream);
}

void WriteBytes(const std::string& strPath, const void* pData, size_t nBytes)
{
    std::ofstream oOut(strPath, std::ios::binary | std::ios::trunc);
    oOut.write(static_cast<const char*>(pData), static_cast<std::streamsize>(nBytes));
}

// A small club with a row in most tables.
void Fill(CTBKDB& rDB)
{
    CClubTestData oData(rDB);
    CRow& oAnn = oData.AddMember("Ann", "Able");
    CRow& oBob = oData.AddMember("Bob", "Baker");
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
    for (int n = 0; n < pRead->TableCount(); ++n)
        for (int nRow = 0; nRow < pRead->Table(n).RowCount(); ++nRow)
            EXPECT_EQ(pRead->Table(n).Row(nRow).Status(), CRow::EXISTING);

    // The numbering goes on after the default rows.
    CClubTestData oData(*pRead);
    EXPECT_EQ(oData.AddMember("Ann", "Able")[CMembers::ID].GetInt(), 1);
    EXPECT_EQ(oData.AddItem("Match", CBalSheet::NO_AMOUNT, 0, {})[CBalSheet::ID].GetInt(), 2);
    EXPECT_EQ(oData.AddAccount("Bank", 0)[CAccounts::ID].GetInt(), 2);
    ExpectSound(*pRead);
}

TEST(ClubFileTest, ChangedClubReadsBackEqualAndUnmodified)
{
    CTBKDB oDB;
    Fill(oDB);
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
    CClubEditor(oDB).DeleteMember(oDB.m_oMembers.Row(1));
    const auto pRead = Opened(Saved(oDB));
    EXPECT_EQ(CClubTestData(*pRead).AddMember("Cy", "Cole")[CMembers::ID].GetInt(), 3);
    ExpectSound(*pRead);
}

TEST(ClubFileTest, EveryWrittenFileStartsWithTheHeader)
{
    CTBKDB oNew, oFilled;
    Fill(oFilled);
    const uint8_t abHeader[] = {0x54, 0x42, 0x4B, 0x46, 0x01, 0x0A};
    for (CTBKDB* pDB : {&oNew, &oFilled})
    {
        const CBuffer oImage = Saved(*pDB);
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
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oDB, oFile);
        oFile.Close();
    }
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    const auto pRead = CClubFile::Read(oFile);
    EXPECT_EQ(oFile.Remaining(), 0u);
    EXPECT_EQ(Contents(*pRead), Contents(oDB));
}

// The refused files: reading each leaves the caller's club as it was.
class CClubFileRefusalTest : public testing::Test
{
protected:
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

    void ExpectUntouched()
    {
        EXPECT_EQ(m_pDB.get(), m_pOriginal);
        EXPECT_EQ(Contents(*m_pDB), m_strOriginal);
    }

    CTempDir m_oDir;
    std::unique_ptr<CTBKDB> m_pDB;   // the caller's club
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
    const std::string strImage(reinterpret_cast<const char*>(m_oImage.Buffer()) + 6, m_oImage.Size() - 6);
    const CHeaderCase aCases[] = {
        {"version 0x0A02", std::string("TBKF\x02\x0A", 6), true, CFileException::BAD_VERSION},
        {"version 0x0A00", std::string("TBKF\x00\x0A", 6), true, CFileException::BAD_VERSION},
        {"other magic", std::string("TBKM\x01\x0A", 6), true, CFileException::BAD_FORMAT},
        {"magic and version wrong", std::string("XBKF\x02\x0B", 6), true, CFileException::BAD_FORMAT},
        {"text file", "Hello, world\n", false, CFileException::BAD_FORMAT},
        {"four foreign bytes", "ABCD", false, CFileException::BAD_FORMAT},
        {"empty", "", false, CFileException::READ_FAILED},
        {"three bytes", "TBK", false, CFileException::READ_FAILED},
        {"header cut in the version", "TBKF\x01", false, CFileException::READ_FAILED},
        {"header only", std::string("TBKF\x01\x0A", 6), false, CFileException::READ_FAILED},
    };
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
    oCrafted.m_oFixtures.RaiseIdentity(std::numeric_limits<int>::max());
    const CBuffer oImage = Saved(oCrafted);
    const std::string strPath = m_oDir.File("crafted.tbk");
    WriteBytes(strPath, oImage.Buffer(), oImage.Size());
    std::string strMessage;
    EXPECT_EQ(ReadFile(strPath, strMessage), CFileException::BAD_FORMAT);
    EXPECT_EQ(strMessage, "The file format is incorrect for:\n\n" + strPath);
    ExpectUntouched();
}

TEST_F(CClubFileRefusalTest, TruncatedFileAtAnyLengthKeepsTheOpenClub)
{
    const std::string strPath = m_oDir.File("cut.tbk");
    for (uint32_t nLength = 0; nLength < m_oImage.Size(); ++nLength)
    {
        SCOPED_TRACE(nLength);
        WriteBytes(strPath, m_oImage.Buffer(), nLength);
        std::string strMessage;
        const int nCode = ReadFile(strPath, strMessage);
        EXPECT_TRUE(nCode == CFileException::READ_FAILED || nCode == CFileException::BAD_FORMAT) << nCode;
        EXPECT_NE(strMessage.find(strPath), std::string::npos);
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
}   // namespace
