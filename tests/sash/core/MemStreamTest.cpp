/*
 * Checks CMemStream, which reads and writes the bytes of a CBuffer it is bound to. Create starts a
 * writing pass and Open a reading one; between either and Close, one position moves with each
 * transfer or Seek, and a closed stream refuses both directions. While writing, the buffer is
 * larger than the data, and Close trims it to the bytes written, so sizes are compared after
 * Close. Failures arrive as exceptions whose codes the tests compare: 2 for a read, 3 for a write,
 * 4 for a seek.
 */
#include "sash/core/MemStream.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStreamException.h"
#include "support/ReportCapture.h"
#include "support/StreamError.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class MemStreamTest : public testing::Test
{
protected:
    // A stream opened for reading over "0123456789".
    void OpenDigits()
    {
        // The stream is already bound to this buffer, so the new content has to be in place before
        // Open, which picks up the size.
        m_oBuffer = CBuffer("0123456789", 10);
        m_oStream.Open();
    }

    // Declared before the stream because members are built in this order and destroyed in reverse:
    // the stream needs a live buffer when it is bound and again when its destructor closes it.
    CBuffer m_oBuffer;
    CMemStream m_oStream{m_oBuffer};
};
}   // namespace

TEST_F(MemStreamTest, StartsClosedWithTheBufferSize)
{
    CBuffer oBuffer(5);
    CMemStream oStream(oBuffer);
    EXPECT_EQ(oStream.Mode(), 0u);
    EXPECT_EQ(oStream.Capacity(), 5u);
    EXPECT_EQ(oStream.End(), 5u);
    EXPECT_EQ(oStream.Position(), 0u);
}

TEST_F(MemStreamTest, GrowsByTheLargerOfTheWriteAndOneKilobyte)
{
    m_oStream.Create();
    EXPECT_EQ(m_oStream.Mode(), CStream::GENERIC_WRITE);
    EXPECT_EQ(m_oStream.Capacity(), 1024u);
    const std::vector<uint8_t> vBlock(2000, 0x5A);
    m_oStream.Write(uint8_t{1});
    EXPECT_EQ(m_oStream.Capacity(), 1024u);
    // One byte is in use, so 2001 are needed and 1024 are there. The write is larger than a
    // kilobyte, so the capacity grows by its 2000 bytes to 3024.
    m_oStream.Write(vBlock.data(), 2000);
    EXPECT_EQ(m_oStream.Capacity(), 3024u);
    m_oStream.Write(vBlock.data(), 1100);   // 3101 > 3024: grows by 1100
    EXPECT_EQ(m_oStream.Capacity(), 4124u);
    m_oStream.Write(vBlock.data(), 10);   // 3111: fits
    EXPECT_EQ(m_oStream.Capacity(), 4124u);
    m_oStream.Write(vBlock.data(), 1000);   // 4111: fits
    m_oStream.Write(vBlock.data(), 100);    // 4211 > 4124: grows by 1024
    EXPECT_EQ(m_oStream.Capacity(), 5148u);
    m_oStream.Close();
    // Close cuts the 5148 bytes of capacity down to the sum of the writes: 1 + 2000 + 1100 + 10 +
    // 1000 + 100 = 4211.
    EXPECT_EQ(m_oBuffer.Size(), 4211u);
    EXPECT_EQ(m_oStream.Mode(), 0u);
}

TEST_F(MemStreamTest, CloseAfterOneAndTwoThousandBytesLeavesExactly2001)
{
    m_oStream.Create();
    const std::vector<uint8_t> vBlock(2000, 0x5A);
    m_oStream.Write(uint8_t{7});
    m_oStream.Write(vBlock.data(), 2000);
    m_oStream.Close();
    ASSERT_EQ(m_oBuffer.Size(), 2001u);
    EXPECT_EQ(m_oBuffer.Buffer()[0], 7);
    // Index 2000 is the last byte of the block, after the single byte at index 0.
    EXPECT_EQ(m_oBuffer.Buffer()[2000], 0x5A);
}

TEST_F(MemStreamTest, WritingInTheMiddleOverwritesWithoutShifting)
{
    m_oStream.Create();
    m_oStream.Write("abcdef", 6);
    m_oStream.Seek(2, CStream::FROM_START);
    m_oStream.Write("XY", 2);
    // The two bytes replace c and d and leave the position at 4, still before the end, so the end
    // stays at 6.
    EXPECT_EQ(m_oStream.End(), 6u);
    m_oStream.Seek(0, CStream::FROM_END);
    m_oStream.Write("g", 1);
    m_oStream.Close();
    EXPECT_EQ(std::vector<uint8_t>(m_oBuffer.Buffer(), m_oBuffer.Buffer() + m_oBuffer.Size()),
              (std::vector<uint8_t>{'a', 'b', 'X', 'Y', 'e', 'f', 'g'}));
}

TEST_F(MemStreamTest, WrittenBytesReadBackAfterReopening)
{
    m_oStream.Create();
    m_oStream.Write(int32_t{-5});
    // The text overload stores a count and a NUL with the characters, which is what Read into a
    // CString expects; the overload with a length stores the bare bytes.
    m_oStream.Write("text");
    m_oStream.Close();
    m_oStream.Open();
    EXPECT_EQ(m_oStream.Mode(), CStream::GENERIC_READ);
    int32_t nValue = 0;
    CString strText;
    m_oStream.Read(nValue);
    m_oStream.Read(strText);
    EXPECT_EQ(nValue, -5);
    EXPECT_STREQ(strText, "text");
    EXPECT_TRUE(m_oStream.IsEOF());
    EXPECT_EQ(m_oStream.Remaining(), 0u);
}

