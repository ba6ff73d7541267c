// The list file: the header, the table image, and reading that only ever
// hands over a whole, sound list.
#include "app/views/transfer/ListFile.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/SharedClub.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStream.h"
#include "support/ReportCapture.h"
#include "support/SQLTestDatabase.h"
#include "support/TempDir.h"
#include "support/Version1Clubs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace
{
void AddReferee(CReferees& rTable, const char* pszSurname, const char* pszForename)
{
    std::unique_ptr<CRow> pRow = rTable.CreateRow();
    (*pRow)[CReferees::SURNAME] = pszSurname;
    (*pRow)[CReferees::FORENAME] = pszForename;
    (*pRow)[CReferees::NOTES] = "Strict on the offside rule";
    rTable.InsertRow(std::move(pRow), true);
}

// The bytes of a stream written by fnWrite.
template <class F>
std::vector<uint8_t> Bytes(F fnWrite)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    fnWrite(oStream);
    oStream.Close();
    const auto* pData = oBuffer.Buffer();
    return std::vector<uint8_t>(pData, pData + oBuffer.Size());
}

// Reads the bytes as a list file into rScratch; the error code, or -1 when
// it read.
int ReadInto(const std::vector<uint8_t>& vBytes, const char* pszMagic, CTable& rScratch)
{
    CBuffer oBuffer(vBytes.data(), static_cast<uint32_t>(vBytes.size()));
    CMemStream oStream(oBuffer);
    oStream.Open();
    try
    {
        CListFile::Read(oStream, pszMagic, CListFile::VERSION, rScratch);
    }
    catch (const CStreamException& e)
    {
        return e.ErrorCode();
    }
    return -1;
}

std::string Dump(const CTable& rTable)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    rTable.Dump(oStream);
    oStream.Close();
    return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
}

class ListFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AddReferee(m_oDB.m_oReferees, "Webb", "Howard");
        AddReferee(m_oDB.m_oReferees, "Clattenburg", "Mark");
        AddReferee(m_oDB.m_oReferees, "Dean", "Mike");
        // The identity counter runs ahead of the highest ID left.
        m_oDB.m_oReferees.DeleteRow(2);
        m_vFile = Bytes([&](CStream& s) { CListFile::Write(m_oDB.m_oReferees, "TBKR", CListFile::VERSION, s); });
    }

    void TearDown() override
    {
        const CStrArray vFaults = CClubCheck(m_oDB).Faults();
        EXPECT_EQ(vFaults.Size(), 0) << (vFaults.Size() > 0 ? vFaults[0].c_str() : "");
    }

    CTBKDB m_oDB;
    std::vector<uint8_t> m_vFile;
};

TEST_F(ListFileTest, HeaderIsMagicThenVersion)
{
    ASSERT_GE(m_vFile.size(), 8u);
    EXPECT_EQ(std::memcmp(m_vFile.data(), "TBKR", 4), 0);
    const uint8_t aVersion[] = {0x02, 0x0A, 0x00, 0x00};   // 2562, little-endian
    EXPECT_EQ(std::memcmp(m_vFile.data() + 4, aVersion, 4), 0);
    // The rest is the table exactly as the club file holds it.
    const std::vector<uint8_t> vImage = Bytes([&](CStream& s) { m_oDB.m_oReferees.Write(s); });
    EXPECT_EQ(std::vector<uint8_t>(m_vFile.begin() + 8, m_vFile.end()), vImage);
}

TEST_F(ListFileTest, RoundTripKeepsRowsAndIdentityCounter)
{
    CTBKDB oOther;
    AddReferee(oOther.m_oReferees, "Someone", "Else");
    oOther.ResetModified();

    CReferees oScratch(oOther);
    ASSERT_EQ(ReadInto(m_vFile, "TBKR", oScratch), -1);
    CListFile::Replace(oOther.m_oReferees, oScratch);

    EXPECT_EQ(Dump(oOther.m_oReferees), Dump(m_oDB.m_oReferees));
    EXPECT_EQ(oOther.m_oReferees.IdentityValue(), 3);
    EXPECT_TRUE(oOther.m_oReferees.Modified());
    // The next referee gets a fresh ID, not one a deleted referee had.
    AddReferee(oOther.m_oReferees, "New", "One");
    EXPECT_EQ(oOther.m_oReferees.Row(2)[CReferees::ID].GetInt(), 4);
    EXPECT_EQ(CClubCheck(oOther).Faults().Size(), 0);
}

TEST_F(ListFileTest, WritingKeepsTheModifiedState)
{
    // Written while modified (SetUp changed it): still modified.
    EXPECT_TRUE(m_oDB.m_oReferees.Modified());
    m_oDB.ResetModified();
    Bytes([&](CStream& s) { CListFile::Write(m_oDB.m_oReferees, "TBKR", CListFile::VERSION, s); });
    EXPECT_FALSE(m_oDB.m_oReferees.Modified());
}

