/*
 * Exercises CFile against real files in a temporary directory, checking each result from outside
 * through plain standard streams, so a mistake shared by its reading and writing cannot hide.
 * Failing actions are passed as functions to ErrorCode, which turns a raised CFileException into a
 * number the tests compare. The buffering tests choose sizes and offsets relative to
 * CFile::BUFFER_SIZE and fill files with Pattern, so bytes lost, repeated or moved at a buffer
 * edge show up. Write failures are provoked in a child process with a file size limit, and the
 * scenario's outcome comes back as the exit status. Objects must be closed or destroyed before the
 * same path is opened for writing or created again, because an open file refuses that.
 */
#include "sash/core/File.h"
#include "sash/core/Buffer.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/String.h"
#include "support/ChildProcess.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Opening the stream empties an existing file, and its destructor writes and closes it, so the
// bytes are on disk when the function returns. Tests reuse one path for several cases on the
// strength of this.
void WriteBytes(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream oOut(strPath, std::ios::binary);
    oOut << strBytes;
}

// Reads through a standard stream rather than CFile, and takes no part in its sharing rules, so it
// can look at a file a CFile still holds open. A missing file gives an empty string.
std::string ReadBytes(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

// The code of the CFileException an action raises, or -1; the message is
// checked to name the file.
int ErrorCode(const std::function<void()>& fnAction, CString* pstrText = nullptr)
{
    // Only CFileException is turned into a number; another exception passes through and fails the
    // test. The result for no exception is -1 because 0 is a real code, the one a folder gives on
    // opening.
    try
    {
        fnAction();
    }
    catch (const CFileException& e)
    {
        // The text is copied while the exception still exists. Without an exception the caller's
        // string keeps what it held.
        if (pstrText != nullptr)
            *pstrText = e.ErrorText();
        return e.ErrorCode();
    }
    return -1;
}

// Taken from the class, so the sizes built from it keep meeting the buffer edges if the buffer
// size changes.
constexpr uint32_t BUFFER = CFile::BUFFER_SIZE;

// Bytes that differ from their neighbours and from the bytes a buffer away,
// so a block read or written in the wrong place shows.
std::string Pattern(size_t nSize, unsigned nSeed = 0)
{
    std::string strBytes(nSize, '\0');
    // The factor 7 changes each byte from its neighbour but repeats after 256 bytes; the i / 251
    // term breaks that repeat. With seed 0, byte 0 is 0, byte 1 is 7, and byte 256 is (1792 + 1) &
    // 0xFF = 1 instead of 0 again. Another seed shifts the whole run, so bytes written later
    // differ from those they replace.
    for (size_t i = 0; i < nSize; ++i)
        strBytes[i] = static_cast<char>((i * 7 + i / 251 + nSeed) & 0xFF);
    return strBytes;
}

// Cuts nTotal bytes into pieces of the given sizes, over and over.
std::vector<uint32_t> Pieces(const std::vector<uint32_t>& vSizes, size_t nTotal)
{
    std::vector<uint32_t> vPieces;
    // The last piece is cut down so the sizes add up to exactly nTotal: sizes 4, 1, 2, 4, 3 for 20
    // bytes give 4, 1, 2, 4, 3, 4, 1, 1. The list must not be empty, and its sizes must not all be
    // zero, or the loop would not end.
    for (size_t i = 0, nDone = 0; nDone < nTotal; ++i)
    {
        const uint32_t nSize = static_cast<uint32_t>(std::min<size_t>(vSizes[i % vSizes.size()], nTotal - nDone));
        vPieces.push_back(nSize);
        nDone += nSize;
    }
    return vPieces;
}

// googletest builds a new fixture for each test, so every test has its own directory and may reuse
// file names freely.
class FileTest : public testing::Test
{
protected:
    std::string Path(const char* pszName) const { return m_oDir.File(pszName); }

    CTempDir m_oDir;
};
}   // namespace

