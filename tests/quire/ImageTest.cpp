#include "ImageTables.h"
#include "MemberTables.h"
#include "TestTables.h"
#include "support/TempDir.h"

#include "quire/TimeStamp.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStreamException.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Where things lie in the image of a CTotals table: the counts, then the
// first row's null flags, its slots and its variable text.
constexpr size_t COLUMNS = 0;
constexpr size_t ROWS = 4;
constexpr size_t ROW0 = 8;
constexpr size_t NULLS = ROW0;
constexpr size_t ID_SLOT = NULLS + 4;
constexpr size_t NAME_SLOT = ID_SLOT + 4;
constexpr size_t PAID_SLOT = NAME_SLOT + 52;
constexpr size_t NOTES_LENGTH = PAID_SLOT + 4;
constexpr size_t NOTES_TEXT = NOTES_LENGTH + 4;

// The row image of 7, "TOTAL", true and an empty text.
std::string TotalRowImage()
{
    return std::string(4, '\0') + Int32(7) + "TOTAL" + std::string(47, '\0') + std::string("\x01\0\0\0", 4) + Int32(0) +
           std::string(1, '\0');
}

// A CTotals table whose one row is that row: six rows inserted and deleted
// before it, so that its identity is 7.
void AddTotalRow(CTotals& rTotals)
{
    for (int i = 0; i < 6; ++i)
        rTotals.Add("gone");
    while (rTotals.RowCount() > 0)
        rTotals.DeleteRow(0);
    rTotals.Add("TOTAL", true, "");
}

TEST(TableImageTest, EmptyTableWritesItsCountsAndIdentityCounter)
{
    struct Case
    {
        const char* pszName;
        int nInserted;   // rows inserted and deleted again before writing
    };
    const Case aCases[] = {{"never used", 0}, {"three rows deleted", 3}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CQRDB oDB;
        CTotals oTotals(oDB);
        for (int i = 0; i < c.nInserted; ++i)
            oTotals.Add("row");
        while (oTotals.RowCount() > 0)
            oTotals.DeleteRow(0);
        EXPECT_EQ(ImageOf(oTotals), Int32(4) + Int32(0) + Int32(c.nInserted));
        ExpectSound(oTotals);
    }
    CQRDB oDB;
    CTable oPlain(oDB, "Plain");
    oPlain.AddColumn("Number", QRCT_INT, 0, 0);
    EXPECT_EQ(ImageOf(oPlain), Int32(1) + Int32(0) + Int32(0)) << "no identity column";
}

TEST(TableImageTest, RowImageIsItsNullFlagsSlotsAndTexts)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    AddTotalRow(oTotals);
    const std::string strRow = TotalRowImage();
    ASSERT_EQ(strRow.size(), 69u);
    EXPECT_EQ(ImageOf(oTotals), Int32(4) + Int32(1) + strRow + Int32(7));
    ExpectSound(oTotals);
}

TEST(TableImageTest, NullFieldsKeepWhatTheirSlotsAndTextsHold)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    CMembers oMembers(oDB);
    oTotals.Add("TOTAL", true)[CTotals::PAID] = null;
    oMembers.Add("M1", "Ann")[CMembers::FIRST] = null;

    const std::string strTotals = ImageOf(oTotals);
    EXPECT_EQ(strTotals[NULLS + CTotals::PAID], 1);
    EXPECT_EQ(strTotals[PAID_SLOT], 1) << "the slot still holds true";
    const std::string strMembers = ImageOf(oMembers);
    EXPECT_NE(strMembers.find(Int32(3) + std::string("Ann", 4)), std::string::npos)
        << "the null text is written all the same";

    CQRDB oCopyDB;
    CTotals oTotalsCopy(oCopyDB);
    CMembers oMembersCopy(oCopyDB);
    ReadImage(oTotalsCopy, strTotals);
    ReadImage(oMembersCopy, strMembers);
    EXPECT_TRUE(oTotalsCopy.Row(0)[CTotals::PAID].IsNull());
    EXPECT_TRUE(oMembersCopy.Row(0)[CMembers::FIRST].IsNull());
    EXPECT_EQ(ImageOf(oTotalsCopy), strTotals);
    EXPECT_EQ(ImageOf(oMembersCopy), strMembers);
    for (CTable* pTable : std::initializer_list<CTable*>{&oTotals, &oMembers, &oTotalsCopy, &oMembersCopy})
        ExpectSound(*pTable);
}

