/*
 * Pins down the byte layout that streams write and read, using memory streams: little-endian
 * primitives, counted strings and buffers, and text lines. Written collects the bytes a write
 * leaves behind and CReader feeds chosen bytes to a read, so a case can check both directions
 * against one list of bytes. Damaged input has cases of its own: values out of range, a missing
 * NUL, and counts larger than the data.
 */
#include "sash/core/Stream.h"
#include "sash/core/Buffer.h"
#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/MemStream.h"
#include "sash/core/MemStreamException.h"
#include "sash/core/String.h"
#include "sash/core/Time.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface (its header is not always
// installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*pfnMalloc)(const volatile void*, size_t),
                                                         void (*pfnFree)(const volatile void*));
#endif

namespace
{
using Bytes = std::vector<uint8_t>;

// What a write leaves on a memory stream.
Bytes Written(const std::function<void(CStream&)>& fnWrite)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    fnWrite(oStream);
    // Closed before the copy, so that the stream has finished with oBuffer when its bytes are
    // taken.
    oStream.Close();
    return Bytes(oBuffer.Buffer(), oBuffer.Buffer() + oBuffer.Size());
}

// A memory stream opened for reading over bytes of its own.
class CReader
{
public:
    // Members are built in the order of their declaration, so m_oBuffer must stay declared before
    // m_oStream, which is constructed over it. Callers pass temporary byte lists that are gone
    // after this constructor, so the buffer has to hold a copy.
    explicit CReader(const Bytes& vBytes)
        : m_oBuffer(vBytes.data(), static_cast<uint32_t>(vBytes.size())), m_oStream(m_oBuffer)
    {
        m_oStream.Open();
    }
    CMemStream& Stream() { return m_oStream; }

private:
    CBuffer m_oBuffer;      // the bytes read
    CMemStream m_oStream;   // over m_oBuffer
};