// Writes one value of each kind and reads them back in the same order. The stream carries no type
// marks that the test relies on, so the order of the reads has to match the order of the writes.
TEST_F(FileTest, RoundTripThroughARealFile)
{
    const std::string strPath = Path("round.bin");
    const uint8_t aData[] = {1, 2, 3};
    {
        // This block ends the writer's life before the file is opened for reading below.
        CFile oFile;
        oFile.Create(strPath.c_str());
        EXPECT_TRUE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), CStream::GENERIC_WRITE);
        EXPECT_EQ(oFile.Length(), 0u);
        oFile.Write(int32_t{-7});
        oFile.Write(uint16_t{0xA3});
        oFile.Write(true);
        // A CString and a plain character pointer go through different overloads but have to
        // produce the same form, since both are read back into a CString.
        oFile.Write(CString("club"));
        oFile.Write("text");
        oFile.Write(CBuffer(aData, 3));
        oFile.Close();
        EXPECT_FALSE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), 0u);
    }
    // A string of four characters takes 9 bytes: a four-byte count, the characters and one byte
    // more. The buffer takes 7, its four-byte count and three bytes of data. Together with 4, 2
    // and 1 for the numbers and the flag that makes 32.
    EXPECT_EQ(ReadBytes(strPath).size(), 4u + 2 + 1 + 9 + 9 + 7);

    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_EQ(oFile.Length(), 32u);
    EXPECT_EQ(oFile.Size(), 32u);
    EXPECT_STREQ(oFile.Path(), strPath.c_str());
    int32_t nInt = 0;
    uint16_t nShort = 0;
    bool bFlag = false;
    CString strClub;
    CString strText;
    CBuffer oBuffer;
    oFile.Read(nInt);
    oFile.Read(nShort);
    oFile.Read(bFlag);
    oFile.Read(strClub);
    // 4 + 2 + 1 + 9 = 16 bytes are used up by now, which leaves 9 for the second string and 7 for
    // the buffer.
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

// Each case fixes both the code and the exact message. A missing file gives 11 and an explanation;
// a folder gives 0 and no further text. Opening for writing does not create the file: that is left
// to Create.
TEST_F(FileTest, OpenFailuresAreClassified)
{
    mkdir(Path("folder").c_str(), 0755);
    const struct
    {
        const char* pszName;
        std::string strPath;
        uint32_t nMode;
        int nCode;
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
        // A failed open must leave the object as it was before, closed and with mode 0.
        EXPECT_FALSE(oFile.IsOpen());
        EXPECT_EQ(oFile.Mode(), 0u);
    }
}

// Root is not bound by permission bits, so the refusals expected here would not happen; the test
// then runs again without those rights.
TEST_F(FileTest, ReadOnlyFileOpensForReadingOnly)
{
    if (CUnprivileged::AsRoot())
        return CUnprivileged::RerunThisTest();
    const std::string strPath = Path("locked.tbk");
    WriteBytes(strPath, "data");
    chmod(strPath.c_str(), 0444);
    {
        // The reader has to be gone before the next attempts. A file in use is refused too, with
        // other codes, and the test wants the refusal that comes from the permissions.
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        EXPECT_EQ(oFile.Length(), 4u);
    }
    CFile oFile;
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Open(strPath.c_str(), CStream::GENERIC_WRITE); }, &strText), 10);
    EXPECT_EQ(std::string(strText), "Failed to open file:\n\n" + strPath + "\n\nThe file is read-only");
    EXPECT_EQ(ErrorCode([&] { oFile.Create(strPath.c_str()); }), 10);
    // Create normally empties the file, so this shows that a refused Create stops before it
    // touches the contents.
    EXPECT_EQ(ReadBytes(strPath), "data");
}

// A folder at the path gives the general code 1 with no explanation after the name, where Open
// gives 0 for the same folder.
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
    // The overload with a size writes bare bytes without a count, so the file ends up exactly two
    // bytes long. Leftovers of the twelve old bytes would show after them.
    oFile.Write("ab", 2);
    oFile.Close();
    EXPECT_EQ(ReadBytes(strPath), "ab");
}

// The end must be known from the length alone, without a read having to fail first.
TEST_F(FileTest, EmptyFileIsAtItsEndAtOnce)
{
    const std::string strPath = Path("empty.tbk");
    WriteBytes(strPath, "");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_TRUE(oFile.IsEOF());
    EXPECT_EQ(oFile.Remaining(), 0u);
}

// Four bytes are asked for and three are there. The failure concerns the read, not the object,
// which stays open for a caller that wants to seek or close.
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
    // The count is 0x7FFFFFFF, low byte first, or 2147483647, with two bytes behind it. The
    // literal is split because "ab" would otherwise be taken as further hex digits of \x7F. The
    // length 6 is given so that the string holds exactly the count and the two letters.
    WriteBytes(strPath, std::string("\xFF\xFF\xFF\x7F"
                                    "ab",
                                    6));
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    CString strText("keep");
    EXPECT_EQ(ErrorCode([&] { oFile.Read(strText); }), 2);
    // The count is compared with what the file still holds before the target changes, so the
    // caller's string survives and no huge allocation is tried.
    EXPECT_STREQ(strText, "keep");
    EXPECT_EQ(oFile.Remaining(), 2u);   // only the count was taken
}