TEST(TableImageTest, PaddingIsWrittenAsHeldAndIgnoredWhenRead)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    CRow& oRow = oTotals.Add("TOTALS AND MORE", true);
    oRow[CTotals::NAME] = "TOTAL";
    std::string strImage = ImageOf(oTotals);
    EXPECT_EQ(strImage.substr(NAME_SLOT, 16), std::string("TOTAL\0 AND MORE\0", 16))
        << "what the longer name left behind its NUL";
    strImage.replace(PAID_SLOT + 1, 3, "\x55\x55\x55");

    CQRDB oCopyDB;
    CTotals oCopy(oCopyDB);
    ReadImage(oCopy, strImage);
    ASSERT_EQ(oCopy.RowCount(), 1);
    EXPECT_STREQ(oCopy.Row(0)[CTotals::NAME].GetString(), "TOTAL");
    EXPECT_TRUE(oCopy.Row(0)[CTotals::PAID].GetBool());
    EXPECT_EQ(ImageOf(oCopy), strImage);
    ExpectSound(oCopy);
}

// ---- Round trips -----------------------------------------------------------

// A free row of every column kind, filled from a seed.
std::unique_ptr<CRow> KindsRow(CKinds& rKinds, int nSeed, const char* pszName)
{
    static int s_nTarget = 0;
    std::unique_ptr<CRow> pRow = rKinds.CreateRow();
    CRow& oRow = *pRow;
    oRow[CKinds::NUMBER] = 40 + nSeed;
    oRow[CKinds::AMOUNT] = 1.25 * nSeed;
    oRow[CKinds::INITIAL] = static_cast<char>('a' + nSeed);
    oRow[CKinds::CODE] = nSeed % 2 ? "ABC" : "Z";
    oRow[CKinds::NOTES] = nSeed % 2 ? "twenty characters!!!" : "";
    oRow[CKinds::PAID] = nSeed % 2 == 1;
    oRow[CKinds::KICKOFF] = static_cast<time_t>(1053183600 + 3600 * nSeed);
    oRow[CKinds::PLAYED] = static_cast<time_t>(1053129600 + 86400 * nSeed);
    oRow[CKinds::START] = static_cast<time_t>(54000 + 60 * nSeed);
    oRow[CKinds::STAMP] =
        CTimeStamp{2003, 5, static_cast<uint16_t>(17 + nSeed), 15, 0, 30, static_cast<uint32_t>(123 * nSeed)};
    oRow[CKinds::ANY_PTR] = static_cast<void*>(&s_nTarget);
    if (nSeed % 2)
        oRow[CKinds::OPTIONAL] = null;
    else
        oRow[CKinds::OPTIONAL] = -nSeed;
    oRow[CKinds::SCRATCH] = 900 + nSeed;
    oRow[CKinds::FIXED] = 70 + nSeed;
    oRow[CKinds::NAME] = pszName;
    oRow[CKinds::EXACT] = "MiXeD";
    if (nSeed % 2)
        oRow[CKinds::OPT_TEXT] = "opt";
    else
        oRow[CKinds::OPT_TEXT] = null;
    oRow[CKinds::LAST] = -1 - nSeed;
    return pRow;
}

// Four rows of every kind with the last two deleted again, so that the
// identity counter (4) is past the highest identity (2); one row updated.
void FillKinds(CKinds& rKinds)
{
    const char* const apszNames[] = {"alpha", "beta", "gamma", "delta"};
    for (int i = 0; i < 4; ++i)
        rKinds.InsertRow(KindsRow(rKinds, i + 1, apszNames[i]), true);
    rKinds.DeleteRow(3);
    rKinds.DeleteRow(2);
    rKinds.Row(1)[CKinds::NUMBER] = 4242;
    rKinds.m_vHooks.clear();
}

// Both carriers of an image.
enum class Carrier
{
    MEMORY,
    FILE
};

struct CarrierCase
{
    const char* pszName;
    Carrier eCarrier;
};

const CarrierCase s_aCarriers[] = {{"memory stream", Carrier::MEMORY}, {"file", Carrier::FILE}};