TEST_F(MemStreamTest, SeekRules)
{
    OpenDigits();
    const struct
    {
        const char* pszName;
        int32_t nOffset;
        int nOrigin;
        uint32_t nExpected;
    } aCases[] = {
        {"from start", 3, CStream::FROM_START, 3},
        {"forward from current", 4, CStream::FROM_CURRENT, 7},
        {"back from current", -5, CStream::FROM_CURRENT, 2},
        {"from end by 0 is the end", 0, CStream::FROM_END, 10},
        {"from end counts backwards", 4, CStream::FROM_END, 6},
        {"start to the end", 10, CStream::FROM_START, 10},
    };
    // The rows share one stream and depend on their order: 3 from the start, then 4 forward gives
    // 7, then 5 back gives 2. An offset from the end is subtracted, so 4 gives 10 - 4 = 6.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(m_oStream.Seek(c.nOffset, c.nOrigin), c.nExpected);
        EXPECT_EQ(m_oStream.Position(), c.nExpected);
        EXPECT_EQ(m_oStream.Remaining(), 10 - c.nExpected);
    }
}

TEST_F(MemStreamTest, SeekBeyondTheEndRaisesAfterMovingAndNothingIsReadThere)
{
    OpenDigits();
    const struct
    {
        const char* pszName;
        int32_t nOffset;
        int nOrigin;
        uint32_t nPosAfter;
    } aCases[] = {
        {"one past the end", 11, CStream::FROM_START, 11},
        {"before the start", -1, CStream::FROM_START, 0xFFFFFFFF},
        {"back past the start", -1, CStream::FROM_CURRENT, 0xFFFFFFFF},
        {"negative from the end", -1, CStream::FROM_END, 11},
    };
    // The position is unsigned, so one before 0 wraps to 0xFFFFFFFF, and -1 from the end gives 10
    // + 1 = 11. Both count as beyond the end.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The previous row left the position out of range, and the row relative to the current
        // position needs to start from 0.
        m_oStream.Seek(0, CStream::FROM_START);
        EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Seek(c.nOffset, c.nOrigin); }), 4);
        EXPECT_EQ(m_oStream.Position(), c.nPosAfter);
        EXPECT_TRUE(m_oStream.IsEOF());
        // A plain unsigned 10 - 11 would wrap to a huge count, so beyond the end the answer has to
        // be 0.
        EXPECT_EQ(m_oStream.Remaining(), 0u);
        uint8_t nByte = 0;
        EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Read(nByte); }), 2);
        // Even a read of no bytes is refused while the position is beyond the end.
        EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Read(&nByte, 0); }), 2);
    }
}

TEST_F(MemStreamTest, WriteAfterAFailedSeekRaisesAndWritesNothing)
{
    m_oStream.Create();
    m_oStream.Write("abc", 3);
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Seek(-1, CStream::FROM_START); }), 4);
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Write("x", 1); }), 3);
    // The refusal comes before any growth, so the capacity is still that of Create.
    EXPECT_EQ(m_oStream.Capacity(), 1024u);
    // A valid seek makes the stream usable again. The end is still 3, so d becomes the fourth
    // byte.
    m_oStream.Seek(0, CStream::FROM_END);
    m_oStream.Write("d", 1);
    m_oStream.Close();
    EXPECT_EQ(m_oBuffer.Size(), 4u);
}

TEST_F(MemStreamTest, ReadPastTheEndRaisesAndKeepsThePosition)
{
    OpenDigits();
    m_oStream.Seek(8, CStream::FROM_START);
    uint32_t nValue = 0;
    // Four bytes from position 8 would reach 12, past the end at 10. Nothing is consumed, so the
    // two-byte read below still gets 8 and 9, low byte first.
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Read(nValue); }), 2);
    EXPECT_EQ(m_oStream.Position(), 8u);
    uint16_t nShort = 0;
    m_oStream.Read(nShort);
    EXPECT_EQ(nShort, ('9' << 8) | '8');
}

TEST_F(MemStreamTest, ClosedOrReadOnlyStreamRefusesTransfers)
{
    uint8_t nByte = 0;
    // The fixture's stream has not been opened yet, so both directions fail here; after OpenDigits
    // only writing does.
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Read(nByte); }), 2);
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Write(nByte); }), 3);
    OpenDigits();
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Write(nByte); }), 3);
    m_oStream.Close();
    EXPECT_EQ(m_oBuffer.Size(), 10u);   // reading never trims
}

TEST_F(MemStreamTest, OpenTakesTheSizeTheBufferHasThen)
{
    m_oBuffer = CBuffer("abcdef", 6);   // changed after the stream was made
    m_oStream.Open();
    EXPECT_EQ(m_oStream.End(), 6u);
    m_oStream.Close();
    m_oBuffer.Size(2);
    m_oStream.Open();
    EXPECT_EQ(m_oStream.End(), 2u);
    uint32_t nValue = 0;
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Read(nValue); }), 2);
}

TEST_F(MemStreamTest, DestructionClosesAWritingStream)
{
    CBuffer oBuffer;
    {
        // The inner scope destroys the stream while the buffer is still alive, and that alone must
        // trim the 1024 bytes to 3.
        CMemStream oStream(oBuffer);
        oStream.Create();
        oStream.Write("abc", 3);
    }
    EXPECT_EQ(oBuffer.Size(), 3u);
}

TEST_F(MemStreamTest, UnknownOriginIsReportedAndRaisesSeekError)
{
    SKIP_WITHOUT_CHECKS();
    OpenDigits();
    CReportCapture oCapture;
    // The reported check does not end the call: the bad origin still raises the seek error
    // afterwards.
    EXPECT_EQ(MemStreamErrorCode([&] { m_oStream.Seek(0, 3); }), 4);
    EXPECT_TRUE(oCapture.Failed("(nOrigin >= FROM_START) && (nOrigin <= FROM_END)"));
}