// The position is followed through the ten bytes: 4, then 4 - 1 = 3, then 10 - 2 = 8, then 10. The
// end itself is a valid position; one before the start is not.
TEST_F(FileTest, SeekFromEachOrigin)
{
    const std::string strPath = Path("seek.tbk");
    WriteBytes(strPath, "0123456789");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_EQ(oFile.Seek(4, CStream::FROM_START), 4u);
    EXPECT_EQ(oFile.Seek(-1, CStream::FROM_CURRENT), 3u);
    EXPECT_EQ(oFile.Seek(-2, CStream::FROM_END), 8u);
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_END), 10u);
    EXPECT_TRUE(oFile.IsEOF());
    CString strText;
    EXPECT_EQ(ErrorCode([&] { oFile.Seek(-1, CStream::FROM_START); }, &strText), 4);
    EXPECT_EQ(std::string(strText), "An error occured seeking in:\n\n" + strPath);
    // A seek of nothing from the current place reports the position, which shows that the refused
    // seek did not move it.
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_CURRENT), 10u);
}

// A write on a reader gives the write code 3 and a read on a writer the read code 2. Both also
// report a failed check, so the test is skipped where the checks are not built in.
TEST_F(FileTest, TransfersAgainstTheModeAreReportedAndRaise)
{
    SKIP_WITHOUT_CHECKS();
    const std::string strPath = Path("mode.tbk");
    WriteBytes(strPath, "abcd");
    CFile oReader;
    oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
    {
        // The capture lives only in this block, so the report of the refused write cannot be
        // mistaken for that of the refused read below.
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
    // Looked at after the reader was closed, so a refused byte that had stayed pending would have
    // reached the file by now.
    EXPECT_EQ(ReadBytes(strPath), "abcd");
}

// Closing twice is reported as a failed check but raises nothing; an exception here would fail the
// test.
TEST_F(FileTest, CloseOfAClosedFileIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CFile oFile;
    CReportCapture oCapture;
    oFile.Close();
    EXPECT_TRUE(oCapture.Failed("m_hFile != INVALID_HANDLE_VALUE"));
}

// A writer shuts out others, while readers share the file with each other. The two objects live in
// one process, so the exclusion has to work between objects: classic fcntl record locks belong to
// the process and would let the second open through.
TEST_F(FileTest, AFileInUseCannotBeOpenedAgain)
{
    const std::string strPath = Path("shared.tbk");
    WriteBytes(strPath, "keep me");
    {
        CFile oWriter;
        oWriter.Open(strPath.c_str(), CStream::GENERIC_WRITE);
        CFile oSecond;
        EXPECT_EQ(ErrorCode([&] { oSecond.Open(strPath.c_str(), CStream::GENERIC_READ); }), 0);
    }
    CFile oReader;
    oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
    CFile oOtherReader;
    oOtherReader.Open(strPath.c_str(), CStream::GENERIC_READ);   // readers share
    CFile oCreator;
    // Two readers hold the file, and Create would empty it under them. The refusal must come
    // before the emptying, which the next check shows.
    EXPECT_EQ(ErrorCode([&] { oCreator.Create(strPath.c_str()); }), 1);
    EXPECT_EQ(ReadBytes(strPath), "keep me");   // a refused create destroys nothing
    oReader.Close();
    oOtherReader.Close();
    // With both readers closed the same object can create the file, so the earlier refusal left
    // nothing behind in it. An exception here would fail the test.
    oCreator.Create(strPath.c_str());
}

// Opening a FIFO normally waits until the other end is opened too, and nobody does that here. A
// blocking open would hang the suite instead of failing this test.
TEST_F(FileTest, PipeIsRefusedWithoutWaiting)
{
    const std::string strPath = Path("pipe");
    ASSERT_EQ(mkfifo(strPath.c_str(), 0644), 0);
    CFile oFile;
    EXPECT_EQ(ErrorCode([&] { oFile.Open(strPath.c_str(), CStream::GENERIC_READ); }), 0);
    EXPECT_EQ(ErrorCode([&] { oFile.Create(strPath.c_str()); }), 1);
}

// The cut is made at the current position and leaves the position there, now at the end: after the
// seek to 4 the bytes 0123 remain.
TEST_F(FileTest, TruncateCutsAtThePosition)
{
    const std::string strPath = Path("cut.tbk");
    WriteBytes(strPath, "0123456789");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ | CStream::GENERIC_WRITE);
    oFile.Seek(4, CStream::FROM_START);
    oFile.Truncate();
    EXPECT_EQ(oFile.Size(), 4u);
    EXPECT_EQ(oFile.Seek(0, CStream::FROM_CURRENT), 4u);
    oFile.Close();
    EXPECT_EQ(ReadBytes(strPath), "0123");
}

