/*
 * Checks the byte buffer's size, block and content after construction, resizing, copying, swapping
 * and ranged access. Size() reads the size and Size(n) changes it; Get and Set take a count and
 * then an offset. Contents copies all bytes into a vector, so that a case can compare the whole
 * buffer at once.
 */
#include "sash/core/Buffer.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<uint8_t> Contents(const CBuffer& rBuffer)
{
    return std::vector<uint8_t>(rBuffer.Buffer(), rBuffer.Buffer() + rBuffer.Size());
}
}   // namespace

TEST(BufferTest, EmptyBufferHasABlock)
{
    CBuffer oBuffer;
    EXPECT_EQ(oBuffer.Size(), 0u);
    EXPECT_NE(oBuffer.Buffer(), nullptr);
    oBuffer.Size(0);
    EXPECT_NE(oBuffer.Buffer(), nullptr);
}

TEST(BufferTest, ResizeKeepsTheCommonBytesAndZeroesNewOnes)
{
    const uint8_t aData[] = {1, 2, 3, 4};
    CBuffer oBuffer(aData, 4);
    const uint8_t* pBefore = oBuffer.Buffer();
    oBuffer.Size(4);
    EXPECT_EQ(oBuffer.Buffer(), pBefore);   // same size: no reallocation
    oBuffer.Size(2);
    EXPECT_EQ(Contents(oBuffer), (std::vector<uint8_t>{1, 2}));
    // The 3 and 4 cut off by the shrink must not come back: growing from 2 to 5 gives three zeros.
    oBuffer.Size(5);
    EXPECT_EQ(Contents(oBuffer), (std::vector<uint8_t>{1, 2, 0, 0, 0}));
}

TEST(BufferTest, CopiesOwnTheirBytes)
{
    const uint8_t aData[] = {7, 8};
    CBuffer oOriginal(aData, 2);
    CBuffer oCopy(oOriginal);
    // Starts at nine bytes, so the assignment has to change the size as well as the bytes.
    CBuffer oAssigned(9);
    oAssigned = oOriginal;
    oOriginal.Set("\x01", 1, 0);
    EXPECT_EQ(Contents(oCopy), (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(Contents(oAssigned), (std::vector<uint8_t>{7, 8}));
    // Self-assignment must not give up the bytes before they are copied.
    oAssigned = oAssigned;
    EXPECT_EQ(Contents(oAssigned), (std::vector<uint8_t>{7, 8}));
}

TEST(BufferTest, GetAndSetWithinTheBlock)
{
    CBuffer oBuffer(4);
    oBuffer.Set("ab", 2, 2);
    char aOut[3] = {};
    oBuffer.Get(aOut, 2, 2);
    EXPECT_STREQ(aOut, "ab");
    oBuffer.Get(aOut, 0, 4);   // nothing to copy: any offset will do
    EXPECT_EQ(Contents(oBuffer), (std::vector<uint8_t>{0, 0, 'a', 'b'}));
}

TEST(BufferTest, OutOfRangeGetAndSetAreReportedAndCopyNothing)
{
    SKIP_WITHOUT_CHECKS();
    // Must match the check's text exactly. In the last row 2 + 0xFFFFFFFF wraps to 1 in 32 bits,
    // which a plain test of the sum against the size would accept.
    const char* const pszCheck = "(nCount == 0) || ((nOffset < m_nSize) && (nCount <= m_nSize - nOffset))";
    const struct
    {
        const char* pszName;
        uint32_t nCount;
        uint32_t nOffset;
    } aCases[] = {
        {"offset at the end", 1, 4},
        {"runs past the end", 3, 2},
        {"sum wraps around", 2, 0xFFFFFFFF},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CBuffer oBuffer(4);
        // The fives show that a refused Get leaves the target untouched.
        uint8_t aOut[4] = {5, 5, 5, 5};
        CReportCapture oCapture;
        oBuffer.Set("zzzz", c.nCount, c.nOffset);
        oBuffer.Get(aOut, c.nCount, c.nOffset);
        EXPECT_EQ(oCapture.Count(), 2);
        EXPECT_TRUE(oCapture.Failed(pszCheck));
        EXPECT_EQ(Contents(oBuffer), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(aOut[0], 5);
    }
}

TEST(BufferTest, SwapExchangesContents)
{
    CBuffer oLeft("ab", 2);
    CBuffer oRight(5);
    oLeft.Swap(oRight);
    EXPECT_EQ(oLeft.Size(), 5u);
    EXPECT_EQ(Contents(oRight), (std::vector<uint8_t>{'a', 'b'}));
}
