#include "ImageTables.h"
#include "MemberTables.h"
#include "TestTables.h"
#include "support/TempDir.h"

#include "quire/TimeStamp.h"
#include "sash/core/CodePage.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStreamException.h"
#include "sash/core/Utf8.h"
#include "support/Repeated.h"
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

// A fixed text of 50 characters takes a slot of 52 bytes; fifty letters of
// two bytes do not fit, so the slot says so and the text follows the data
// block, before the variable text of the column after it.
TEST(TableImageTest, FixedTextLongerThanItsSlotFollowsTheDataBlock)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    std::string strName;
    for (int i = 0; i < 50; ++i)
        strName += "é";
    oTotals.Add(strName.c_str(), true, "Ω");
    const std::string strRow = std::string(4, '\0') + Int32(1) + "\xFF" + std::string(51, '\0') +
                               std::string("\x01\0\0\0", 4) + Int32(100) + strName + std::string(1, '\0') + Int32(2) +
                               "Ω" + std::string(1, '\0');
    EXPECT_EQ(ImageOf(oTotals), Int32(4) + Int32(1) + strRow + Int32(1));

    CQRDB oCopyDB;
    CTotals oCopy(oCopyDB);
    ReadImage(oCopy, ImageOf(oTotals));
    EXPECT_EQ(RowTexts(oCopy), RowTexts(oTotals));
    oCopy.Row(0)[CTotals::NAME] = "TOTAL";   // back into its slot
    const std::string strShort = std::string(4, '\0') + Int32(1) + "TOTAL" + std::string(47, '\0') +
                                 std::string("\x01\0\0\0", 4) + Int32(2) + "Ω" + std::string(1, '\0');
    EXPECT_EQ(ImageOf(oCopy), Int32(4) + Int32(1) + strShort + Int32(1));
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
    // An even row's code is longer than its slot in bytes, and follows the data block.
    oRow[CKinds::CODE] = nSeed % 2 ? "ABC" : "Łód";
    oRow[CKinds::NOTES] = nSeed % 2 ? "twenty characters!!!" : "Şahin, Ștefan 😀";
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

// A name of 32 characters, 60 bytes: too long for its slot of 52 bytes, so
// its text follows the second row's data block.
const char BOB[] = "ŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁ Bob";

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
        m_oFirst.Add(BOB, false, "");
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
    const size_t nRow1 = NOTES_TEXT + 13;                  // "paid in full" and its NUL
    const size_t nBobName = nRow1 + NOTES_LENGTH - ROW0;   // the second row's long name
    const size_t nAfterLength = m_strImage.size() - NOTES_TEXT;
    std::string strNoNulInName = m_strImage;
    strNoNulInName.replace(NAME_SLOT, 52, std::string(52, 'A'));
    // A text of the length given, put in place of the first row's notes.
    const auto WithNotes = [this](int32_t nLength, const std::string& strText) {
        return std::string(m_strImage).replace(NOTES_LENGTH, 4 + 13, Int32(nLength) + strText + std::string(1, '\0'));
    };
    std::string strGreek;   // 513 characters of two bytes: within the bytes a text of 512 may take
    for (int i = 0; i < 513; ++i)
        strGreek += "Ω";
    std::string strNineL;   // with 42 more letters: BOB's 60 bytes, 51 characters
    for (int i = 0; i < 9; ++i)
        strNineL += "Ł";
    // The long name in other words of the same length in bytes.
    const auto WithBobName = [this, nBobName](const std::string& strName) {
        return std::string(m_strImage).replace(nBobName + 4, strName.size(), strName);
    };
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
        {"fixed text with no NUL in its slot", strNoNulInName, 0, true},
        {"fixed text not UTF-8", WithByte(NAME_SLOT, '\xE9'), 0, true},
        {"fixed text in its slot, 51 characters", std::string(strNoNulInName).replace(NAME_SLOT + 51, 1, 1, '\0'), 0,
         true},
        {"variable text not UTF-8", WithByte(NOTES_TEXT + 2, '\x80'), 0, true},
        {"variable text with a surrogate", WithNotes(3, "\xED\xA0\x80"), 0, true},
        {"variable text of 513 characters", WithNotes(513, std::string(513, 'x')), 0, true},
        {"variable text of 513 letters of two bytes", WithNotes(1026, strGreek), 0, true},
        {"variable text longer in bytes than 512 characters take", WithNotes(2049, std::string(2049, 'x')), 0, true},
        {"long fixed text of 51 characters", WithBobName(strNineL + std::string(42, 'x')), 0, true},
        {"long fixed text not UTF-8", WithByte(nBobName + 4 + 1, 'x'), 0, true},
        {"long fixed text with a NUL", WithByte(nBobName + 4 + 2, '\0'), 0, true},
        {"long fixed text longer than 50 characters take", WithInt32(m_strImage, nBobName, 201), 0, true},
        {"text length -1", WithInt32(m_strImage, NOTES_LENGTH, -1), 0, true},
        {"text length 2^31-1", WithInt32(m_strImage, NOTES_LENGTH, INT32_MAX), 0, true},
        {"text length one more than the remaining bytes",
         WithInt32(m_strImage, NOTES_LENGTH, static_cast<int32_t>(nAfterLength + 1)), 0, true},
        {"text and NUL one more than the remaining bytes",
         WithInt32(m_strImage, NOTES_LENGTH, static_cast<int32_t>(nAfterLength)), 0, true},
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