// Writes oSource and reads it into oTarget through the carrier; returns the
// bytes that were carried.
template <class T>
std::string Carry(Carrier eCarrier, T& rSource, T& rTarget)
{
    if (eCarrier == Carrier::MEMORY)
    {
        const std::string strImage = ImageOf(rSource);
        ReadImage(rTarget, strImage);
        return strImage;
    }
    const CTempDir oDir;
    const std::string strPath = oDir.File("image.bin");
    WriteToFile(strPath, rSource);
    ReadFromFile(strPath, rTarget);
    std::ifstream oFile(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
}

TEST(TableImageTest, RoundTripKeepsRowsOrderAndIdentityCounter)
{
    for (const CarrierCase& c : s_aCarriers)
    {
        SCOPED_TRACE(c.pszName);
        CQRDB oDB;
        CKinds oSource(oDB);
        FillKinds(oSource);
        const std::vector<std::string> vRows = RowTexts(oSource);

        CQRDB oCopyDB;
        CKinds oCopy(oCopyDB);
        const std::string strImage = Carry(c.eCarrier, oSource, oCopy);
        EXPECT_EQ(strImage, ImageOf(oSource)) << "the file holds the memory image";

        EXPECT_EQ(RowTexts(oCopy), vRows);
        EXPECT_EQ(oCopy.IdentityValue(), 4);
        EXPECT_FALSE(oCopy.Modified());
        EXPECT_FALSE(oSource.Modified()) << "writing leaves the source unmodified";
        for (int i = 0; i < oCopy.RowCount(); ++i)
        {
            EXPECT_EQ(oCopy.Row(i).Status(), CRow::EXISTING) << "row " << i;
            EXPECT_EQ(oSource.Row(i).Status(), CRow::EXISTING) << "source row " << i;
            EXPECT_EQ(oCopy.Row(i)[CKinds::ANY_PTR].GetPtr(), nullptr) << "no address is stored";
        }
        ASSERT_NE(oCopy.SelectRow(CKinds::NAME, CValue("beta")), nullptr);
        EXPECT_EQ(oCopy.SelectRow(CKinds::NAME, CValue("beta")), &oCopy.Row(1));
        // The rows were loaded, not inserted: the hook saw each value as a
        // load, and the next insert continues the numbering.
        EXPECT_EQ(oCopy.m_vHooks.size(), 2u * CKinds::LAST + 2u);
        for (const CKinds::Hook& oHook : oCopy.m_vHooks)
            EXPECT_FALSE(oHook.bUpdate);
        EXPECT_EQ(oCopy.AddRow("epsilon")[CKinds::ID].GetInt(), 5);
        ExpectSound(oCopy);
    }
}

TEST(TableImageTest, WritingResetsRowStatesButNotFieldFlags)
{
    CQRDB oDB;
    CMembers oMembers(oDB);
    oMembers.Add("M1");
    oMembers.Add("M2");
    oMembers.ResetModified();
    oMembers.Row(0)[CMembers::BALANCE] = 5;
    oMembers.Add("M3");
    ASSERT_TRUE(oMembers.Row(0).Updated());
    ASSERT_TRUE(oMembers.Row(2).Inserted());
    ImageOf(oMembers);
    EXPECT_FALSE(oMembers.Modified());
    for (int i = 0; i < oMembers.RowCount(); ++i)
        EXPECT_EQ(oMembers.Row(i).Status(), CRow::EXISTING) << "row " << i;
    EXPECT_TRUE(oMembers.Row(0)[CMembers::BALANCE].Modified());
    ExpectSound(oMembers);
}

TEST(TableImageTest, ReadingReplacesTheRowsWithTheStoredOnes)
{
    CQRDB oDB;
    CTotals oSource(oDB);
    AddTotalRow(oSource);
    oSource.Add("SUBTOTAL", false, "second");

    CQRDB oCopyDB;
    CTotals oCopy(oCopyDB);
    for (const char* pszName : {"one", "two", "three"})
        oCopy.Add(pszName);
    oCopy.Row(0)[CTotals::NAME] = "changed";
    ReadImage(oCopy, ImageOf(oSource));

    EXPECT_EQ(RowTexts(oCopy), RowTexts(oSource));
    EXPECT_EQ(oCopy.Row(0)[CTotals::ID].GetInt(), 7) << "stored, not newly issued";
    EXPECT_EQ(oCopy.Row(1)[CTotals::ID].GetInt(), 8);
    EXPECT_EQ(oCopy.SelectRow(CTotals::ID, CValue(8)), &oCopy.Row(1));
    EXPECT_EQ(oCopy.SelectRow(CTotals::ID, CValue(1)), nullptr) << "the old rows are gone";
    EXPECT_EQ(oCopy.IdentityValue(), 8);
    EXPECT_FALSE(oCopy.Modified());
    ExpectSound(oCopy);
}

TEST(TableImageTest, NextIdentityFollowsTheCounterAndNeverAStoredRow)
{
    struct Case
    {
        const char* pszName;
        bool bDamaged;   // nCounter is written over the stored counter
        int nCounter;
        int nExpected;   // the counter after reading
    };
    // Rows 1 and 2 stored, rows 3 and 4 deleted before writing: counter 4.
    const Case aCases[] = {
        {"counter past the last row", false, 0, 4},
        {"damaged counter below the last row", true, 1, 2},
        {"negative counter", true, -9, 2},
    };
    CQRDB oDB;
    CTotals oSource(oDB);
    for (const char* pszName : {"a", "b", "c", "d"})
        oSource.Add(pszName);
    oSource.DeleteRow(3);
    oSource.DeleteRow(2);
    const std::string strImage = ImageOf(oSource);
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strRead = c.bDamaged ? WithInt32(strImage, strImage.size() - 4, c.nCounter) : strImage;
        CQRDB oCopyDB;
        CTotals oCopy(oCopyDB);
        ReadImage(oCopy, strRead);
        EXPECT_EQ(oCopy.IdentityValue(), c.nExpected);
        EXPECT_EQ(oCopy.Add("next")[CTotals::ID].GetInt(), c.nExpected + 1);
        ExpectSound(oCopy);
    }
}

