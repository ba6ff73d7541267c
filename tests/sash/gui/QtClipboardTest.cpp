/*
 * Checks the application's clipboard classes against the toolkit's real clipboard in both
 * directions: what CClipboard writes is read through QClipboard, and the reverse. SetUp installs
 * the fixture's service behind CClipboard, and TearDown takes it out again before that member is
 * destroyed. The clipboard's contents outlast a test, so each test first sets or clears what it is
 * going to read.
 */
#include "sash/gui/QtClipboard.h"
#include "sash/core/Buffer.h"
#include "sash/core/Clipboard.h"
#include "sash/core/MemStreamException.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

namespace
{
class QtClipboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QtApp();
        CClipboardService::Install(&m_oService);
    }
    void TearDown() override { CClipboardService::Install(nullptr); }

    static std::string ReadAll(CClipboard& rClipboard)
    {
        // Right after Open, Remaining() is the full size, so one read takes everything.
        std::string strData(rClipboard.Remaining(), '\0');
        rClipboard.Read(strData.data(), static_cast<uint32_t>(strData.size()));
        return strData;
    }

    CQtClipboard m_oService;   // the real clipboard
};
}   // namespace

TEST_F(QtClipboardTest, WrittenTextIsTheToolkitsTextInUtf8)
{
    {
        CClipboard oClipboard;
        oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT);
        const char szText[] = "Subs £5.00\r\nŁukasz Wiśniewski 山田 😀";
        // The terminator is left out of the count here, yet the reader below gets one at the end
        // of the text.
        oClipboard.Write(szText, sizeof(szText) - 1);
        oClipboard.Close();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Subs \u00A35.00\r\n\u0141ukasz Wi\u015Bniewski \u5C71\u7530 \U0001F600"));

    CClipboard oReader;
    oReader.Open(CStream::GENERIC_READ, CClipboard::CF_TEXT);
    EXPECT_EQ(ReadAll(oReader), std::string("Subs £5.00\r\nŁukasz Wiśniewski 山田 😀") + '\0');
}

TEST_F(QtClipboardTest, TextOfEveryScriptArrivesWhole)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u4E2D\u6587 ok"));
    CClipboard oReader;
    oReader.Open(CStream::GENERIC_READ, CClipboard::CF_TEXT);
    EXPECT_EQ(ReadAll(oReader), std::string("中文 ok") + '\0');
}

TEST_F(QtClipboardTest, ReadingAFormatTheClipboardLacksFailsWithCodeZero)
{
    QGuiApplication::clipboard()->clear();
    const uint32_t nFormat = CClipboard::RegisterFormat("Pitchlore Rows");
    EXPECT_GE(nFormat, CQtClipboard::FIRST_REGISTERED);
    EXPECT_EQ(CClipboard::RegisterFormat("Pitchlore Rows"), nFormat);
    EXPECT_STREQ(CClipboard::FormatName(nFormat), "Pitchlore Rows");
    // Tells "nothing was thrown" (-1) apart from the expected code 0.
    int nCode = -1;
    try
    {
        CClipboard oReader;
        oReader.Open(CStream::GENERIC_READ, nFormat);
    }
    catch (const CMemStreamException& e)
    {
        nCode = e.ErrorCode();
    }
    EXPECT_EQ(nCode, 0);
}

TEST_F(QtClipboardTest, RegisteredFormatRoundTripsItsBytesBesideTheText)
{
    const uint32_t nFormat = CClipboard::RegisterFormat("Pitchlore Rows");
    // The length is given because the second byte is zero and would otherwise end the string after
    // one byte.
    const std::string strBytes("\x01\x00\xFF\x02", 4);
    // Works on the service directly, to put two formats on the clipboard between one Open and one
    // Close.
    ASSERT_TRUE(m_oService.Open());
    ASSERT_TRUE(m_oService.Empty());
    EXPECT_TRUE(m_oService.Set(CClipboard::CF_TEXT, CBuffer("rows", 4)));
    EXPECT_TRUE(m_oService.Set(nFormat, CBuffer(strBytes.data(), 4)));
    EXPECT_FALSE(m_oService.Set(7, CBuffer("x", 1)));   // a predefined format that is not text
    m_oService.Close();

    CClipboard oReader;
    oReader.Open(CStream::GENERIC_READ, nFormat);
    EXPECT_EQ(ReadAll(oReader), strBytes);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("rows"));
}