// ---- Images of version 1 ---------------------------------------------------

namespace
{
constexpr ImageForm VERSION_1{ImageForm::Text::WINDOWS_1252, ImageForm::ALL_COLUMNS};

// A version-1 row of a CTotals table: Windows-1252 texts, the name in its slot.
std::string Version1Row(int nID, const std::string& strName, bool bPaid, const std::string& strNotes)
{
    return std::string(4, '\0') + Int32(nID) + strName + std::string(52 - strName.size(), '\0') +
           std::string(bPaid ? "\x01\0\0\0" : "\0\0\0\0", 4) + Int32(static_cast<int32_t>(strNotes.size())) + strNotes +
           std::string(1, '\0');
}

// Reads an image of the form; the code of the stream's error, or -1.
int ReadForm(CTable& rTable, const std::string& strImage, const ImageForm& rForm)
{
    CReportCapture oCapture;
    CBuffer oBuffer(strImage.data(), static_cast<uint32_t>(strImage.size()));
    CMemStream oStream(oBuffer);
    oStream.Open();
    int nCode = -1;
    try
    {
        rTable.ReadImage(oStream, rForm);
    }
    catch (const CStreamException& e)
    {
        nCode = e.ErrorCode();
    }
    EXPECT_EQ(oCapture.Expressions(), "") << "bad input fails no check";
    return nCode;
}
}   // namespace

TEST(Version1ImageTest, TextsBecomeUtf8AndThoseTooLongForTheirSlotLeaveIt)
{
    struct Case
    {
        const char* pszName;
        std::string strName1252, strNotes1252;
        std::string strName, strNotes;   // as UTF-8
    };
    const Case aCases[] = {
        {"ASCII as it is", "TOTAL", "paid", "TOTAL", "paid"},
        {"pound, euro and quotes", "Caf\xE9 \x80",
         "\x93quoted\x94 \xA3"
         "5",
         "Café €", "“quoted” £5"},
        {"the undefined bytes as their C1 controls", "\x81\x8D\x8F\x90\x9D", "", "\u0081\u008D\u008F\u0090\u009D", ""},
        {"fifty letters, a hundred bytes: out of the slot", std::string(50, '\xE9'), "", Repeated("é", 50), ""},
        {"a note of 512 euro signs", "x", std::string(512, '\x80'), "x", Repeated("€", 512)},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CQRDB oDB;
        CTotals oTotals(oDB);
        const std::string strImage =
            Int32(4) + Int32(1) + Version1Row(3, c.strName1252, true, c.strNotes1252) + Int32(3);
        ASSERT_EQ(ReadForm(oTotals, strImage, VERSION_1), -1);
        ASSERT_EQ(oTotals.RowCount(), 1);
        EXPECT_STREQ(oTotals.Row(0)[CTotals::NAME].GetString(), c.strName.c_str());
        EXPECT_STREQ(oTotals.Row(0)[CTotals::NOTES].GetString(), c.strNotes.c_str());
        EXPECT_FALSE(oTotals.Modified()) << "a converted table is read, not changed";

        // Written in the current form, read back as it was converted.
        CQRDB oCopyDB;
        CTotals oCopy(oCopyDB);
        ReadImage(oCopy, ImageOf(oTotals));
        EXPECT_EQ(RowTexts(oCopy), RowTexts(oTotals));
        EXPECT_EQ(oCopy.IdentityValue(), 3);
        ExpectSound(oCopy);
    }
}