TEST_F(FileTest, NamedFileOperations)
{
    const std::string strFrom = Path("from.tbk");
    const std::string strTo = Path("to.tbk");
    WriteBytes(strFrom, "source");
    WriteBytes(strTo, "target");

    // The last argument decides whether an existing target may be replaced. With false the target
    // must keep its contents.
    EXPECT_FALSE(CFile::Copy(strFrom.c_str(), strTo.c_str(), false));
    EXPECT_EQ(ReadBytes(strTo), "target");
    EXPECT_TRUE(CFile::Copy(strFrom.c_str(), strTo.c_str(), true));
    EXPECT_EQ(ReadBytes(strTo), "source");
    // Copying a file onto itself is refused even with replacing allowed, since opening the target
    // for writing would empty the source before it was read.
    EXPECT_FALSE(CFile::Copy(strFrom.c_str(), strFrom.c_str(), true));
    EXPECT_EQ(ReadBytes(strFrom), "source");
    EXPECT_FALSE(CFile::Copy(Path("missing").c_str(), Path("new").c_str(), true));
    // The source must be opened before the target is made, or a failed copy would leave an empty
    // file.
    EXPECT_FALSE(CPath(Path("new").c_str()).Exists());

    uint32_t nSize = 0;
    EXPECT_TRUE(CFile::Size(strFrom.c_str(), nSize));
    EXPECT_EQ(nSize, 6u);
    EXPECT_FALSE(CFile::Size(Path("missing").c_str(), nSize));

    // Move has no replace option and refuses an existing target, so the target is deleted first
    // for the move further down to succeed.
    EXPECT_FALSE(CFile::Move(strFrom.c_str(), strTo.c_str()));
    EXPECT_TRUE(CFile::Delete(strTo.c_str()));
    EXPECT_FALSE(CFile::Delete(strTo.c_str()));
    EXPECT_TRUE(CFile::Move(strFrom.c_str(), strTo.c_str()));
    EXPECT_FALSE(CPath(strFrom.c_str()).Exists());
    EXPECT_EQ(ReadBytes(strTo), "source");
}