TEST(TableImageTest, TransientTableIsNeitherWrittenNorReadButEmptied)
{
    CQRDB oDB;
    CTotals oScratch(oDB, "Scratch", CTable::TRANSIENT);
    oScratch.Add("kept only in memory");
    EXPECT_EQ(ImageOf(oScratch), "");

    // Reading takes none of the bytes that follow.
    CBuffer oBuffer(Int32(99).data(), 4);
    CMemStream oStream(oBuffer);
    oStream.Open();
    oScratch.Read(oStream);
    EXPECT_EQ(oScratch.RowCount(), 0);
    EXPECT_EQ(oStream.Position(), 0u);
    ExpectSound(oScratch);
}

TEST(TableImageTest, NullInAColumnThatIsNotNullableIsReportedAndLoaded)
{
    SKIP_WITHOUT_CHECKS();
    CQRDB oDB;
    CTotals oSource(oDB);
    oSource.Add("Ann");
    oSource.Add("Bob");
    const std::string strImage = ImageOf(oSource);
    struct Case
    {
        const char* pszName;
        int nColumn;
    };
    const Case aCases[] = {{"fixed text", CTotals::NAME}, {"identity", CTotals::ID}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        std::string strNull = strImage;
        strNull[NULLS + c.nColumn] = 1;
        CQRDB oCopyDB;
        CTotals oCopy(oCopyDB);
        CReportCapture oCapture;
        ReadImage(oCopy, strNull);
        EXPECT_TRUE(oCapture.Failed("!(!bCanBeNull && bIsNull)")) << oCapture.Expressions();
        ASSERT_EQ(oCopy.RowCount(), 2);
        EXPECT_TRUE(oCopy.Row(0)[c.nColumn].IsNull());
        EXPECT_STREQ(oCopy.Row(1)[CTotals::NAME].GetString(), "Bob");
        EXPECT_EQ(oCopy.IdentityValue(), 2);
        // The broken rows are kept as read; soundness is what they break.
    }
}

// ---- Damaged images --------------------------------------------------------

// The code and text of the exception a failed read raised; code -1 when the
// read succeeded.
struct Failure
{
    int nCode = -1;
    std::string strText;
};

// Reads the image into the database from a memory stream (strPath empty) or
// from a file at strPath. A damaged image is bad input, not a misuse: no
// check may fail while it is refused.
Failure ReadDamaged(CQRDB& rDB, const std::string& strImage, const std::string& strPath)
{
    Failure oFailure;
    CReportCapture oCapture;
    try
    {
        if (strPath.empty())
            ReadImage(rDB, strImage);
        else
        {
            StoreFile(strPath, strImage);
            ReadFromFile(strPath, rDB);
        }
    }
    catch (const CStreamException& e)
    {
        oFailure.nCode = e.ErrorCode();
        oFailure.strText = e.ErrorText().c_str();
    }
    EXPECT_EQ(oCapture.Expressions(), "") << "unexpected failed checks";
    EXPECT_FALSE(oFailure.strText.empty()) << "the refusal carries a message";
    return oFailure;
}