TEST(Version1ImageTest, EveryByteOfTheCodePageComesThrough)
{
    std::string strAll;
    for (int c = 1; c < 256; ++c)
        strAll += static_cast<char>(c);
    CQRDB oDB;
    CTable oTexts(oDB, "Texts");
    oTexts.AddColumn("Text", QRCT_VARSTR, 255, 0);
    const std::string strImage =
        Int32(1) + Int32(1) + std::string(1, '\0') + Int32(255) + strAll + std::string(1, '\0') + Int32(0);
    ASSERT_EQ(ReadForm(oTexts, strImage, VERSION_1), -1);
    const std::string strRead = oTexts.Row(0)[0].GetString();
    EXPECT_EQ(CUtf8::Length(strRead), 255);
    EXPECT_EQ(CCodePage::FromUtf8(strRead), strAll);
}

TEST(Version1ImageTest, DamageIsRefusedAsInVersion1)
{
    const struct
    {
        const char* pszName;
        std::string strRow;
        bool bRefused;
    } aCases[] = {
        {"a name of 50 bytes", Version1Row(1, std::string(50, '\xE9'), false, ""), false},
        {"a name of 51 bytes", Version1Row(1, std::string(51, 'A'), false, ""), true},
        {"a note of 512 bytes", Version1Row(1, "x", false, std::string(512, '\x93')), false},
        {"a note of 513 bytes", Version1Row(1, "x", false, std::string(513, 'x')), true},
        // In version 1 the byte is a letter, not the mark of a text after the block.
        {"a name starting with 0xFF",
         Version1Row(1,
                     "\xFF"
                     "A",
                     false, ""),
         false},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CQRDB oDB;
        CTotals oTotals(oDB);
        const int nCode = ReadForm(oTotals, Int32(4) + Int32(1) + c.strRow + Int32(1), VERSION_1);
        EXPECT_EQ(nCode, c.bRefused ? CRow::FORMAT_ERROR : -1);
        EXPECT_EQ(oTotals.RowCount(), c.bRefused ? 0 : 1);
        ExpectSound(oTotals);
    }
}

namespace
{
// A table that gained columns after its first version: a rating with its
// new-row value 1, a nullable reference, a memo "none" and a label too long
// for its slot.
class CSheets : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        NOTES,
        RATING,
        MEMBER,
        MEMO,
        LABEL,
        VERSION_1_COLUMNS = RATING
    };

    CSheets(CQRDB& rDB, CMembers& rMembers, int nMemberFlags) : CTable(rDB, "Sheets")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_FXDSTR, 20, 0);
        AddColumn("Notes", QRCT_VARSTR, 30, 0);
        AddColumn("Rating", QRCT_INT, 0, 0);
        AddForeignKey("Member", rMembers, CMembers::ID, CColumn::FOREIGN_KEY | nMemberFlags);
        AddColumn("Memo", QRCT_VARSTR, 10, 0);
        AddColumn("Label", QRCT_FXDSTR, 3, 0);
    }

    std::unique_ptr<CRow> CreateRow() override
    {
        std::unique_ptr<CRow> pRow = CTable::CreateRow();
        (*pRow)[RATING] = 1;
        if ((*pRow)[MEMBER].Column().Nullable())
            (*pRow)[MEMBER] = null;
        (*pRow)[MEMO] = "none";
        (*pRow)[LABEL] = "Łód";
        return pRow;
    }
};

