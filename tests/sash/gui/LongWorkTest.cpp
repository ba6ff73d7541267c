/*
 * Tests how long work is made visible: CLongWork with its wait cursor, hint text and progress bar,
 * and the progress reports of CFile. The delay before anything shows and the status bar to use are
 * static settings of CLongWork, so the fixture sets the bar before each test and resets both
 * afterwards. A delay of zero makes the first Step show at once, which spares the tests any
 * waiting.
 */
#include "sash/gui/LongWork.h"

#include "GuiTestApp.h"
#include "sash/core/File.h"
#include "sash/gui/App.h"
#include "sash/gui/StatusBar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include <chrono>
#include <string>
#include <vector>

namespace
{
class LongWorkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        ASSERT_TRUE(m_oStatusBar.Create(m_oParent.Wnd(), 51, CRect(0, 270, 400, 270 + CStatusBar::Height())));
        m_oStatusBar.Hint("Ready");
        CLongWork::StatusBar(&m_oStatusBar);
    }
    void TearDown() override
    {
        // A zero delay left behind would make the short work of another test show. The bar is let
        // go here as well, before the fixture destroys it.
        CLongWork::TEST_Delay(CLongWork::DELAY);
        CLongWork::StatusBar(nullptr);
    }

    static bool WaitCursorShown()
    {
        return QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }

    CTestParent m_oParent;
    CApp m_oApp{m_oParent.Wnd()};
    CStatusBar m_oStatusBar{true};
};
}   // namespace

TEST_F(LongWorkTest, ShortWorkShowsNothing)
{
    {
        CLongWork oWork("Opening club.tbk");
        // Half done, but still within the delay, so neither cursor nor hint may change.
        oWork.Step(50, 100);
        EXPECT_FALSE(oWork.Shown());
        EXPECT_FALSE(WaitCursorShown());
        EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Ready");
    }
    EXPECT_EQ(m_oStatusBar.HintBar().Progress(), -1);
}

TEST_F(LongWorkTest, LongWorkShowsTheWaitCursorAndHowFarItHasGotThenPutsBackWhatWasThere)
{
    CLongWork::TEST_Delay(std::chrono::milliseconds(0));
    {
        CLongWork oWork("Opening club.tbk");
        oWork.Step(25, 100);
        EXPECT_TRUE(oWork.Shown());
        EXPECT_TRUE(WaitCursorShown());
        EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Opening club.tbk... 25%");
        EXPECT_EQ(m_oStatusBar.HintBar().Progress(), 25);
        // 300 of 200 would be 150%, so the share is held at 100%.
        oWork.Step(300, 200);   // never past the end
        EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Opening club.tbk... 100%");
        // A total of 0 allows no percentage: the text stays without one, and a progress of -1
        // means that no bar is shown.
        oWork.Step(10, 0);   // an end nobody knows
        EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Opening club.tbk...");
        EXPECT_EQ(m_oStatusBar.HintBar().Progress(), -1);
        m_oStatusBar.Handle()->grab();   // the bar is drawn
    }
    // The destructor at the end of the block above puts back the cursor and the earlier hint.
    EXPECT_FALSE(WaitCursorShown());
    EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Ready");
    EXPECT_EQ(m_oStatusBar.HintBar().Progress(), -1);
}

TEST_F(LongWorkTest, AStatusBarThatGoesIsForgotten)
{
    CLongWork::TEST_Delay(std::chrono::milliseconds(0));
    {
        CStatusBar oOther(false);
        // This replaces the fixture's bar, and oOther is then destroyed at the end of the block
        // while still registered. CLongWork must not keep the pointer, or the Step below would use
        // a destroyed object.
        CLongWork::StatusBar(&oOther);
    }
    CLongWork oWork("Saving");
    oWork.Step(1, 2);   // no bar to show it on, and nothing touched that is gone
    EXPECT_TRUE(WaitCursorShown());
}

TEST(FileProgressTest, ReadsAndWritesReportHowFarTheyHaveGot)
{
    CTempDir oDir;
    const std::string strPath = oDir.File("big.bin");
    const std::vector<char> vBlock(1000, 'x');
    std::vector<std::pair<uint64_t, uint64_t>> vWritten;
    {
        CFile oFile;
        oFile.Create(strPath.c_str());
        oFile.OnProgress([&](uint64_t nDone, uint64_t nTotal) { vWritten.emplace_back(nDone, nTotal); });
        for (int n = 0; n < 300; ++n)
            oFile.Write(vBlock.data(), static_cast<uint32_t>(vBlock.size()));
        // 300 000 bytes fill the 64 KiB buffer four times and leave 37 856 bytes. Closing writes
        // that rest, which brings the last report to the full count.
        oFile.Close();
    }
    ASSERT_GE(vWritten.size(), 4u);   // 300 000 bytes through a 64 KiB buffer
    // A file being written has no known end, so the total is reported as 0; the reading half below
    // expects the file's size there.
    EXPECT_EQ(vWritten.back(), std::make_pair(uint64_t{300000}, uint64_t{0}));
    // Each report must be higher than the one before, so none may come twice for the same
    // position.
    for (size_t n = 1; n < vWritten.size(); ++n)
        EXPECT_GT(vWritten[n].first, vWritten[n - 1].first);

    std::vector<std::pair<uint64_t, uint64_t>> vRead;
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    oFile.OnProgress([&](uint64_t nDone, uint64_t nTotal) { vRead.emplace_back(nDone, nTotal); });
    std::vector<char> vIn(1000);
    for (int n = 0; n < 300; ++n)
        oFile.Read(vIn.data(), static_cast<uint32_t>(vIn.size()));
    oFile.Close();
    ASSERT_GE(vRead.size(), 4u);
    EXPECT_EQ(vRead.back(), std::make_pair(uint64_t{300000}, uint64_t{300000}));
}