// The message of a file's exception up to the path.
std::string FileMessage(int nCode)
{
    return nCode == CFileException::BAD_FORMAT ? "The file format is incorrect for:\n\n"
                                               : "An error occured reading from:\n\n";
}

// Two tables written one after the other, and a second database of the same
// tables holding other rows, to read damaged images into.
class DamagedImageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oSourceDB.AddTable(m_oFirst);
        m_oSourceDB.AddTable(m_oSecond);
        m_oFirst.Add("Ann", true, "paid in full");
        m_oFirst.Add("Bob", false, "");
        m_oSecond.Add("Cy", true, "x");
        m_strImage = ImageOf(m_oSourceDB);
        m_nFirstSize = ImageOf(m_oFirst).size();
    }

    // The target database with its rows as they were before the read.
    struct Target
    {
        Target()
        {
            oDB.AddTable(oFirst);
            oDB.AddTable(oSecond);
            oFirst.Add("old first");
            oSecond.Add("old second");
            oSecond.Add("old third");
        }
        CQRDB oDB;
        CTotals oFirst{oDB, "First"};
        CTotals oSecond{oDB, "Second"};
    };

    // Reads a damaged image through the carrier and checks what was left:
    // the tables before the failing one replaced, the failing one empty and
    // the one after it untouched.
    void ExpectRefused(const std::string& strImage, int nFailing, std::vector<int> vCodes, Carrier eCarrier)
    {
        Target oTarget;
        const auto vOldSecond = RowTexts(oTarget.oSecond);
        const CTempDir oDir;
        const std::string strPath = eCarrier == Carrier::FILE ? oDir.File("club.img") : "";
        const Failure oFailure = ReadDamaged(oTarget.oDB, strImage, strPath);
        EXPECT_TRUE(std::find(vCodes.begin(), vCodes.end(), oFailure.nCode) != vCodes.end())
            << "code " << oFailure.nCode;
        if (eCarrier == Carrier::FILE)
        {
            EXPECT_EQ(oFailure.strText, FileMessage(oFailure.nCode) + strPath);
        }
        if (nFailing == 0)
        {
            EXPECT_EQ(oTarget.oFirst.RowCount(), 0);
            EXPECT_EQ(RowTexts(oTarget.oSecond), vOldSecond);
        }
        else
        {
            EXPECT_EQ(RowTexts(oTarget.oFirst), RowTexts(m_oFirst));
            EXPECT_EQ(oTarget.oSecond.RowCount(), 0);
        }
        ExpectSound(oTarget.oFirst);
        ExpectSound(oTarget.oSecond);
        if (nFailing == 0)
        {
            EXPECT_EQ(oTarget.oFirst.IdentityValue(), 1) << "nothing of the damaged image was taken";
        }
    }

    std::string WithByte(size_t nAt, char cByte) const
    {
        std::string strImage = m_strImage;
        strImage[nAt] = cByte;
        return strImage;
    }

    CQRDB m_oSourceDB;
    CTotals m_oFirst{m_oSourceDB, "First"};
    CTotals m_oSecond{m_oSourceDB, "Second"};
    std::string m_strImage;    // both tables
    size_t m_nFirstSize = 0;   // bytes of the first table's image
};

