/*
 * Runs CFile against real files in a temporary directory, from creating and typed transfers to
 * seeking, sharing, truncating and the static copy, move and delete calls. WriteBytes and
 * ReadBytes reach the same files through standard streams, so contents are prepared and judged
 * without the class being tested. Failures pass through ErrorCode, which turns a CFileException
 * into its number and text. Data written through CFile is read back only after Close.
 */
#include "sash/Buffer.h"
#include "sash/File.h"
#include "sash/FileException.h"
#include "sash/ReportCapture.h"
#include "sash/String.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The stream closes on return, so the file is complete before a test opens it.
void WriteBytes(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream oOut(strPath, std::ios::binary);
    oOut << strBytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

// The code of the CFileException an action raises, or -1; the message is
// checked to name the file.
int ErrorCode(const std::function<void()>& fnAction, CString* pstrText = nullptr)
{
    // Codes expected in these tests: 0 open failed, 1 create failed, 2 read, 3 write, 4 seek, 10
    // read-only, 11 missing. An exception of another type passes through and fails the test.
    try
    {
        fnAction();
    }
    catch (const CFileException& e)
    {
        if (pstrText != nullptr)
            *pstrText = e.ErrorText();
        return e.ErrorCode();
    }
    return -1;
}

// Each test gets its own fixture object and so its own m_oDir, which lets file names repeat
// between tests.
class FileTest : public testing::Test
{
protected:
    std::string Path(const char* pszName) const { return m_oDir.File(pszName); }

    CTempDir m_oDir;
};
}  // namespace

TEST_F(FileTest, RoundTripThroughARealFile)
{
    const std::string strPath = Path("round.bin");
    const uint8_t aData[] = {1, 2, 3};
    {
        CFile oFile;
        oFile.Create(strPath.c_str());
        EXPECT_TRUE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), CStream::GENERIC_WRITE);
        EXPECT_EQ(oFile.Length(), 0u);
        oFile.Write(int32_t{-7});
        oFile.Write(uint16_t{0xA3});
        oFile.Write(true);
        oFile.Write(CString("club"));
        oFile.Write("text");
        oFile.Write(CBuffer(aData, 3));
        oFile.Close();
        EXPECT_FALSE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), 0u);
    }
    // The sizes follow the order of the writes and add up to 32. Each text takes its 4 characters
    // plus 5 bytes, and the buffer its 3 bytes plus 4.
    EXPECT_EQ(ReadBytes(strPath).size(), 4u + 2 + 1 + 9 + 9 + 7);

    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_EQ(oFile.Length(), 32u);
    EXPECT_EQ(oFile.Size(), 32u);
    EXPECT_STREQ(oFile.Path(), strPath.c_str());
    // The starting values differ from the ones written, so a read that stores nothing is noticed.
    int32_t nInt = 0;
    uint16_t nShort = 0;
    bool bFlag = false;
    CString strClub;
    CString strText;
    CBuffer oBuffer;
    // Reads must follow the order and types of the writes, as the values are told apart only by
    // position.
    oFile.Read(nInt);
    oFile.Read(nShort);
    oFile.Read(bFlag);
    oFile.Read(strClub);
    // 4 + 2 + 1 + 9 = 16 bytes are used, which leaves 16 of the 32.
    EXPECT_EQ(oFile.Remaining(), 16u);
    oFile.Read(strText);
    EXPECT_FALSE(oFile.IsEOF());
    oFile.Read(oBuffer);
    EXPECT_TRUE(oFile.IsEOF());
    EXPECT_EQ(oFile.Remaining(), 0u);
    EXPECT_EQ(nInt, -7);
    EXPECT_EQ(nShort, 0xA3);
    EXPECT_TRUE(bFlag);
    EXPECT_STREQ(strClub, "club");
    EXPECT_STREQ(strText, "text");
    ASSERT_EQ(oBuffer.Size(), 3u);
    EXPECT_EQ(oBuffer.Buffer()[2], 3);
}

