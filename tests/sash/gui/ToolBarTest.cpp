/*
 * Drives a tool bar, a status bar and a split window under a test parent and checks their layout,
 * texts, commands and drawing against fixed pixel positions. A mouse message given to the tool bar
 * makes it ask the installed command source for a hint, which then appears in the status bar. The
 * source here builds its texts from the command id, so a result tells which command was asked for.
 * SetUp has to hand over the button table before the bar is created, and connects the status bar
 * last.
 */
#include "GuiTestApp.h"

#include "sash/gui/App.h"
#include "sash/gui/CmdSource.h"
#include "sash/gui/DC.h"
#include "sash/gui/SplitWnd.h"
#include "sash/gui/StatusBar.h"
#include "sash/gui/ToolBar.h"
#include "sash/gui/View.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Command texts as the command controller gives them, and a record of the
// images drawn.
class CFakeCmds : public CCmdSource
{
public:
    // There is one installed source for the program. The destructor clears it so that no pointer
    // to a dead object remains, which also means two of these must not overlap.
    CFakeCmds() { Install(this); }
    ~CFakeCmds() override { Install(nullptr); }

    void DrawCmd(int iCmdID, CDC& /*rDC*/, const CRect& rcDst, bool bEnabled) override
    {
        m_vDrawn.push_back({iCmdID, rcDst, bEnabled});
    }
    CString CmdHintStr(int iCmdID) override
    {
        CString str;
        str.Format("Hint %d", iCmdID);
        return str;
    }
    CString CmdToolTipStr(int iCmdID) override
    {
        CString str;
        // One text far longer than a tip may be, for the length check.
        if (iCmdID == 103)
            str = CString(std::string(100, 'T').c_str());
        else
            str.Format("Tip %d", iCmdID);
        return str;
    }

    struct Drawn
    {
        int iCmdID;
        CRect rcDst;
        bool bEnabled;
    };
    std::vector<Drawn> m_vDrawn;
};

// A tool bar that keeps the commands its buttons send.
class CTestToolBar : public CToolBar
{
public:
    void OnMenuCmd(int iCmdID) override { m_vCommands.push_back(iCmdID); }
    std::vector<int> m_vCommands;
};

class ToolBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        m_oToolBar.Buttons(m_aButtons);
        ASSERT_TRUE(m_oToolBar.Create(m_oParent.Wnd(), 50, CRect(0, 0, 300, CToolBar::HEIGHT)));
        ASSERT_TRUE(m_oStatusBar.Create(m_oParent.Wnd(), 51, CRect(0, 270, 400, 270 + CStatusBar::Height())));
        m_oToolBar.StatusBar(&m_oStatusBar);
    }

    CTestParent m_oParent;
    CApp m_oApp{m_oParent.Wnd()};
    CFakeCmds m_oCmds;
    CCmdButton m_aCmdButtons[3];
    // Declared before the tool bar, which is given this table and, through it, the buttons:
    // members are destroyed in reverse order, so the bar goes first.
    const CToolBar::ButtonEntry m_aButtons[5] = {
        {&m_aCmdButtons[0], 101}, {&m_aCmdButtons[1], 102}, {nullptr, -1}, {&m_aCmdButtons[2], 103}, {nullptr, 0}};
    CTestToolBar m_oToolBar;
    CStatusBar m_oStatusBar{true};
};

TEST_F(ToolBarTest, ButtonsAreLaidOutFromTheLeft)
{
    // Each button is 24 wide: 12 + 24 = 36, then 36 + 24 = 60, and the separator adds 12 to reach
    // 72.
    const int aX[] = {12, 36, 72};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_aCmdButtons[i].ID(), 101 + (i == 2 ? 2 : i));
        EXPECT_EQ(m_oToolBar.ChildRect(m_aCmdButtons[i]), CRect(aX[i], 5, aX[i] + 24, 29));
    }
    // The separator gets no tool.
    EXPECT_EQ(m_oToolBar.ToolTip().ToolCount(), 3);
}

TEST_F(ToolBarTest, ToolTipsAskTheCommandsAndStayShort)
{
    EXPECT_EQ(m_oToolBar.ToolTip().ToolText(m_aCmdButtons[0].Handle(), CPoint(3, 3)), "Tip 101");
    // The 100 characters for command 103 are cut to 79.
    EXPECT_EQ(m_oToolBar.ToolTip().ToolText(m_aCmdButtons[2].Handle(), CPoint(3, 3)).Length(), 79);
    EXPECT_TRUE(m_oToolBar.ToolTip().ToolText(m_oToolBar.Handle(), CPoint(3, 3)).Empty());
}