TEST_F(DamagedImageTest, EveryDamageIsRefusedBeforeTheTableTakesARow)
{
    struct Case
    {
        const char* pszName;
        std::string strImage;
        int nFailing;       // the table whose image is damaged
        bool bFormatOnly;   // the format error, never a failed read
    };
    const size_t nRow1 = NOTES_TEXT + 13;   // "paid in full" and its NUL
    const size_t nAfterLength = m_strImage.size() - NOTES_TEXT;
    std::string strNoNulInName = m_strImage;
    strNoNulInName.replace(NAME_SLOT, 51, std::string(51, 'A'));
    // Enough zeros after it that only the column's length refuses the text.
    const std::string strTooLong = WithInt32(m_strImage, NOTES_LENGTH, 513) + std::string(600, '\0');
    const Case aCases[] = {
        {"column count one short", WithInt32(m_strImage, COLUMNS, 3), 0, true},
        {"column count one over", WithInt32(m_strImage, COLUMNS, 5), 0, true},
        {"row count -1", WithInt32(m_strImage, ROWS, -1), 0, true},
        {"row count 2^31-1", WithInt32(m_strImage, ROWS, INT32_MAX), 0, true},
        {"row count one more than the remaining bytes",
         WithInt32(m_strImage, ROWS, static_cast<int32_t>(m_strImage.size() - ROW0 + 1)), 0, true},
        {"row count one more than stored", WithInt32(m_strImage, ROWS, 3), 0, false},
        {"null flag 2", WithByte(NULLS + CTotals::NAME, 2), 0, true},
        {"bool byte 2", WithByte(PAID_SLOT, 2), 0, true},
        {"bool byte 2 in the second row", WithByte(nRow1 + PAID_SLOT - ROW0, 2), 0, true},
        {"fixed text with no NUL within its length", strNoNulInName, 0, true},
        {"text length -1", WithInt32(m_strImage, NOTES_LENGTH, -1), 0, true},
        {"text length 2^31-1", WithInt32(m_strImage, NOTES_LENGTH, INT32_MAX), 0, true},
        {"text length one more than the remaining bytes",
         WithInt32(m_strImage, NOTES_LENGTH, static_cast<int32_t>(nAfterLength + 1)), 0, true},
        {"text and NUL one more than the remaining bytes",
         WithInt32(m_strImage, NOTES_LENGTH, static_cast<int32_t>(nAfterLength)), 0, true},
        {"text longer than its column", strTooLong, 0, true},
        {"text without its NUL", WithByte(NOTES_TEXT + 12, '!'), 0, true},
        // Written back, such a text would end at its first NUL and lose the rest.
        {"NUL inside the counted text", WithByte(NOTES_TEXT + 4, '\0'), 0, true},
        {"NUL as the counted text's first byte", WithByte(NOTES_TEXT, '\0'), 0, true},
        {"NUL as the counted text's last byte", WithByte(NOTES_TEXT + 11, '\0'), 0, true},
        {"second table's column count", WithInt32(m_strImage, m_nFirstSize, 0), 1, true},
        {"second table's row count -1", WithInt32(m_strImage, m_nFirstSize + ROWS, -1), 1, true},
        // The last table: without the checks its reader would run out of
        // bytes and fail the read instead.
        {"second table's row count 2^31-1", WithInt32(m_strImage, m_nFirstSize + ROWS, INT32_MAX), 1, true},
        {"second table's row count one more than the remaining bytes",
         WithInt32(m_strImage, m_nFirstSize + ROWS, static_cast<int32_t>(m_strImage.size() - m_nFirstSize - ROW0 + 1)),
         1, true},
        {"second table's text length 2^31-1", WithInt32(m_strImage, m_nFirstSize + NOTES_LENGTH, INT32_MAX), 1, true},
        {"second table's bool byte 255", WithByte(m_nFirstSize + PAID_SLOT, '\xff'), 1, true},
        // A counter that cannot issue another identity, stored or implied by a row.
        {"identity counter 2^31-1", WithInt32(m_strImage, m_nFirstSize - 4, INT32_MAX), 0, true},
        {"a row's identity 2^31-1", WithInt32(m_strImage, ID_SLOT, INT32_MAX), 0, true},
    };
    for (const Case& c : aCases)
        for (const CarrierCase& oCarrier : s_aCarriers)
        {
            SCOPED_TRACE(std::string(c.pszName) + ", " + oCarrier.pszName);
            std::vector<int> vCodes{CRow::FORMAT_ERROR};
            if (!c.bFormatOnly)
                vCodes.push_back(CStream::READ_ERROR);
            ExpectRefused(c.strImage, c.nFailing, vCodes, oCarrier.eCarrier);
        }
}

TEST_F(DamagedImageTest, ImageCutAtAnyByteIsRefused)
{
    for (size_t nCut = 0; nCut < m_strImage.size(); ++nCut)
        for (const CarrierCase& oCarrier : s_aCarriers)
        {
            SCOPED_TRACE(std::to_string(nCut) + " bytes, " + oCarrier.pszName);
            ExpectRefused(m_strImage.substr(0, nCut), nCut < m_nFirstSize ? 0 : 1,
                          {CRow::FORMAT_ERROR, CStream::READ_ERROR}, oCarrier.eCarrier);
        }
}

TEST_F(DamagedImageTest, WholeImageIsReadAfterTheCheckedCounts)
{
    Target oTarget;
    ReadImage(oTarget.oDB, m_strImage);
    EXPECT_EQ(RowTexts(oTarget.oFirst), RowTexts(m_oFirst));
    EXPECT_EQ(RowTexts(oTarget.oSecond), RowTexts(m_oSecond));
    ExpectSound(oTarget.oFirst);
    ExpectSound(oTarget.oSecond);
}
}   // namespace