// Any refusal: where a cut falls decides whether a count is found larger
// than the bytes left (format) or a value cannot be read (read error).
constexpr int ANY_ERROR = -2;

TEST_F(ListFileTest, BadFilesAreRefusedAndLeaveTheScratchTableEmpty)
{
    struct Case
    {
        const char* pszName;
        std::vector<uint8_t> vBytes;
        const char* pszMagic;
        int nCode;
    };
    std::vector<uint8_t> vVersion = m_vFile;
    vVersion[4] = 0x03;
    // A text that is not UTF-8 in a list of the current version.
    std::vector<uint8_t> vLatin1 = m_vFile;
    const auto itWebb = std::search(vLatin1.begin(), vLatin1.end(), std::begin("Webb"), std::end("Webb") - 1);
    ASSERT_NE(itWebb, vLatin1.end());
    itWebb[1] = 0xE9;
    std::vector<uint8_t> vColumns = m_vFile;
    vColumns[8] = 7;   // one column fewer than the table has
    auto Cut = [&](size_t nBytes) { return std::vector<uint8_t>(m_vFile.begin(), m_vFile.begin() + nBytes); };
    const std::vector<Case> vCases = {
        {"empty", {}, "TBKR", CStream::READ_ERROR},
        {"shorter than the magic", {'T', 'B'}, "TBKR", CStream::READ_ERROR},
        {"another list's magic", m_vFile, "TBKM", CFileException::BAD_FORMAT},
        {"a club file's magic", {'T', 'B', 'K', 'F', 1, 10, 0, 0}, "TBKR", CFileException::BAD_FORMAT},
        {"magic only", Cut(4), "TBKR", CStream::READ_ERROR},
        {"another version", vVersion, "TBKR", CFileException::BAD_VERSION},
        {"a text that is not UTF-8", vLatin1, "TBKR", CFileException::BAD_FORMAT},
        {"header only", Cut(8), "TBKR", CStream::READ_ERROR},
        {"other column count", vColumns, "TBKR", CFileException::BAD_FORMAT},
        {"cut inside the first row", Cut(40), "TBKR", ANY_ERROR},
        {"cut inside the last row", Cut(m_vFile.size() - 10), "TBKR", ANY_ERROR},
        {"cut inside the identity", Cut(m_vFile.size() - 2), "TBKR", ANY_ERROR},
    };
    for (const Case& c : vCases)
    {
        SCOPED_TRACE(c.pszName);
        CReferees oScratch(m_oDB);
        const int nCode = ReadInto(c.vBytes, c.pszMagic, oScratch);
        if (c.nCode == ANY_ERROR)
            EXPECT_TRUE((nCode == CStream::READ_ERROR) || (nCode == CFileException::BAD_FORMAT)) << nCode;
        else
            EXPECT_EQ(nCode, c.nCode);
        EXPECT_EQ(oScratch.RowCount(), 0);
    }
}

// Every list the version-1 program exported reads as that program's club
// holds it, its texts in UTF-8; written again, it is a list of version 2.
TEST_F(ListFileTest, Version1ListsReadWithTheirTextsConverted)
{
    CFile oClub;
    oClub.Open(Version1Path("accents", ".tbk").c_str(), CStream::GENERIC_READ);
    const std::unique_ptr<CTBKDB> pClub = CClubFile::Read(oClub);
    for (const Version1List& rList : s_aVersion1Lists)
    {
        SCOPED_TRACE(rList.pszFile);
        const std::string strBytes = CFileBytes::Read(Version1Path(rList.pszFile, "").c_str());
        const CTable& rOriginal = pClub->Table(pClub->FindTable(rList.pszTable));
        CTBKDB oTarget;
        CTable& rScratch = oTarget.Table(oTarget.FindTable(rList.pszTable));
        ASSERT_EQ(ReadInto(std::vector<uint8_t>(strBytes.begin(), strBytes.end()), rList.pszMagic, rScratch), -1);
        EXPECT_EQ(Dump(rScratch), Dump(rOriginal));
        const std::vector<uint8_t> vAgain =
            Bytes([&](CStream& s) { CListFile::Write(rScratch, rList.pszMagic, CListFile::VERSION, s); });
        EXPECT_EQ(vAgain[4], 0x02);
    }
    EXPECT_STREQ(pClub->m_oMembers.Row(0)[CMembers::FORENAME].GetString(), "Émile");
}