TEST_F(FileTest, RoundTripsAcrossBufferEdges)
{
    const std::string strPath = Path("edges.bin");
    // The length is no multiple of the buffer, so the last buffer is only partly filled both ways.
    const std::string strData = Pattern(3 * BUFFER + 5);
    const struct
    {
        const char* pszName;
        // Pieces repeats these sizes until the data is used up. In the third case the writes are
        // 3, BUFFER + 7, 5, BUFFER and then BUFFER - 10, which is what remains of the 3 * BUFFER +
        // 5 bytes. Its reads of BUFFER - 2 and 4 put a small read right across the first edge
        // before a block of two buffers.
        std::vector<uint32_t> vWrites;
        std::vector<uint32_t> vReads;
    } aCases[] = {
        {"small values straddling the edges", {4, 1, 2, 4, 3}, {2, 4, 1, 4}},
        {"one byte at a time", {1}, {1}},
        {"blocks larger than the buffer between values",
         {3, BUFFER + 7, 5, BUFFER, BUFFER - 1},
         {BUFFER - 2, 4, 2 * BUFFER, 1}},
        {"exactly a buffer", {BUFFER}, {BUFFER}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFile oWriter;
        oWriter.Create(strPath.c_str());
        size_t nPos = 0;
        for (const uint32_t nSize : Pieces(c.vWrites, strData.size()))
        {
            oWriter.Write(strData.data() + nPos, nSize);
            nPos += nSize;
        }
        // Needed before the check and the reader: pending bytes reach the file here, and a file
        // still open for writing could not be opened again.
        oWriter.Close();
        ASSERT_EQ(ReadBytes(strPath), strData);

        CFile oReader;
        oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
        std::string strRead;
        for (const uint32_t nSize : Pieces(c.vReads, strData.size()))
        {
            std::string strPiece(nSize, '\0');
            oReader.Read(strPiece.data(), nSize);
            strRead += strPiece;
            // Remaining has to count what the caller has taken, not what has been read ahead into
            // the buffer. It stops the case at the first wrong piece.
            ASSERT_EQ(oReader.Remaining(), strData.size() - strRead.size());
        }
        // Compared inside EXPECT_TRUE, so a mismatch does not print two strings of several
        // buffers' length.
        EXPECT_TRUE(strRead == strData);
        EXPECT_TRUE(oReader.IsEOF());
    }
}

TEST_F(FileTest, TypedValueAcrossTheBufferEdge)
{
    const std::string strPath = Path("typed.bin");
    // The four-byte value falls across the edge in each possible way: three bytes before it and
    // one after, two and two, one and three, and finally wholly after it.
    const uint32_t aOffsets[] = {BUFFER - 3, BUFFER - 2, BUFFER - 1, BUFFER};
    for (const uint32_t nOffset : aOffsets)
    {
        SCOPED_TRACE(nOffset);
        const std::string strFiller = Pattern(nOffset);
        CFile oWriter;
        oWriter.Create(strPath.c_str());
        oWriter.Write(strFiller.data(), nOffset);
        // Its four bytes all differ, so halves joined in the wrong order give another number. The
        // negative value after it checks the sign and that the position is right behind the split
        // value.
        oWriter.Write(uint32_t{0xA1B2C3D4});
        oWriter.Write(int16_t{-2});
        oWriter.Close();

        CFile oReader;
        oReader.Open(strPath.c_str(), CStream::GENERIC_READ);
        std::string strRead(nOffset, '\0');
        uint32_t nValue = 0;
        int16_t nShort = 0;
        oReader.Read(strRead.data(), nOffset);
        oReader.Read(nValue);
        oReader.Read(nShort);
        EXPECT_TRUE(strRead == strFiller);
        EXPECT_EQ(nValue, 0xA1B2C3D4u);
        EXPECT_EQ(nShort, -2);
        EXPECT_TRUE(oReader.IsEOF());
    }
}

// Each seek is followed by a read, so a stale read-ahead or a lost position
// shows in the bytes.
TEST_F(FileTest, SeekInsideAndOutsideTheReadAhead)
{
    const std::string strPath = Path("seekahead.bin");
    const std::string strData = Pattern(3 * BUFFER);
    WriteBytes(strPath, strData);
    const struct
    {
        const char* pszName;
        // Steps from the current position count from the end of the previous eight-byte read.
        // After the seek to 100 the position is 108, so 1000 further on is 1108; from 2 * BUFFER +
        // 11, going back BUFFER + 11 gives BUFFER. The step back is cast to a signed type before
        // it is negated, since negating the unsigned BUFFER would wrap.
        int32_t nOffset;
        int nOrigin;
        uint32_t nExpected;
    } aSteps[] = {
        {"back inside the read-ahead", 100, CStream::FROM_START, 100},
        {"on inside the read-ahead", 1000, CStream::FROM_CURRENT, 1108},
        {"past the read-ahead", 2 * BUFFER + 3, CStream::FROM_START, 2 * BUFFER + 3},
        {"back before the read-ahead", -static_cast<int32_t>(BUFFER + 11), CStream::FROM_CURRENT, BUFFER},
        {"from the end", -8, CStream::FROM_END, 3 * BUFFER - 8},
        {"to the start", 0, CStream::FROM_START, 0},
        {"a byte back", -1, CStream::FROM_CURRENT, 7},
    };
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    std::string strPiece(10, '\0');
    // Fills the read-ahead, so the first seeks have something to stay inside.
    oFile.Read(strPiece.data(), 10);
    for (const auto& s : aSteps)
    {
        SCOPED_TRACE(s.pszName);
        EXPECT_EQ(oFile.Seek(s.nOffset, s.nOrigin), s.nExpected);
        EXPECT_EQ(oFile.Remaining(), strData.size() - s.nExpected);
        // Cleared first, so bytes left from the previous step cannot pass for a new read.
        strPiece.assign(8, '\0');
        oFile.Read(strPiece.data(), 8);
        EXPECT_EQ(strPiece, strData.substr(s.nExpected, 8));
    }
}

TEST_F(FileTest, LinesAcrossTheBufferEdge)
{
    const std::string strPath = Path("lines.txt");
    // The carriage return lands on the last byte of the first buffer. To know whether a line feed
    // belongs to it, ReadLine has to look into the next buffer, and must then give back the "n" it
    // finds there. A lone return, a return with line feed and the end of the file each end a line
    // here.
    const std::string strFirst(BUFFER - 1, 'a');
    WriteBytes(strPath, strFirst + "\rnext\r\nlast");
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    EXPECT_TRUE(std::string(oFile.ReadLine()) == strFirst);
    EXPECT_STREQ(oFile.ReadLine(), "next");
    EXPECT_STREQ(oFile.ReadLine(), "last");
    EXPECT_TRUE(oFile.IsEOF());
}

// A file open both ways against a model of its bytes: every read must see
// what the writes before it left, wherever the buffer stood.
TEST_F(FileTest, ReadsAndWritesShareOnePosition)
{
    const std::string strPath = Path("both.bin");
    std::string strModel = Pattern(2 * BUFFER + 100);
    // Kept apart from the model's size, which changes as the steps write and cut; Remaining is
    // measured against this one.
    const uint32_t nLength = static_cast<uint32_t>(strModel.size());
    WriteBytes(strPath, strModel);
    // Local names for the steps. Those for seeking are not the CStream constants of the same name
    // and are translated when Seek is called.
    enum EOp
    {
        READ,
        WRITE,
        FROM_START,
        FROM_CURRENT,
        TRUNCATE,
        SIZE
    };
    const struct
    {
        const char* pszName;
        EOp eOp;
        // A byte count for reads and writes, an offset for seeks, and unused otherwise. The steps
        // depend on their order: the write of 10 from BUFFER - 5 ends at BUFFER + 5, and going
        // back 13 from there gives BUFFER - 8, so the next read of 20 crosses the edge and covers
        // those bytes.
        int32_t nArg;
    } aSteps[] = {
        {"read the start", READ, 10},
        {"overwrite after it", WRITE, 20},
        {"read on past the written bytes", READ, 8},
        {"back into the written bytes", FROM_START, 12},
        {"read the written bytes", READ, 16},
        {"to just before the edge", FROM_START, static_cast<int32_t>(BUFFER) - 5},
        {"write across the edge", WRITE, 10},
        {"back before it", FROM_CURRENT, -13},
        {"read across the edge", READ, 20},
        {"write on from there", WRITE, 3},
        {"to near the end", FROM_START, static_cast<int32_t>(nLength) - 4},
        {"write past the end", WRITE, 50},
        {"the size has grown", SIZE, 0},
        {"a block larger than the buffer", WRITE, static_cast<int32_t>(BUFFER) + 9},
        {"back into the grown part", FROM_CURRENT, -static_cast<int32_t>(BUFFER) - 40},
        {"read the grown part", READ, 100},
        {"write some more", WRITE, 7},
        {"cut off here", TRUNCATE, 0},
        {"the size has shrunk", SIZE, 0},
        {"back to the middle", FROM_START, 500},
        {"read the middle", READ, static_cast<int32_t>(BUFFER)},
    };
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ | CStream::GENERIC_WRITE);
    size_t nPos = 0;
    unsigned nSeed = 1;
    for (const auto& s : aSteps)
    {
        SCOPED_TRACE(s.pszName);
        // Only the read and write steps use this, and their arguments are not negative; a backward
        // seek would turn into a huge number here.
        const size_t nCount = static_cast<size_t>(s.nArg);
        switch (s.eOp)
        {
        case READ:
        {
            std::string strRead(nCount, '\0');
            oFile.Read(strRead.data(), s.nArg);
            EXPECT_TRUE(strRead == strModel.substr(nPos, nCount));
            nPos += nCount;
            break;
        }
        case WRITE:
        {
            // A new seed for each write gives it a pattern of its own, so bytes from an older
            // write at the same place can be told apart.
            const std::string strBytes = Pattern(nCount, nSeed++ * 101);
            oFile.Write(strBytes.data(), s.nArg);
            // The model grows first when a write passes its end: 50 bytes from four before the end
            // make it 46 longer. A write inside leaves the size alone.
            strModel.resize(std::max(strModel.size(), nPos + nCount));
            strModel.replace(nPos, nCount, strBytes);
            nPos += nCount;
            break;
        }
        case FROM_START:
        case FROM_CURRENT:
            // A negative offset becomes a large unsigned number, and the sum wraps back to the
            // right place, so BUFFER + 5 with -13 gives BUFFER - 8.
            nPos = (s.eOp == FROM_START ? 0 : nPos) + static_cast<size_t>(static_cast<ptrdiff_t>(s.nArg));
            EXPECT_EQ(oFile.Seek(s.nArg, s.eOp == FROM_START ? CStream::FROM_START : CStream::FROM_CURRENT), nPos);
            break;
        case TRUNCATE:
            oFile.Truncate();
            strModel.resize(nPos);
            break;
        case SIZE:
            EXPECT_EQ(oFile.Size(), strModel.size());
            break;
        }
        // Past the length found on opening, Remaining stays at 0 even though the file has grown;
        // it must not wrap below zero.
        EXPECT_EQ(oFile.Remaining(), nPos < nLength ? nLength - nPos : 0u);   // from the length on open
    }
    oFile.Close();
    EXPECT_TRUE(ReadBytes(strPath) == strModel);
}