// Opening for writing does not create a missing file: it gives 11, as reading does. A folder gets
// the general code 0 and a message that ends with the path.
TEST_F(FileTest, OpenFailuresAreClassified)
{
    mkdir(Path("folder").c_str(), 0755);
    const struct
    {
        const char* pszName;
        std::string strPath;
        uint32_t    nMode;
        int         nCode;
        const char* pszTail;
    } aCases[] = {
        {"missing file", Path("missing.tbk"), CStream::GENERIC_READ, 11, "\n\nThe file does not exist"},
        {"missing file for writing", Path("missing.tbk"), CStream::GENERIC_WRITE, 11, "\n\nThe file does not exist"},
        {"folder for reading", Path("folder"), CStream::GENERIC_READ, 0, ""},
        {"folder for writing", Path("folder"), CStream::GENERIC_READ | CStream::GENERIC_WRITE, 0, ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFile oFile;
        CString strText;
        EXPECT_EQ(ErrorCode([&] { oFile.Open(c.strPath.c_str(), c.nMode); }, &strText), c.nCode);
        EXPECT_EQ(std::string(strText), "Failed to open file:\n\n" + c.strPath + c.pszTail);
        // A failed open leaves the object closed with no mode set.
        EXPECT_FALSE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), 0u);
    }
}

TEST_F(FileTest, ReadOnlyFileOpensForReadingOnly)
{
    const std::string strPath = Path("locked.tbk");
    WriteBytes(strPath, "data");
    chmod(strPath.c_str(), 0444);
    {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        EXPECT_EQ(oFile.Length(), 4u);
    }
    // Root bypasses permission bits, so the refusals below could not be provoked. The reading part
    // has already run by then.
    if (geteuid() == 0)
        GTEST_SKIP() << "write access cannot be denied to root";
    CFile oFile;
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Open(strPath.c_str(), CStream::GENERIC_WRITE); }, &strText), 10);
    EXPECT_EQ(std::string(strText), "Failed to open file:\n\n" + strPath + "\n\nThe file is read-only");
    // Create is refused as well, and the check after it shows the contents were not emptied first.
    EXPECT_EQ(ErrorCode([&] { oFile.Create(strPath.c_str()); }), 10);
    EXPECT_EQ(ReadBytes(strPath), "data");
}

// A folder at the path gives the general create code 1, with no reason added to the message.
TEST_F(FileTest, CreateFailuresAreClassified)
{
    mkdir(Path("folder").c_str(), 0755);
    CFile oFile;
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Create(Path("folder").c_str()); }, &strText), 1);
    EXPECT_EQ(std::string(strText), "Failed to create file:\n\n" + Path("folder"));
    // Nothing at the path is writable, so a missing folder reads as read-only.
    EXPECT_EQ(ErrorCode([&] { oFile.Create(Path("nowhere/new.tbk").c_str()); }), 10);
    EXPECT_FALSE(oFile.IsOpen());
}

TEST_F(FileTest, CreateEmptiesAnExistingFile)
{
    const std::string strPath = Path("old.tbk");
    WriteBytes(strPath, "old contents");
    CFile oFile;
    oFile.Create(strPath.c_str());
    // With a length given, the bare bytes are written, so the file holds 2 bytes. Had the old
    // contents stayed, it would read "abd contents".
    oFile.Write("ab", 2);
    oFile.Close();
    EXPECT_EQ(ReadBytes(strPath), "ab");
}

// The end is known before any read, unlike feof in C, which is set only once a read has failed.
TEST_F(FileTest, EmptyFileIsAtItsEndAtOnce)
{
    const std::string strPath = Path("empty.tbk");
    WriteBytes(strPath, "");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_TRUE(oFile.IsEOF());
    EXPECT_EQ(oFile.Remaining(), 0u);
}

