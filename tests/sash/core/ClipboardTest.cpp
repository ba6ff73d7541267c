/*
 * Drives CClipboard, a stream over the clipboard, against an in-memory service instead of the real
 * one. Opening for writing empties the clipboard and holds it; what is written is gathered until
 * Close hands it over in one Set and releases the clipboard. Opening for reading takes a copy of
 * the data, and the reads work on that. The fixture installs the fake before each test, and
 * afterwards checks that every successful open was matched by a close. MemStreamErrorCode runs a
 * step and gives the code of the error it raised.
 */
#include "sash/core/Clipboard.h"
#include "sash/core/Buffer.h"
#include "sash/core/ClipboardService.h"
#include "sash/core/MemStreamException.h"
#include "support/ReportCapture.h"
#include "support/StreamError.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace
{
// A clipboard in memory that can be told to refuse each step, and counts
// what was asked of it.
class CFakeClipboard : public CClipboardService
{
public:
    bool Open() override
    {
        // Counts refused attempts too, while m_nHeld rises only on success.
        ++m_nOpens;
        if (!m_bCanOpen)
            return false;
        ++m_nHeld;
        return true;
    }
    void Close() override
    {
        ++m_nCloses;
        // A close without a successful open makes this negative, so the check for zero in TearDown
        // catches it as well.
        --m_nHeld;
    }
    bool Empty() override
    {
        if (!m_bCanEmpty)
            return false;
        m_mapData.clear();
        return true;
    }
    bool Get(uint32_t nFormat, CBuffer& rData) override
    {
        auto it = m_mapData.find(nFormat);
        if (it == m_mapData.end())
            return false;
        rData = CBuffer(it->second.data(), static_cast<uint32_t>(it->second.size()));
        return true;
    }
    bool Set(uint32_t nFormat, const CBuffer& rData) override
    {
        // Counted before the refusal, so tests can see that a hand-over was tried even when it
        // failed.
        ++m_nSets;
        if (!m_bTakesData)
            return false;
        // Copied by length, so NUL bytes in the data are kept.
        m_mapData[nFormat].assign(reinterpret_cast<const char*>(rData.Buffer()), rData.Size());
        return true;
    }
    uint32_t RegisterFormat(const char* pszName) override
    {
        // Only one name is held: a second registration replaces the first under the same number.
        m_strRegistered = pszName;
        return 0xC001;
    }
    CString RegisteredName(uint32_t nFormat) override
    {
        return nFormat == 0xC001 ? CString(m_strRegistered.c_str()) : CString();
    }

    std::map<uint32_t, std::string> m_mapData;   // format -> bytes
    std::string m_strRegistered;                 // the one registered name
    bool m_bCanOpen = true;                      // Open succeeds
    bool m_bCanEmpty = true;                     // Empty succeeds
    bool m_bTakesData = true;                    // Set succeeds
    int m_nOpens = 0;                            // Open calls
    int m_nCloses = 0;                           // Close calls
    int m_nHeld = 0;                             // opens not yet closed
    int m_nSets = 0;                             // Set calls
};

class ClipboardTest : public testing::Test
{
protected:
    void SetUp() override { CClipboardService::Install(&m_oFake); }
    void TearDown() override
    {
        // The service pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture goes away.
        CClipboardService::Install(nullptr);
        EXPECT_EQ(m_oFake.m_nHeld, 0) << "the clipboard was not given back";
    }

    CFakeClipboard m_oFake;
};
}   // namespace

TEST_F(ClipboardTest, WrittenBytesAreHandedOverExactlyOnClose)
{
    CClipboard oClipboard;
    // Data in a format other than the one opened, to show that the emptying covers all formats.
    m_oFake.m_mapData[7] = "old";
    oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT);
    EXPECT_TRUE(m_oFake.m_mapData.empty());   // emptied on open
    oClipboard.WriteLine("Members");
    oClipboard.Write("ab", 2);
    EXPECT_EQ(m_oFake.m_nSets, 0);
    oClipboard.Close();
    EXPECT_EQ(m_oFake.m_mapData[CClipboard::CF_TEXT], "Members\r\nab");   // no NUL added
    EXPECT_EQ(m_oFake.m_nSets, 1);
    EXPECT_EQ(m_oFake.m_nHeld, 0);
    EXPECT_EQ(oClipboard.Mode(), 0u);
}