// What a read the data cannot meet takes is what there was, as a single
// system read would; the bytes before it are all still there.
TEST_F(FileTest, ShortReadAtTheEndTakesWhatThereIs)
{
    const std::string strPath = Path("end.bin");
    // nFirst bytes are read normally, then nAsked, which is more than is left. In the third case
    // one byte lies before the edge and two after it, three in all for a request of four.
    const struct
    {
        const char* pszName;
        uint32_t nSize;
        uint32_t nFirst;
        uint32_t nAsked;
    } aCases[] = {
        {"within the first buffer", 3, 0, 4},
        {"just past a buffer edge", BUFFER + 3, BUFFER, 4},
        {"across a buffer edge", BUFFER + 2, BUFFER - 1, 4},
        {"more than a buffer", 2 * BUFFER, 10, 2 * BUFFER},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strData = Pattern(c.nSize);
        WriteBytes(strPath, strData);
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        // Serves both reads, so it needs the larger of the two sizes. In the first case the first
        // read asks for nothing and must succeed.
        std::string strRead(std::max(c.nFirst, c.nAsked), '\0');
        oFile.Read(strRead.data(), c.nFirst);
        EXPECT_EQ(ErrorCode([&] { oFile.Read(strRead.data(), c.nAsked); }), 2);
        EXPECT_TRUE(oFile.IsOpen());
        EXPECT_TRUE(oFile.IsEOF());
        EXPECT_EQ(oFile.Remaining(), 0u);
        // The failed read has used up the rest, so the position is the file's size.
        EXPECT_EQ(oFile.Seek(0, CStream::FROM_CURRENT), c.nSize);
        // Goes back to where the failed read began and takes exactly what was there, which must
        // now succeed.
        EXPECT_EQ(oFile.Seek(static_cast<int32_t>(c.nFirst), CStream::FROM_START), c.nFirst);
        const uint32_t nRest = c.nSize - c.nFirst;
        strRead.assign(nRest, '\0');
        oFile.Read(strRead.data(), nRest);
        EXPECT_TRUE(strRead == strData.substr(c.nFirst));
    }
}