TEST_F(ToolBarTest, MouseOverAButtonShowsItsHint)
{
    // Positions are relative to the window that receives the message: (2, 2) lies inside the
    // button itself, while the two messages below use the bar's coordinates. ProcessMsg returns
    // false because the bar only watches the mouse and lets the message go on.
    MSG oMsg{m_aCmdButtons[1].Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2), nullptr};
    EXPECT_FALSE(m_oToolBar.ProcessMsg(oMsg));
    EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Hint 102");
    MSG oOverBar{m_oToolBar.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(60, 10), nullptr};   // the separator
    EXPECT_FALSE(m_oToolBar.ProcessMsg(oOverBar));
    EXPECT_TRUE(m_oStatusBar.HintBar().Hint().Empty());
    // The third button covers 72 to 96, so 75 hits it. The hint was emptied just before, so this
    // text cannot be a leftover.
    MSG oOverButton{m_oToolBar.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(75, 10), nullptr};
    m_oToolBar.ProcessMsg(oOverButton);
    EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Hint 103");
    EXPECT_TRUE(m_oApp.MsgThread().HasFilter(m_oToolBar));
}

TEST_F(ToolBarTest, ClickArrivesAsAMenuCommandAndTheImageIsDrawn)
{
    qobject_cast<QAbstractButton*>(m_aCmdButtons[1].Handle())->click();
    // The command is delivered through a posted event, so the queue is emptied before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_oToolBar.m_vCommands, std::vector<int>{102});

    m_aCmdButtons[2].Enable(false);
    // Grabbing paints the bar and its children at once, which gives one record for each button, in
    // order.
    m_oToolBar.Handle()->grab();
    ASSERT_EQ(m_oCmds.m_vDrawn.size(), 3u);
    EXPECT_EQ(m_oCmds.m_vDrawn[0].iCmdID, 101);
    // A 16 by 16 image centred in a 24 by 24 button: (24 - 16) / 2 = 4 on each side.
    EXPECT_EQ(m_oCmds.m_vDrawn[0].rcDst, CRect(4, 4, 20, 20));
    EXPECT_TRUE(m_oCmds.m_vDrawn[0].bEnabled);
    EXPECT_FALSE(m_oCmds.m_vDrawn[2].bEnabled);
}

TEST_F(ToolBarTest, StatusBarGripOnlyWhenNotMaximised)
{
    const CRect rcHint = m_oStatusBar.ChildRect(m_oStatusBar.HintBar());
    // A margin of 3 all round, and 12 more on the right for the grip, so the right edge is at 385.
    EXPECT_EQ(rcHint, CRect(3, 3, 400 - 3 - 12, CStatusBar::Height() - 3));
    const CRect rcBar = m_oStatusBar.ClientRect();
    // WM_NCHITTEST takes screen coordinates. The same point is tried again once the parent is
    // maximised, when it must no longer act as a corner.
    const QPoint ptCorner = m_oStatusBar.Handle()->mapToGlobal(QPoint(rcBar.right - 2, rcBar.bottom - 2));
    const LPARAM lCorner = MAKELPARAM(ptCorner.x(), ptCorner.y());
    EXPECT_EQ(m_oStatusBar.SendMessage(WM_NCHITTEST, 0, lCorner), HTBOTTOMRIGHT);
    m_oParent.Widget()->showMaximized();
    EXPECT_FALSE(m_oStatusBar.ShowsGrip());
    EXPECT_NE(m_oStatusBar.SendMessage(WM_NCHITTEST, 0, lCorner), HTBOTTOMRIGHT);
    m_oStatusBar.Hint("Ready");
    EXPECT_EQ(m_oStatusBar.ActivePanel(), &m_oStatusBar.HintBar());
    EXPECT_EQ(m_oStatusBar.HintBar().Hint(), "Ready");
}

TEST_F(ToolBarTest, SplitWindowPanes)
{
    m_oParent.Widget()->show();   // a hidden window learns of its new size only when shown
    CSplitWnd oSplit(true, false);
    ASSERT_TRUE(oSplit.Create(m_oParent.Wnd(), 100, CRect(0, 40, 400, 240)));
    CView oLeft;
    ASSERT_TRUE(oLeft.Create(oSplit, 1, CRect(0, 0, 10, 10)));
    // Making the view a pane replaces the 10 by 10 rectangle it was created with.
    oSplit.Pane(0, &oLeft);
    EXPECT_EQ(oSplit.Pane(0), &oLeft);
    EXPECT_EQ(oSplit.ChildRect(oLeft), CRect(0, 0, 98, 200));
    // The divider takes 98 to 102, four pixels around 100.
    EXPECT_EQ(oSplit.PaneRect(1), CRect(102, 0, 400, 200));
    oSplit.Move(CRect(0, 40, 300, 140));
    // The left pane keeps its width of 98 when the window shrinks from 400 to 300; only the height
    // follows.
    EXPECT_EQ(oSplit.ChildRect(oLeft), CRect(0, 0, 98, 100));
    oSplit.Handle()->grab();   // paints the empty pane and the view's edge
}
}   // namespace