// Three bytes cannot fill a four-byte value. The failure does not close the file.
TEST_F(FileTest, ShortReadRaisesReadErrorAndLeavesTheFileOpen)
{
    const std::string strPath = Path("short.tbk");
    WriteBytes(strPath, "abc");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    uint32_t nValue = 0;
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Read(nValue); }, &strText), 2);
    EXPECT_EQ(std::string(strText), "An error occured reading from:\n\n" + strPath);
    EXPECT_TRUE(oFile.IsOpen());
}

TEST_F(FileTest, StringCountBeyondTheFileRaisesReadError)
{
    const std::string strPath = Path("count.tbk");
    // Taken low byte first, the count is 2147483647 with only 2 bytes behind it. The literal is
    // split because "ab" would otherwise be read as more hex digits of \x7F.
    WriteBytes(strPath, std::string("\xFF\xFF\xFF\x7F" "ab", 6));
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    CString strText("keep");
    EXPECT_EQ(ErrorCode([&] { oFile.Read(strText); }), 2);
    // The target keeps its old text when the read fails.
    EXPECT_STREQ(strText, "keep");
    EXPECT_EQ(oFile.Remaining(), 2u);   // only the count was taken
}

TEST_F(FileTest, SeekFromEachOrigin)
{
    const std::string strPath = Path("seek.tbk");
    WriteBytes(strPath, "0123456789");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    // In a file of 10 bytes: 4 from the start, then 4 - 1 = 3, then 10 - 2 = 8, then the end at
    // 10.
    EXPECT_EQ(oFile.Seek(4, CStream::FROM_START), 4u);
    EXPECT_EQ(oFile.Seek(-1, CStream::FROM_CURRENT), 3u);
    EXPECT_EQ(oFile.Seek(-2, CStream::FROM_END), 8u);
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_END), 10u);
    EXPECT_TRUE(oFile.IsEOF());
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Seek(-1, CStream::FROM_START); }, &strText), 4);
    EXPECT_EQ(std::string(strText), "An error occured seeking in:\n\n" + strPath);
    // Moving by 0 asks for the position, which the failed seek left at 10.
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_CURRENT), 10u);
}

TEST_F(FileTest, TransfersAgainstTheModeAreReportedAndRaise)
{
    const std::string strPath = Path("mode.tbk");
    WriteBytes(strPath, "abcd");
    CFile oReader;
    oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
    {
        // The failed transfer both reports a check and raises. The block keeps this capture apart
        // from the one for the writer.
        CReportCapture oCapture;
        EXPECT_EQ(ErrorCode([&] { oReader.Write(uint8_t{1}); }), 3);
        EXPECT_TRUE(oCapture.Failed("m_nMode & GENERIC_WRITE"));
    }
    oReader.Close();
    CFile oWriter;
    oWriter.Create(Path("other.tbk").c_str());
    CReportCapture oCapture;
    uint8_t nByte = 0;
    EXPECT_EQ(ErrorCode([&] { oWriter.Read(nByte); }), 2);
    EXPECT_TRUE(oCapture.Failed("m_nMode & GENERIC_READ"));
    // The refused write left the file as it was.
    EXPECT_EQ(ReadBytes(strPath), "abcd");
}

// Closing a file that was never opened reports a check but raises nothing, as an exception would
// fail the test.
TEST_F(FileTest, CloseOfAClosedFileIsReported)
{
    CFile oFile;
    CReportCapture oCapture;
    oFile.Close();
    EXPECT_TRUE(oCapture.Failed("m_hFile != INVALID_HANDLE_VALUE"));
}