TEST_F(FileTest, PendingBytesReachTheFile)
{
    const std::string strPath = Path("pending.bin");
    const std::string strData = Pattern(1000);
    {
        CFile oFile;
        oFile.Create(strPath.c_str());
        oFile.Write(strData.data(), 600);
        oFile.Flush();
        // The 600 bytes are read through another stream while the object is still open, so Flush
        // must have handed them to the system.
        EXPECT_TRUE(ReadBytes(strPath) == strData.substr(0, 600));   // seen by others while open
        oFile.Write(strData.data() + 600, 400);
    }   // no Close: the destructor writes them
    EXPECT_TRUE(ReadBytes(strPath) == strData);
}

namespace
{
// The result of fnAction as a process exit code: the code of the
// CFileException it raises, or NO_ERROR.
constexpr int NO_ERROR = 100;

// The result has to pass through an exit status, which carries only eight bits, so the -1 of
// ErrorCode would not come back as -1. 0 cannot mean success either, being a code of its own,
// hence a separate number.
int Outcome(const std::function<void()>& fnAction)
{
    const int nCode = ErrorCode(fnAction);
    return nCode < 0 ? NO_ERROR : nCode;
}

void LimitFileSize(rlim_t nLimit)
{
    struct rlimit oLimit;
    getrlimit(RLIMIT_FSIZE, &oLimit);
    // Only the soft limit is changed. A process may raise that again up to its hard limit, which
    // the last scenario below needs; the minimum keeps the request within what is allowed.
    oLimit.rlim_cur = std::min(nLimit, oLimit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &oLimit);
}

// Runs fnScenario on a file created at strPath in a child process whose
// files may not grow past nLimit bytes (a write there fails as on a full
// disk), and returns its exit status; the file object goes before the child
// ends, so a destructor that threw would kill it instead.
int RunLimited(const std::string& strPath, rlim_t nLimit, const std::function<int(CFile&)>& fnScenario)
{
    return CChildProcess::Run([&] {
        // By default the signal sent for a write beyond the limit kills the process. Once it is
        // ignored, the write returns an error that CFile can report. Signal and limit are set in
        // the child, so the test process keeps its own.
        signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(nLimit);
        CFile oFile;
        oFile.Create(strPath.c_str());
        return fnScenario(oFile);
    });
}
}   // namespace