TEST_F(ClipboardTest, ReadingGoesThroughACopyOfTheData)
{
    // A stored string is a four-byte length, low byte first, that counts the closing NUL, then the
    // text: 4 + 5 = 9 bytes. The literal is split because "abcd" would otherwise be read as part
    // of the last hex escape, and the length is given because of the NULs.
    m_oFake.m_mapData[CClipboard::CF_TEXT] = std::string("\x05\x00\x00\x00"
                                                         "abcd\0",
                                                         9);
    CClipboard oClipboard;
    oClipboard.Open(CStream::GENERIC_READ, CClipboard::CF_TEXT);
    // With the source gone, everything read below can come only from the stream's copy.
    m_oFake.m_mapData.clear();
    EXPECT_EQ(oClipboard.Remaining(), 9u);
    CString strText;
    oClipboard.Read(strText);
    EXPECT_STREQ(strText, "abcd");
    EXPECT_TRUE(oClipboard.IsEOF());
    uint8_t nByte = 0;
    EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Read(nByte); }), 2);
    EXPECT_EQ(oClipboard.Seek(0, CStream::FROM_START), 0u);
    // Position 10 lies beyond the nine bytes.
    EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Seek(10, CStream::FROM_START); }), 4);
    oClipboard.Close();
    EXPECT_EQ(m_oFake.m_nSets, 0);   // reading never hands anything over
}

TEST_F(ClipboardTest, FailuresOnOpenStillGiveTheClipboardBack)
{
    const struct
    {
        const char* pszName;
        std::function<void(CFakeClipboard&)> fnPrepare;
        uint32_t nMode;
        int nCode;
        // Opens still held right after the failed Open: 1 where the service had opened and a later
        // step failed. The destructor gives that one back.
        int nOpensHeld;
    } aCases[] = {
        {"cannot open", [](CFakeClipboard& f) { f.m_bCanOpen = false; }, CStream::GENERIC_READ, 0, 0},
        {"nothing in the format", [](CFakeClipboard&) {}, CStream::GENERIC_READ, 0, 1},
        {"cannot empty", [](CFakeClipboard& f) { f.m_bCanEmpty = false; }, CStream::GENERIC_WRITE, 1, 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A fresh fake for each row, so no switch or count carries over.
        CFakeClipboard oFake;
        c.fnPrepare(oFake);
        CClipboardService::Install(&oFake);
        {
            CClipboard oClipboard;
            EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Open(c.nMode, CClipboard::CF_TEXT); }), c.nCode);
            EXPECT_EQ(oFake.m_nHeld, c.nOpensHeld);
            EXPECT_EQ(oClipboard.Mode(), 0u);
        }
        EXPECT_EQ(oFake.m_nHeld, 0);
        EXPECT_EQ(oFake.m_nSets, 0);
        // Put back before oFake goes out of scope, so the installed pointer does not dangle.
        CClipboardService::Install(&m_oFake);
    }
}

TEST_F(ClipboardTest, WithoutAServiceOpenFails)
{
    CClipboardService::Install(nullptr);
    CClipboard oClipboard;
    // The same code as when the service refuses to open; the two helpers below answer false and 0
    // instead of raising.
    EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT); }), 0);
    EXPECT_FALSE(CClipboard::CopyText("x"));
    EXPECT_EQ(CClipboard::RegisterFormat("Pitchlore rows"), 0u);
}

TEST_F(ClipboardTest, RefusedHandOverRaisesOnceAndNeverAgain)
{
    m_oFake.m_bTakesData = false;
    {
        CClipboard oClipboard;
        oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT);
        oClipboard.Write("dump", 4);
        EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Close(); }), 1);
        EXPECT_EQ(m_oFake.m_nHeld, 0);   // released before raising
        oClipboard.Close();              // nothing left to hand over
    }
    // Neither the second Close nor the destructor tries the hand-over again.
    EXPECT_EQ(m_oFake.m_nSets, 1);
    EXPECT_EQ(m_oFake.m_nOpens, m_oFake.m_nCloses);
}