std::string SheetRow(int nID, const std::string& strName, const std::string& strNotes)
{
    return std::string(3, '\0') + Int32(nID) + strName + std::string(24 - strName.size(), '\0') +
           Int32(static_cast<int32_t>(strNotes.size())) + strNotes + std::string(1, '\0');
}
}   // namespace

TEST(Version1ImageTest, ColumnsAnImageLacksTakeTheirNewRowValues)
{
    for (const ImageForm::Text eText : {ImageForm::Text::WINDOWS_1252, ImageForm::Text::UTF8})
    {
        SCOPED_TRACE(eText == ImageForm::Text::UTF8 ? "UTF-8" : "Windows-1252");
        CQRDB oDB;
        CMembers oMembers(oDB);
        CSheets oSheets(oDB, oMembers, CColumn::NULLABLE);
        const std::string strImage =
            Int32(3) + Int32(2) + SheetRow(1, "first", "a") + SheetRow(4, "second", "") + Int32(5);
        ASSERT_EQ(ReadForm(oSheets, strImage, ImageForm{eText, CSheets::VERSION_1_COLUMNS}), -1);
        ASSERT_EQ(oSheets.RowCount(), 2);
        for (int n = 0; n < 2; ++n)
        {
            const CRow& rRow = oSheets.Row(n);
            EXPECT_EQ(rRow[CSheets::RATING].GetInt(), 1);
            EXPECT_TRUE(rRow[CSheets::MEMBER].IsNull());
            EXPECT_STREQ(rRow[CSheets::MEMO].GetString(), "none");
            EXPECT_STREQ(rRow[CSheets::LABEL].GetString(), "Łód");
        }
        EXPECT_STREQ(oSheets.Row(1)[CSheets::NAME].GetString(), "second");
        EXPECT_EQ(oSheets.IdentityValue(), 5);
        EXPECT_FALSE(oSheets.Modified());
        ExpectSound(oSheets);

        // The image written holds every column, and reads back the same.
        const std::string strWritten = ImageOf(oSheets);
        EXPECT_EQ(strWritten.substr(0, 4), Int32(7));
        CQRDB oCopyDB;
        CMembers oCopyMembers(oCopyDB);
        CSheets oCopy(oCopyDB, oCopyMembers, CColumn::NULLABLE);
        ReadImage(oCopy, strWritten);
        EXPECT_EQ(RowTexts(oCopy), RowTexts(oSheets));

        // An image of another column count than the form's is refused.
        CSheets oOther(oDB, oMembers, CColumn::NULLABLE);
        EXPECT_EQ(ReadForm(oOther, strWritten, ImageForm{eText, CSheets::VERSION_1_COLUMNS}), CRow::FORMAT_ERROR);
        EXPECT_EQ(ReadForm(oOther, strImage, ImageForm{eText, ImageForm::ALL_COLUMNS}), CRow::FORMAT_ERROR);
    }
}

// A new reference that must name a row, and whose new-row value names none,
// cannot be added to the rows of an older image; an image without rows is
// read all the same.
TEST(Version1ImageTest, NewColumnThatMustReferToARowRefusesAnImageWithRows)
{
    CQRDB oDB;
    CMembers oMembers(oDB);
    CSheets oSheets(oDB, oMembers, 0);
    const ImageForm oForm{ImageForm::Text::WINDOWS_1252, CSheets::VERSION_1_COLUMNS};
    EXPECT_EQ(ReadForm(oSheets, Int32(3) + Int32(0) + Int32(6), oForm), -1);
    EXPECT_EQ(oSheets.IdentityValue(), 6);
    EXPECT_EQ(ReadForm(oSheets, Int32(3) + Int32(1) + SheetRow(1, "x", "") + Int32(1), oForm), CRow::FORMAT_ERROR);
    EXPECT_EQ(oSheets.RowCount(), 0);
    ExpectSound(oSheets);
}