// Bytes wait in the buffer, so a failing disk may be noticed long after the Write that supplied
// them. Each case names a call that must then raise the write code 3, and how much of the data the
// file holds afterwards.
TEST_F(FileTest, WriteFailuresAreNeverLost)
{
    const std::string strPath = Path("limited.bin");
    const std::string strData = Pattern(3 * BUFFER);
    constexpr rlim_t LIMIT = 1000;
    // Starts at the beginning of the data each time, so it is called once per file. The scenarios
    // with 2000 bytes count on these staying pending: the write must succeed, and the limit be met
    // by the call that follows.
    auto fnWrite = [&](CFile& rFile, uint32_t nBytes) { rFile.Write(strData.data(), nBytes); };
    const struct
    {
        const char* pszName;
        std::function<int(CFile&)> fnScenario;
        int nResult;
        size_t nOnFile;
    } aCases[] = {
        {"small values past the limit fail at a write",
         [&](CFile& rFile) {
             return Outcome([&] {
                 // Two buffers' worth in pieces of four cannot all stay pending, so a Write within
                 // the loop has to meet the limit without help from Close.
                 for (uint32_t i = 0; i < 2 * BUFFER; i += 4)
                     rFile.Write(strData.data() + i, 4);
             });
         },
         3, LIMIT},
        {"one block past the limit", [&](CFile& rFile) { return Outcome([&] { fnWrite(rFile, 2 * BUFFER); }); }, 3,
         LIMIT},
        {"Close that cannot write what is pending",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             const int nResult = Outcome([&] { rFile.Close(); });
             // A file still open after the failed Close gives 0, which cannot match the expected
             // 3.
             return rFile.IsOpen() ? 0 : nResult;   // closed all the same
         },
         3, LIMIT},
        {"Flush",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             return Outcome([&] { rFile.Flush(); });
         },
         3, LIMIT},
        {"Size, which needs the file as it is",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             return Outcome([&] { rFile.Size(); });
         },
         3, LIMIT},
        {"a seek, which needs the file as it is",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             return Outcome([&] { rFile.Seek(0, CStream::FROM_START); });
         },
         3, LIMIT},
        {"the destructor drops the failure",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             return NO_ERROR;
         },
         NO_ERROR, LIMIT},
        {"bytes a failed flush kept are written in order once there is room",
         [&](CFile& rFile) {
             fnWrite(rFile, 2000);
             // The failed flush gets 1000 bytes into the file and must keep the other 1000. With
             // the limit lifted, 500 more are added behind them and Close writes both, which makes
             // 2500 in order. Dropping the kept bytes or writing the first 1000 again would change
             // the size.
             if (Outcome([&] { rFile.Flush(); }) != 3)
                 return 0;
             LimitFileSize(RLIM_INFINITY);
             rFile.Write(strData.data() + 2000, 500);
             return Outcome([&] { rFile.Close(); });
         },
         NO_ERROR, 2500},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(RunLimited(strPath, LIMIT, c.fnScenario), c.nResult);
        const std::string strOnFile = ReadBytes(strPath);
        EXPECT_EQ(strOnFile.size(), c.nOnFile);
        // Whatever reached the file must be the beginning of the data, without gaps or repeats.
        EXPECT_TRUE(strOnFile == strData.substr(0, strOnFile.size()));
    }
}

// A file larger than its reader takes is refused as too large, naming the
// limit, whatever its size: one byte over, or more than a stream can open.
TEST_F(FileTest, AFileLargerThanItsReaderTakesIsRefusedWithTheLimit)
{
    const std::string strPath = Path("list.csv");
    const struct
    {
        const char* pszName;
        // The last size is 5 GB, more than 32 bits can count, so a length cut to 32 bits would
        // appear to be 1 GB. The cast comes before the shift because an int could not hold the
        // result.
        off_t nSize;
        uint32_t nMaxBytes;
    } aCases[] = {
        {"one byte over", (1 << 20) + 1, 1u << 20},
        {"a CSV file over the usual 64 MB", (64 << 20) + 1, CFileBytes::MAX_CSV_BYTES},
        {"more than a stream can open", off_t(5) << 30, CFileBytes::MAX_CSV_BYTES},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        WriteBytes(strPath, "Surname\n");
        ASSERT_EQ(::truncate(strPath.c_str(), c.nSize), 0);   // sparse: no disk is used
        CString strText;
        EXPECT_EQ(ErrorCode([&] { CFileBytes::Read(strPath.c_str(), c.nMaxBytes); }, &strText),
                  CFileException::TOO_LARGE);
        // The limit is given in whole megabytes by the shift: 1 << 20 bytes read as 1 MB.
        EXPECT_EQ(std::string(strText), "The file is larger than the " + std::to_string(c.nMaxBytes >> 20) +
                                            " MB the program reads: " + strPath);
    }
    // Writing also cuts the huge file of the last case back. Exactly the limit must still be
    // accepted, so the comparison is "larger than" and not "at least".
    WriteBytes(strPath, std::string(1 << 20, 'x'));
    EXPECT_EQ(CFileBytes::Read(strPath.c_str(), 1u << 20), std::string(1 << 20, 'x')) << "the limit itself is read";
}