TEST_F(ListFileTest, DuplicateIDsAreRefused)
{
    SKIP_WITHOUT_CHECKS();
    CTBKDB oSource;
    AddReferee(oSource.m_oReferees, "Webb", "Howard");
    AddReferee(oSource.m_oReferees, "Dean", "Mike");
    std::vector<uint8_t> vBytes =
        Bytes([&](CStream& s) { CListFile::Write(oSource.m_oReferees, "TBKR", CListFile::VERSION, s); });
    // The second row's image follows the header, the two counts and the
    // first row; it starts with one null flag per column, then the data
    // block, whose first slot is the ID.
    const std::vector<uint8_t> vFirstRow = Bytes([&](CStream& s) { oSource.m_oReferees.Row(0).Write(s); });
    const size_t nID = 8 + 8 + vFirstRow.size() + static_cast<size_t>(oSource.m_oReferees.ColumnCount());
    ASSERT_LT(nID, vBytes.size());
    ASSERT_EQ(vBytes[nID], 2);
    vBytes[nID] = 1;

    // The engine reads the image and reports the duplicate; the list is
    // refused as not sound all the same.
    CReferees oScratch(m_oDB);
    CReportCapture oCapture;
    EXPECT_EQ(ReadInto(vBytes, "TBKR", oScratch), CFileException::BAD_FORMAT);
    EXPECT_GT(oCapture.Count(), 0);
}
// A scratch table that runs out of memory once it has read its rows, as a
// list too large for the memory left would.
class COutOfMemoryReferees : public CReferees
{
public:
    using CReferees::CReferees;
    void Read(CStream& rStream) override
    {
        CReferees::Read(rStream);
        throw std::bad_alloc();
    }
};

TEST_F(ListFileTest, RunningOutOfMemoryIsRefusedWithItsMessage)
{
    CTempDir oDir;
    const std::string strPath = oDir.File("referees.dat");
    std::ofstream(strPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(m_vFile.data()), static_cast<std::streamsize>(m_vFile.size()));
    COutOfMemoryReferees oScratch(m_oDB);
    CString strText;
    try
    {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        CListFile::Read(oFile, "TBKR", CListFile::VERSION, oScratch);
        ADD_FAILURE() << "the list was read";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.ErrorCode(), CFileException::NO_MEMORY);
        strText = e.ErrorText();
    }
    EXPECT_EQ(std::string(strText), "There is not enough memory to open: " + strPath);
    EXPECT_EQ(oScratch.RowCount(), 0) << "what was read is freed";
}
// A list read into a club kept in a database is saved there as the changes
// it makes: the referees it changes, adds and leaves out.
class ListFileSharedTest : public testing::TestWithParam<EBackend>
{
};

std::vector<std::string> RefereeNames(const CReferees& rTable)
{
    std::vector<std::string> vNames;
    for (int n = 0; n < rTable.RowCount(); ++n)
        vNames.push_back(std::string(rTable.Row(n)[CReferees::SURNAME].GetString()) + " " +
                         rTable.Row(n)[CReferees::FORENAME].GetString());
    return vNames;
}

TEST_P(ListFileSharedTest, AListReadIntoAClubKeptInADatabaseIsSavedThere)
{
    CSQLTestDatabase oDatabase(GetParam());
    SKIP_WITHOUT(oDatabase);
    {
        CTBKDB oClub;
        AddReferee(oClub.m_oReferees, "Webb", "H.");
        AddReferee(oClub.m_oReferees, "Clattenburg", "Mark");
        AddReferee(oClub.m_oReferees, "Dean", "Mike");
        CSharedClub::ExportCopy(oClub, *oDatabase.Open());
    }
    CTBKDB oListed;
    AddReferee(oListed.m_oReferees, "Webb", "Howard");
    AddReferee(oListed.m_oReferees, "Clattenburg", "Mark");
    AddReferee(oListed.m_oReferees, "Dean", "Mike");
    AddReferee(oListed.m_oReferees, "Oliver", "Michael");
    oListed.m_oReferees.DeleteRow(1);
    const std::vector<uint8_t> vList =
        Bytes([&](CStream& s) { CListFile::Write(oListed.m_oReferees, "TBKR", CListFile::VERSION, s); });

    CSharedClub oSecretary(oDatabase.Open());
    CTBKDB& rClub = oSecretary.Open();
    CReferees oScratch(rClub);
    ASSERT_EQ(ReadInto(vList, "TBKR", oScratch), -1);
    CListFile::Replace(rClub.m_oReferees, oScratch);
    oSecretary.Save();
    EXPECT_FALSE(rClub.Modified());

    CSharedClub oFresh(oDatabase.Open());
    CTBKDB& rFresh = oFresh.Open();
    EXPECT_EQ(RefereeNames(rFresh.m_oReferees),
              (std::vector<std::string>{"Webb Howard", "Dean Mike", "Oliver Michael"}));
    const CStrArray vFaults = CClubCheck(rFresh).Faults();
    EXPECT_EQ(vFaults.Size(), 0) << (vFaults.Size() > 0 ? vFaults[0].c_str() : "");
}

INSTANTIATE_TEST_SUITE_P(Databases, ListFileSharedTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