// Gives the code of the CMemStreamException that fnRead raises, or -1 when it returns normally.
// Exceptions of other types pass through to the test.
int ReadErrorCode(const std::function<void(CStream&)>& fnRead, CReader& rReader)
{
    try
    {
        fnRead(rReader.Stream());
    }
    catch (const CMemStreamException& e)
    {
        return e.ErrorCode();
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
bool s_bWatching = false;   // allocations are being watched
size_t s_nLargest = 0;      // the largest one seen while watching

// Runs inside the allocator, so it must not allocate itself, which would call it again; it touches
// nothing but two plain globals.
void OnMalloc(const volatile void*, size_t nSize)
{
    if (s_bWatching && nSize > s_nLargest)
        s_nLargest = nSize;
}

// The hooks are installed as a pair, so this one is needed although it has nothing to do.
void OnFree(const volatile void*)
{
}
#endif

// The largest allocation made while fnAction runs, where the allocator lets
// that be watched.
std::optional<size_t> LargestAllocation(const std::function<void()>& fnAction)
{
#if defined(__SANITIZE_ADDRESS__)
    // Static, so that the hooks are installed once however often this is called.
    static const bool s_bInstalled = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    s_nLargest = 0;
    s_bWatching = s_bInstalled;
    // fnAction has to catch its own exceptions, because the watching is switched off only after it
    // returns.
    fnAction();
    s_bWatching = false;
    if (s_bInstalled)
        return s_nLargest;
#else
    fnAction();
#endif
    // No value means that nothing was watched. The caller must then skip its check on the size and
    // not read it as zero.
    return std::nullopt;
}

// Writing the value must give exactly vExpected, and reading those bytes must give the value back.
// The check for the end catches a read that takes fewer bytes than the write made.
template <typename T>
void ExpectEncoding(const char* pszName, T value, const Bytes& vExpected)
{
    SCOPED_TRACE(pszName);
    EXPECT_EQ(Written([&](CStream& s) { s.Write(value); }), vExpected);
    CReader oReader(vExpected);
    T readBack{};
    oReader.Stream().Read(readBack);
    EXPECT_TRUE(readBack == value);
    EXPECT_TRUE(oReader.Stream().IsEOF());
}
}   // namespace

TEST(StreamTest, PrimitivesAreLittleEndianAndReadBack)
{
    // The type is named at each call because it picks the overload and with it the number of
    // bytes: -1 is one byte as int8_t but would be four as int32_t.
    ExpectEncoding<uint32_t>("uint32", 0x12345678u, {0x78, 0x56, 0x34, 0x12});
    ExpectEncoding<int32_t>("int32 negative", -2, {0xFE, 0xFF, 0xFF, 0xFF});
    ExpectEncoding<int32_t>("int32 min", INT32_MIN, {0x00, 0x00, 0x00, 0x80});
    ExpectEncoding<uint16_t>("uint16", 0xBEEF, {0xEF, 0xBE});
    ExpectEncoding<int16_t>("int16 min", -32768, {0x00, 0x80});
    ExpectEncoding<uint8_t>("uint8", 0xA3, {0xA3});
    ExpectEncoding<int8_t>("int8", -1, {0xFF});
    ExpectEncoding<bool>("true", true, {0x01});
    ExpectEncoding<bool>("false", false, {0x00});
    // A date is stored as seconds since 1 January 1970: four days of 86400 seconds are 345600, or
    // 0x00054600. The day before 1970 is -86400, and a date with a time is the sum of both, 345600
    // + 3723.
    ExpectEncoding<CDate>("date", CDate(5, 1, 1970), {0x00, 0x46, 0x05, 0x00});
    ExpectEncoding<CDate>("date before 1970", CDate(31, 12, 1969), {0x80, 0xAE, 0xFE, 0xFF});
    ExpectEncoding<CTime>("time", CTime(1, 2, 3), {0x8B, 0x0E, 0x00, 0x00});
    ExpectEncoding<CDateTime>("date and time", CDateTime(CDate(5, 1, 1970), CTime(1, 2, 3)), {0x8B, 0x54, 0x05, 0x00});
}

TEST(StreamTest, AnyNonZeroByteReadsAsTrue)
{
    CReader oReader({0x02});
    bool bValue = false;
    oReader.Stream().Read(bValue);
    EXPECT_TRUE(bValue);
}

TEST(StreamTest, StoredDateAndTimeOutOfRangeAreBroughtBackIntoRange)
{
    // 1 January 1970 12:00 as a date, and a day and one second as a time.
    CReader oReader({0xC0, 0xA8, 0x00, 0x00, 0x81, 0x51, 0x01, 0x00});
    // Both start with other values, so the reads have to change them.
    CDate oDate(1, 2, 2000);
    CTime oTime(5, 0, 0);
    oReader.Stream().Read(oDate);
    oReader.Stream().Read(oTime);
    // The stored 0xA8C0 is 43200 seconds, noon, and is cut back to the start of its day, 0. The
    // stored 0x15181 is 86401 seconds and loses one full day of 86400, which leaves 1.
    EXPECT_EQ(oDate.Value(), 0);
    EXPECT_EQ(oTime.Value(), 1);
}

TEST(StreamTest, StringEncodings)
{
    // The shorter text keeps the block of 7 bytes, so the count written is 7. The old "def" must
    // not follow the new text into the stream; those bytes go out as zeros.
    CString strSixThenTwo("abcdef");
    strSixThenTwo = "gh";
    // An empty CString has no block and writes a count of 0 with nothing after it, whereas an
    // empty C text writes a count of 1 and its NUL. Both read back as empty here because strRead
    // starts empty.
    const struct
    {
        const char* pszName;
        std::function<void(CStream&)> fnWrite;
        Bytes vBytes;
        const char* pszReadBack;
    } aCases[] = {
        {"empty CString", [](CStream& s) { s.Write(CString()); }, {0, 0, 0, 0}, ""},
        {"empty text", [](CStream& s) { s.Write(""); }, {1, 0, 0, 0, 0}, ""},
        {"text", [](CStream& s) { s.Write("abc"); }, {4, 0, 0, 0, 'a', 'b', 'c', 0}, "abc"},
        {"CString", [](CStream& s) { s.Write(CString("abc")); }, {4, 0, 0, 0, 'a', 'b', 'c', 0}, "abc"},
        // The count is the block's capacity; the rest after the NUL is zeros.
        {"six chars then two",
         [&](CStream& s) { s.Write(strSixThenTwo); },
         {7, 0, 0, 0, 'g', 'h', 0, 0, 0, 0, 0},
         "gh"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Written(c.fnWrite), c.vBytes);
        CReader oReader(c.vBytes);
        CString strRead;
        oReader.Stream().Read(strRead);
        EXPECT_STREQ(strRead, c.pszReadBack);
        EXPECT_TRUE(oReader.Stream().IsEOF());
    }
}

TEST(StreamTest, StringCountOfZeroLeavesTheOldText)
{
    CReader oReader({0, 0, 0, 0});
    CString strText("keep");
    // A count of 0 leaves the target alone, so a caller that needs an empty result must pass an
    // empty string.
    oReader.Stream().Read(strText);
    EXPECT_STREQ(strText, "keep");
}

TEST(StreamTest, LongerCountReadsTheTextUpToItsNul)
{
    CReader oReader({6, 0, 0, 0, 'h', 'i', 0, 'x', 'y', 'z'});
    CString strText;
    oReader.Stream().Read(strText);
    EXPECT_STREQ(strText, "hi");
    // The count becomes the capacity, even though the text ends after two characters.
    EXPECT_EQ(strText.Capacity(), 6u);
}

TEST(StreamTest, StringBytesWithoutNulAreTerminatedInsideTheBlock)
{
    CReader oReader({3, 0, 0, 0, 'a', 'b', 'c'});
    CString strText;
    oReader.Stream().Read(strText);
    // The last counted byte gives way to the NUL, so 'c' is lost and nothing is written behind the
    // block of three.
    EXPECT_STREQ(strText, "ab");
}

TEST(StreamTest, CountBeyondTheDataRaisesReadErrorBeforeAllocating)
{
    const struct
    {
        const char* pszName;
        std::function<void(CStream&)> fnRead;
    } aCases[] = {
        {"string",
         [](CStream& s) {
             CString str("keep");
             s.Read(str);
             EXPECT_STREQ(str, "keep");
         }},
        {"buffer",
         [](CStream& s) {
             CBuffer o(2);
             s.Read(o);
             EXPECT_EQ(o.Size(), 2u);
         }},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The count promises 3 bytes but only 2 follow.
        CReader oSmall({3, 0, 0, 0, 'a', 'b'});
        EXPECT_EQ(ReadErrorCode(c.fnRead, oSmall), 2);
        EXPECT_EQ(oSmall.Stream().Position(), 4u);   // only the count was taken
        CReader oHuge({0xFF, 0xFF, 0xFF, 0xFF, 'a'});
        int nCode = 0;
        // A count of 0xFFFFFFFF asks for almost 4 GiB. The read must compare it with the data that
        // is left before it allocates; the limit of 1 MiB leaves room for small allocations on the
        // way.
        const std::optional<size_t> nLargest = LargestAllocation([&] { nCode = ReadErrorCode(c.fnRead, oHuge); });
        EXPECT_EQ(nCode, 2);
        EXPECT_EQ(oHuge.Stream().Position(), 4u);
        if (nLargest.has_value())
        {
            EXPECT_LT(*nLargest, 1024u * 1024u);
        }
    }
}

TEST(StreamTest, BufferEncodingRoundTrips)
{
    const uint8_t aData[] = {9, 0, 0xFF};
    const Bytes vBytes = Written([&](CStream& s) { s.Write(CBuffer(aData, 3)); });
    EXPECT_EQ(vBytes, (Bytes{3, 0, 0, 0, 9, 0, 0xFF}));
    EXPECT_EQ(Written([](CStream& s) { s.Write(CBuffer()); }), (Bytes{0, 0, 0, 0}));
    CReader oReader(vBytes);
    // Starts larger than the stored data, so the read has to take its size from the count and not
    // keep the 10.
    CBuffer oRead(10);
    oReader.Stream().Read(oRead);
    ASSERT_EQ(oRead.Size(), 3u);
    EXPECT_EQ(Bytes(oRead.Buffer(), oRead.Buffer() + 3), Bytes(aData, aData + 3));
}

TEST(StreamTest, ReadLineTreatsCrLfLfAndLoneCrAsOneBreak)
{
    const char szText[] = "one\r\ntwo\nthree\rfour\r";
    // The minus 1 leaves out the literal's own NUL, which would otherwise be read as a fifth line.
    CReader oReader(Bytes(szText, szText + sizeof(szText) - 1));
    for (const char* pszLine : {"one", "two", "three", "four"})
        EXPECT_STREQ(oReader.Stream().ReadLine(), pszLine);
    // The CR at the very end closes "four" and opens no further line. Reading on from there gives
    // an empty text and raises nothing.
    EXPECT_TRUE(oReader.Stream().IsEOF());
    EXPECT_STREQ(oReader.Stream().ReadLine(), "");
}

TEST(StreamTest, WriteLineEndsWithCrLfAndWritesNoCount)
{
    EXPECT_EQ(Written([](CStream& s) {
                  s.WriteLine("ab");
                  s.WriteLine("");
              }),
              (Bytes{'a', 'b', '\r', '\n', '\r', '\n'}));
}

TEST(StreamTest, NullTextIsAReportedMisuseWrittenAsEmpty)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    // These are the bytes of an empty C text, so a reader finds a complete string and stays in
    // step with what follows.
    EXPECT_EQ(Written([](CStream& s) { s.Write(static_cast<const char*>(nullptr)); }), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_TRUE(oCapture.Failed("pszText != nullptr"));
}