TEST_F(FileTest, AFileInUseCannotBeOpenedAgain)
{
    const std::string strPath = Path("shared.tbk");
    WriteBytes(strPath, "keep me");
    {
        CFile oWriter;
        oWriter.Open(strPath.c_str(), CStream::GENERIC_WRITE);
        CFile oSecond;
        // A writer holds the file alone, so even a reader is turned away, with the general open
        // code.
        EXPECT_EQ(ErrorCode([&] { oSecond.Open(strPath.c_str(), CStream::GENERIC_READ); }), 0);
    }
    // The writer was released by leaving its block, without a call to Close.
    CFile oReader;
    oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
    CFile oOtherReader;
    oOtherReader.Open(strPath.c_str(), CStream::GENERIC_READ);   // readers share
    CFile oCreator;
    // Create needs the file to itself, and must have it before emptying anything, or the readers
    // would lose their data.
    EXPECT_EQ(ErrorCode([&] { oCreator.Create(strPath.c_str()); }), 1);
    EXPECT_EQ(ReadBytes(strPath), "keep me");   // a refused create destroys nothing
    // Both readers have to let go before the create can succeed.
    oReader.Close();
    oOtherReader.Close();
    oCreator.Create(strPath.c_str());
}

// Opening a pipe for reading normally waits for a writer, so an implementation that did not avoid
// this would hang here instead of failing.
TEST_F(FileTest, PipeIsRefusedWithoutWaiting)
{
    const std::string strPath = Path("pipe");
    ASSERT_EQ(mkfifo(strPath.c_str(), 0644), 0);
    CFile oFile;
    EXPECT_EQ(ErrorCode([&] { oFile.Open(strPath.c_str(), CStream::GENERIC_READ); }), 0);
    EXPECT_EQ(ErrorCode([&] { oFile.Create(strPath.c_str()); }), 1);
}

TEST_F(FileTest, TruncateCutsAtThePosition)
{
    const std::string strPath = Path("cut.tbk");
    WriteBytes(strPath, "0123456789");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ | CStream::GENERIC_WRITE);
    // The cut is made at the current position, so the seek decides that 4 bytes remain.
    oFile.Seek(4, CStream::FROM_START);
    oFile.Truncate();
    EXPECT_EQ(oFile.Size(), 4u);
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_CURRENT), 4u);
    oFile.Close();
    EXPECT_EQ(ReadBytes(strPath), "0123");
}

// These static calls return false on failure instead of raising. The steps build on each other, so
// their order matters.
TEST_F(FileTest, NamedFileOperations)
{
    const std::string strFrom = Path("from.tbk");
    const std::string strTo = Path("to.tbk");
    WriteBytes(strFrom, "source");
    WriteBytes(strTo, "target");

    // The last argument allows an existing target to be replaced.
    EXPECT_FALSE(CFile::Copy(strFrom.c_str(), strTo.c_str(), false));
    EXPECT_EQ(ReadBytes(strTo), "target");
    EXPECT_TRUE(CFile::Copy(strFrom.c_str(), strTo.c_str(), true));
    EXPECT_EQ(ReadBytes(strTo), "source");
    // Copying a file onto itself is refused, since emptying the target first would destroy the
    // source.
    EXPECT_FALSE(CFile::Copy(strFrom.c_str(), strFrom.c_str(), true));
    EXPECT_EQ(ReadBytes(strFrom), "source");
    EXPECT_FALSE(CFile::Copy(Path("missing").c_str(), Path("new").c_str(), true));
    // A copy from a missing source must not leave an empty target behind.
    EXPECT_FALSE(CPath(Path("new").c_str()).Exists());

    uint32_t nSize = 0;
    EXPECT_TRUE(CFile::Size(strFrom.c_str(), nSize));
    EXPECT_EQ(nSize, 6u);
    EXPECT_FALSE(CFile::Size(Path("missing").c_str(), nSize));

    // Move does not replace an existing target, so to.tbk has to be deleted before the second
    // attempt succeeds.
    EXPECT_FALSE(CFile::Move(strFrom.c_str(), strTo.c_str()));
    EXPECT_TRUE(CFile::Delete(strTo.c_str()));
    EXPECT_FALSE(CFile::Delete(strTo.c_str()));
    EXPECT_TRUE(CFile::Move(strFrom.c_str(), strTo.c_str()));
    EXPECT_FALSE(CPath(strFrom.c_str()).Exists());
    EXPECT_EQ(ReadBytes(strTo), "source");
}