TEST_F(ClipboardTest, DestructorHandsOverAndSwallowsARefusal)
{
    SKIP_WITHOUT_CHECKS();
    {
        CClipboard oClipboard;
        oClipboard.Open(CStream::GENERIC_WRITE, 0xC001);
        oClipboard.Write("kept", 4);
    }
    EXPECT_EQ(m_oFake.m_mapData[0xC001], "kept");
    m_oFake.m_bTakesData = false;
    // An exception leaving a destructor would normally end the program, so the refusal can only be
    // reported.
    CReportCapture oCapture;   // the refusal is traced, not raised
    {
        CClipboard oClipboard;
        // Nothing is written, yet the destructor still tries a hand-over; that is the second Set
        // counted below.
        oClipboard.Open(CStream::GENERIC_WRITE, 0xC001);
    }
    EXPECT_EQ(m_oFake.m_nSets, 2);
    EXPECT_EQ(oCapture.Count(), 1);
}

TEST_F(ClipboardTest, ReopeningClosesTheFirstUse)
{
    CClipboard oClipboard;
    oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT);
    oClipboard.Write("one", 3);
    // This Open first closes the write, which hands over "one", and so finds it to read. The count
    // stays at 1 because the old hold is released before the new one is taken.
    oClipboard.Open(CStream::GENERIC_READ, CClipboard::CF_TEXT);
    EXPECT_EQ(m_oFake.m_nHeld, 1);
    char aText[3] = {};
    oClipboard.Read(aText, 3);
    EXPECT_EQ(std::string(aText, 3), "one");
}

TEST_F(ClipboardTest, MisuseIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CClipboard oClipboard;
    {
        CReportCapture oCapture;
        EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Write("x", 1); }), 3);
        EXPECT_TRUE(oCapture.Failed("m_pStream != nullptr"));
    }
    CReportCapture oCapture;
    // Reading and writing together is refused before the service is asked, hence no opens.
    EXPECT_EQ(MemStreamErrorCode([&] { oClipboard.Open(CStream::GENERIC_READ | CStream::GENERIC_WRITE, 1); }), 0);
    EXPECT_TRUE(oCapture.Failed("(nMode == GENERIC_READ) || (nMode == GENERIC_WRITE)"));
    EXPECT_EQ(m_oFake.m_nOpens, 0);
}

TEST_F(ClipboardTest, CopyTextPutsPlainText)
{
    EXPECT_TRUE(CClipboard::CopyText("Pitchlore"));
    EXPECT_EQ(m_oFake.m_mapData[CClipboard::CF_TEXT], "Pitchlore");
    // CopyText turns the refused hand-over into a false result.
    m_oFake.m_bTakesData = false;
    EXPECT_FALSE(CClipboard::CopyText("again"));
}

TEST_F(ClipboardTest, FormatNames)
{
    EXPECT_EQ(CClipboard::RegisterFormat("Pitchlore rows"), 0xC001u);
    // Predefined numbers have fixed names, and 0xC001 gets its name from the service. Numbers
    // without a name, such as 17 or the unregistered 0xC002, give an empty string.
    const struct
    {
        uint32_t nFormat;
        const char* pszName;
    } aCases[] = {
        {0, ""},          {1, "CF_TEXT"},    {2, "CF_BITMAP"}, {7, "CF_OEMTEXT"}, {13, "CF_UNICODETEXT"},
        {15, "CF_HDROP"}, {16, "CF_LOCALE"}, {17, ""},         {0xBFFF, ""},      {0xC001, "Pitchlore rows"},
        {0xC002, ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.nFormat);
        EXPECT_STREQ(CClipboard::FormatName(c.nFormat), c.pszName);
    }
    // A name of 300 characters comes back cut to 260 rather than being refused.
    CClipboard::RegisterFormat(std::string(300, 'n').c_str());
    EXPECT_EQ(CClipboard::FormatName(0xC001).Length(), 260);
}
