/*
 * Checks how a framework window turns Qt events and sent or posted messages into handler calls,
 * results and window state. Tests create a CTestWnd or a subclass, drive it with QTest,
 * SendMessage, PostMessage or CMsgWnd::WindowProc, and compare the text log that the overridden
 * handlers filled. Destroy unbinds the object from its widget at once, while the widget itself
 * goes only when the event loop runs, so tests that watch a widget's end hold a QPointer and
 * process events. The message gate belongs to no single window, and the test that sets it has to
 * clear it again.
 */
#include "sash/gui/MsgWnd.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/PopupWnd.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/ScreenDC.h"
#include "sash/gui/VirtualKey.h"

#include "support/QtApp.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int ID_CHILD = 1001;
constexpr int CODE_CLICKED = 0;
constexpr int CODE_CHANGED = 0x300;
constexpr int NM_DBLCLK = -3;
constexpr COLORREF GRASS = RGB(0, 127, 0);

using Log = std::vector<std::string>;

// A framework-drawn window that records every handler call it gets.
class CTestWnd : public CPopupWnd
{
public:
    // Keeps the pointer, not a copy of the text, so the name must outlive the window; the tests
    // pass literals.
    explicit CTestWnd(const char* pszName = "wnd") : m_pszName(pszName) {}

    void GetClassParams(ClassParams& rParams) override
    {
        CPopupWnd::GetClassParams(rParams);
        rParams.pszClassName = "TestWnd";
    }

    // A top-level window, or a child of pParent.
    bool CreateAt(const CRect& rcPos, CTestWnd* pParent = nullptr, int iID = 0)
    {
        // The class is registered before the window that names it, on each call, and the result of
        // that step is not looked at: the caller learns only what Create returns.
        ClassParams oClass;
        GetClassParams(oClass);
        RegisterClass(oClass);
        CreateParams oParams;
        GetCreateParams(oParams);
        oParams.pszClassName = oClass.pszClassName;
        oParams.pszTitle = m_pszName;
        oParams.rcPos = rcPos;
        // A top-level window is not given WS_VISIBLE, so a test that needs it on the screen calls
        // Show itself. A child has the style from the start, and its parent must have been created
        // already, as the handle is read below.
        oParams.nStyle = pParent != nullptr ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
        oParams.hParent = pParent != nullptr ? pParent->Handle() : nullptr;
        oParams.iID = iID;
        return Create(oParams);
    }

    // Prefixes the entry with the window's name, so "paint" from a window named child is stored as
    // "child.paint", and copies the finished text to the shared log if there is one. Inside the
    // class the name Log means this method and hides the vector alias above.
    void Log(const std::string& strEntry)
    {
        m_vLog.push_back(std::string(m_pszName) + "." + strEntry);
        if (m_pShared)
            m_pShared->push_back(m_vLog.back());
    }

    void OnCreate(const CRect& rcClient) override
    {
        Log("create " + std::to_string(rcClient.Width()) + "x" + std::to_string(rcClient.Height()));
    }
    void OnPaint(CDC& rDC) override
    {
        Log("paint");
        // The order matters to the pixel checks: the fill covers the whole client area, so the
        // edge and the text would be painted over if they came first.
        const CBrush oGrass(GRASS);
        rDC.Fill(ClientRect(), oGrass);
        rDC.Draw3DEdge(ClientRect(), true, true);
        rDC.TextColour(RGB(255, 255, 255));
        rDC.BkMode(TRANSPARENT);
        rDC.TextOut(10, 10, "Pitchlore \xA3");
    }
    void OnResize(int iFlag, const CSize& rNewSize) override
    {
        m_szLast = rNewSize;
        Log("resize " + std::to_string(iFlag) + " " + std::to_string(rNewSize.cx) + "x" + std::to_string(rNewSize.cy));
    }
    void OnTimer(UINT nTimerID) override { Log("timer " + std::to_string(nTimerID)); }
    void OnDestroy() override { Log("destroy"); }
    // Passes on to the base class after logging, unlike the other message handlers here, so the
    // base still does its own work at the end of the window's life.
    void OnNCDestroy() override
    {
        Log("ncdestroy");
        CPopupWnd::OnNCDestroy();
    }
    void OnLeftButtonDown(const CPoint& rPoint, UINT nKeys) override
    {
        Log("ldown " + std::to_string(rPoint.x) + "," + std::to_string(rPoint.y) + ((nKeys & MK_LBUTTON) ? " L" : ""));
    }
    void OnLeftButtonUp(const CPoint& rPoint, UINT) override
    {
        Log("lup " + std::to_string(rPoint.x) + "," + std::to_string(rPoint.y));
    }
    void OnLeftButtonDblClick(const CPoint&, UINT) override { Log("ldbl"); }
    void OnRightButtonDown(const CPoint&, UINT nKeys) override
    {
        Log(std::string("rdown") + ((nKeys & MK_SHIFT) ? " shift" : ""));
    }
    void OnMouseMove(const CPoint& rPoint, UINT) override
    {
        Log("move " + std::to_string(rPoint.x) + "," + std::to_string(rPoint.y));
    }
    void OnKeyDown(UINT nVKey, UINT) override { Log("keydown " + std::to_string(nVKey)); }
    void OnKeyUp(UINT nVKey, UINT) override { Log("keyup " + std::to_string(nVKey)); }
    void OnChar(char cChar, UINT) override { Log(std::string("char ") + cChar); }
    // Command codes and notifications come in through two overloads. The word "notify" keeps their
    // entries apart: 768 becomes "reflected 768", -3 becomes "reflected notify -3".
    void OnReflectedMsg(int iCode) override { Log("reflected " + std::to_string(iCode)); }
    void OnReflectedMsg(NMHDR& rNMHdr) override { Log("reflected notify " + std::to_string(rNMHdr.code)); }

    const char* m_pszName;                           // names the window in the log
    std::vector<std::string> m_vLog;                 // the handlers called, in order
    std::vector<std::string>* m_pShared = nullptr;   // a log shared by several windows, or null
    CSize m_szLast;                                  // the size of the last OnResize
};

// Gives each test its own application object. The member is built before SetUp and destroyed after
// TearDown, so it is still there for the last round of events.
class MsgWndTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }
    // Widgets whose deletion was put off until the loop runs are deleted here, so they do not live
    // on into the next test.
    void TearDown() override { ProcessEvents(); }

    CTestApp m_oApp;   // the application the windows belong to
};

bool Contains(const std::vector<std::string>& vLog, const std::string& strEntry)
{
    for (const std::string& strSeen : vLog)
        if (strSeen == strEntry)
            return true;
    return false;
}
}   // namespace

TEST_F(MsgWndTest, WindowPaintsThroughOnPaintAndReactsToResizeAndMouse)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(40, 30, 240, 130)));
    EXPECT_EQ(oWnd.m_vLog.front(), "wnd.create 200x100");
    EXPECT_EQ(CMsgWnd::FromHandle(oWnd.Handle()), &oWnd);
    oWnd.Show(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oWnd.Handle()));

    const QImage oShot = oWnd.Handle()->grab().toImage();
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.paint"));
    // The point (100, 80) lies inside the 200 x 100 client area, well clear of the edge lines and
    // of the text that starts at (10, 10), so it shows the fill alone.
    EXPECT_EQ(oShot.pixelColor(100, 80), CColour::ToQColor(GRASS)) << "the client area was painted in OnPaint";
    EXPECT_EQ(oShot.pixelColor(0, 0), CColour::ToQColor(CColour::Sys(COLOR_BTNHIGHLIGHT))) << "the raised double edge";
    if (const char* pszShot = std::getenv("PITCHLORE_SCREENSHOT"))
        oShot.save(pszShot);

    // The new outer rectangle is 300 x 150. A frame may make the client area smaller, so the size
    // handed to OnResize is compared with ClientRect and not with those numbers.
    oWnd.Move(CRect(40, 30, 340, 180));
    QCoreApplication::processEvents();
    EXPECT_EQ(oWnd.WindowRect(), CRect(40, 30, 340, 180)) << "Move places the outer rectangle";
    const CSize szClient = oWnd.ClientRect().Size();
    EXPECT_EQ(oWnd.m_szLast, szClient);
    EXPECT_TRUE(
        Contains(oWnd.m_vLog, "wnd.resize 0 " + std::to_string(szClient.cx) + "x" + std::to_string(szClient.cy)));

    QTest::mousePress(oWnd.Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    QTest::mouseRelease(oWnd.Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    QTest::mouseMove(oWnd.Handle(), QPoint(50, 60));
    QTest::mouseClick(oWnd.Handle(), Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseDClick(oWnd.Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.ldown 12,34 L"));
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.lup 12,34"));
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.move 50,60"));
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.rdown shift"));
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.ldbl"));
    oWnd.Destroy();
}

TEST_F(MsgWndTest, KeysBecomeKeyAndCharacterMessages)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 100, 100)));
    QTest::keyClick(oWnd.Handle(), Qt::Key_A);
    QTest::keyClick(oWnd.Handle(), Qt::Key_Delete);
    QTest::keyClick(oWnd.Handle(), Qt::Key_Backspace);
    // A character entry falls between key down and key up, and only for keys that yield a
    // character: A gives a small a, Backspace gives \b, Delete gives none. The virtual key is 65
    // although the character is a small letter.
    const std::vector<std::string> vExpected = {
        "wnd.keydown 65",
        "wnd.char a",
        "wnd.keyup 65",
        "wnd.keydown " + std::to_string(VK_DELETE),
        "wnd.keyup " + std::to_string(VK_DELETE),
        "wnd.keydown " + std::to_string(VK_BACK),
        "wnd.char \b",
        "wnd.keyup " + std::to_string(VK_BACK),
    };
    // Leaves out the first entry, which is the one from OnCreate. The window is not shown, so no
    // paint entry is expected among the keys.
    const std::vector<std::string> vSeen(oWnd.m_vLog.begin() + 1, oWnd.m_vLog.end());
    EXPECT_EQ(vSeen, vExpected);
    oWnd.Destroy();
}

// A handler that sends a message to its own window gets its own outcome
// back once the inner message is done.
TEST_F(MsgWndTest, NestedMessageLeavesTheOuterOutcomeAsItWas)
{
    // Its handler for the outer message sets a result of 42 and then sends a second message, whose
    // handler sets 7 and clears the handled flag. Were the outcome kept in one place for both, the
    // outer message would end with 7.
    class CNestingWnd : public CTestWnd
    {
    public:
        void OnUserMsg(UINT nMsg, WPARAM, LPARAM) override
        {
            if (nMsg == WM_USER + 1)
            {
                MsgResult(42);
                m_lInner = SendMessage(WM_USER + 2);
            }
            else
            {
                MsgResult(7);
                MsgHandled(false);
            }
        }
        void DefaultWndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
        {
            // Default processing runs after OnUserMsg, so this call comes when the inner message
            // is over. It shows that MsgHandled reaches the outer message's flag again.
            if (nMsg == WM_USER + 1)
                MsgHandled(true);   // the outer message claims handled after its nested send
            else
                CTestWnd::DefaultWndProc(hWnd, nMsg, wParam, lParam);
        }
        LRESULT m_lInner = 0;   // what the nested message returned
    };
    CNestingWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 50, 50)));
    bool bHandled = false;
    // WindowProc is called directly because it reports the handled flag through its last argument
    // as well as returning the result. Here and in the second call the flag starts as the opposite
    // of what is expected, so a message that leaves it alone fails the check.
    const LRESULT lOuter = CMsgWnd::WindowProc(oWnd.Handle(), WM_USER + 1, 0, 0, &bHandled);
    EXPECT_EQ(oWnd.m_lInner, 7);
    EXPECT_EQ(lOuter, 42) << "the inner message's result did not leak out";
    EXPECT_TRUE(bHandled);

    bool bInnerHandled = true;
    CMsgWnd::WindowProc(oWnd.Handle(), WM_USER + 2, 0, 0, &bInnerHandled);
    EXPECT_FALSE(bInnerHandled);
    oWnd.Destroy();
}

TEST_F(MsgWndTest, OutcomeOutsideAMessageIsReported)
{
    SKIP_WITHOUT_CHECKS();
    // The window is not created and no message is running, so neither outcome has a place to go.
    // The capture has to exist before the two calls to collect both reports.
    CTestWnd oWnd;
    CReportCapture oCapture;
    oWnd.MsgHandled(true);
    oWnd.MsgResult(1);
    EXPECT_TRUE(oCapture.Failed("m_pbMsgHandled != nullptr"));
    EXPECT_TRUE(oCapture.Failed("m_plMsgResult != nullptr"));
}

// A parent routes its controls' commands and notifications: the control's
// object hears of them first, then the parent's table.
TEST_F(MsgWndTest, ControlMessagesReachTheControlBeforeTheParentTable)
{
    // Lists a click and a double click of one control in its table. CODE_CHANGED and the
    // notification code -2 are left out, so they test what happens when the table has no match.
    class CParentWnd : public CTestWnd
    {
    public:
        CParentWnd() : CTestWnd("parent")
        {
            static const CtrlMsg s_aTable[] = {
                CtrlMsg::Command(ID_CHILD, CODE_CLICKED, &CParentWnd::OnChildClicked),
                CtrlMsg::Notify(ID_CHILD, NM_DBLCLK, &CParentWnd::OnChildDblClk),
                CtrlMsg::End(),
            };
            CtrlMsgTable(s_aTable);
        }
        void OnChildClicked() { Log("table clicked"); }
        LRESULT OnChildDblClk(NMHDR& rNMHdr)
        {
            Log("table dblclk " + std::to_string(rNMHdr.idFrom));
            return 99;
        }
    };
    Log vShared;
    CParentWnd oParent;
    CTestWnd oChild("child");
    oParent.m_pShared = &vShared;
    oChild.m_pShared = &vShared;
    ASSERT_TRUE(oParent.CreateAt(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(oChild.CreateAt(CRect(10, 10, 60, 40), &oParent, ID_CHILD));
    EXPECT_EQ(oParent.CtrlHandle(ID_CHILD), oChild.Handle());
    EXPECT_EQ(CWnd::CtrlID(oChild.Handle()), ID_CHILD);
    vShared.clear();

    oParent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CHILD, CODE_CLICKED), reinterpret_cast<LPARAM>(oChild.Handle()));
    oParent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CHILD, CODE_CHANGED), reinterpret_cast<LPARAM>(oChild.Handle()));
    // The header is a local passed by address, which works because SendMessage returns only when
    // the handlers are done. Code -3 is in the table and gives 99; code -2 in the next header is
    // not, so that result stays 0.
    NMHDR oHdr{oChild.Handle(), ID_CHILD, NM_DBLCLK};
    const LRESULT lNotify = oParent.SendMessage(WM_NOTIFY, ID_CHILD, reinterpret_cast<LPARAM>(&oHdr));
    NMHDR oOther{oChild.Handle(), ID_CHILD, -2};
    const LRESULT lUnlisted = oParent.SendMessage(WM_NOTIFY, ID_CHILD, reinterpret_cast<LPARAM>(&oOther));

    // Four messages give six entries: the child hears of each one, the table answers only the two
    // it lists, and the child's entry comes first in both cases.
    EXPECT_EQ(vShared, (Log{"child.reflected 0", "parent.table clicked", "child.reflected 768",
                            "child.reflected notify -3", "parent.table dblclk 1001", "child.reflected notify -2"}));
    EXPECT_EQ(lNotify, 99);
    EXPECT_EQ(lUnlisted, 0);
    oParent.Destroy();
}

TEST_F(MsgWndTest, EraseBackgroundStartsHandledWithResultOne)
{
    // Its handler neither sets a result nor calls the base, so a result of 1 and the handled flag
    // can come only from the state the message starts with.
    class CEmptyEraseWnd : public CTestWnd
    {
    public:
        void OnEraseBkgnd(CDC&) override {}
    };
    CEmptyEraseWnd oEmpty;
    CTestWnd oDefault;
    ASSERT_TRUE(oEmpty.CreateAt(CRect(0, 0, 20, 20)));
    ASSERT_TRUE(oDefault.CreateAt(CRect(0, 0, 20, 20)));
    QImage oImage(20, 20, QImage::Format_RGB32);
    oImage.fill(Qt::black);
    {
        // The inner scope ends the context and then the painter before the image is read for the
        // last time.
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        bool bHandled = false;
        EXPECT_EQ(
            CMsgWnd::WindowProc(oEmpty.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(oDC.Handle()), 0, &bHandled),
            1);
        EXPECT_TRUE(bHandled);
        EXPECT_EQ(oImage.pixel(5, 5), qRgb(0, 0, 0)) << "an empty handler erases nothing";
        EXPECT_EQ(oDefault.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(oDC.Handle())), 1);
    }
    EXPECT_EQ(QColor(oImage.pixel(5, 5)), CColour::ToQColor(CColour::Sys(COLOR_WINDOW)))
        << "the default erases with the class background";
    oEmpty.Destroy();
    oDefault.Destroy();
}

TEST_F(MsgWndTest, RangeMessagesReachTheirHandlerAndThenDefaultProcessing)
{
    class CRangeWnd : public CTestWnd
    {
    public:
        void OnUserMsg(UINT nMsg, WPARAM, LPARAM) override { Log("user " + std::to_string(nMsg)); }
        void OnAppMsg(UINT nMsg, WPARAM, LPARAM) override { Log("app " + std::to_string(nMsg)); }
        void OnRegisteredMsg(UINT nMsg, WPARAM, LPARAM) override { Log("registered " + std::to_string(nMsg)); }
        void DefaultWndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
        {
            Log("default " + std::to_string(nMsg));
            CTestWnd::DefaultWndProc(hWnd, nMsg, wParam, lParam);
        }
    };
    struct Case
    {
        UINT nMsg;
        const char* pszHandler;   // null when only default processing runs
    };
    // The numbers stand on both sides of each border: 0x0400 to 0x7FFF goes to the user handler,
    // 0x8000 to 0xBFFF to the application one and 0xC000 to 0xFFFE to the registered one. 0x03FF
    // just below and 0xFFFF at the top reach no range handler.
    const Case aCases[] = {
        {0x03FF, nullptr}, {0x0400, "user"},       {0x7FFF, "user"},       {0x8000, "app"},
        {0xBFFF, "app"},   {0xC000, "registered"}, {0xFFFE, "registered"}, {0xFFFF, nullptr},
    };
    CRangeWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 20, 20)));
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nMsg);
        oWnd.m_vLog.clear();
        oWnd.SendMessage(c.nMsg);
        Log vExpected;
        // For 0x8000 the list is "wnd.app 32768" and then "wnd.default 32768"; for 0xFFFF it is
        // the default entry alone. Comparing whole lists also catches a message that reaches two
        // handlers.
        if (c.pszHandler != nullptr)
            vExpected.push_back(std::string("wnd.") + c.pszHandler + " " + std::to_string(c.nMsg));
        vExpected.push_back("wnd.default " + std::to_string(c.nMsg));
        EXPECT_EQ(oWnd.m_vLog, vExpected);
    }
    oWnd.Destroy();
}

TEST_F(MsgWndTest, DestroyTellsParentsFirstOfDestroyAndChildrenFirstOfTheEnd)
{
    Log vShared;
    CTestWnd oParent("parent");
    CTestWnd oChild("child");
    CTestWnd oGrandChild("grandchild");
    for (CTestWnd* pWnd : {&oParent, &oChild, &oGrandChild})
        pWnd->m_pShared = &vShared;
    ASSERT_TRUE(oParent.CreateAt(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(oChild.CreateAt(CRect(0, 0, 50, 50), &oParent, 1));
    ASSERT_TRUE(oGrandChild.CreateAt(CRect(0, 0, 20, 20), &oChild, 2));
    // Turns null when Qt deletes the widget, which lets the test tell unbinding, checked right
    // after Destroy, from deletion, which comes later.
    QPointer<QWidget> pWidget = oParent.Handle();
    vShared.clear();

    // One call on the top window takes the whole family down. In OnDestroy a window's children
    // have not yet ended; by its OnNCDestroy they have, so cleanup that needs live children
    // belongs in the former.
    oParent.Destroy();
    EXPECT_EQ(vShared, (Log{"parent.destroy", "child.destroy", "grandchild.destroy", "grandchild.ncdestroy",
                            "child.ncdestroy", "parent.ncdestroy"}));
    for (CTestWnd* pWnd : {&oParent, &oChild, &oGrandChild})
        EXPECT_EQ(pWnd->Handle(), nullptr);
    EXPECT_EQ(CMsgWnd::FromHandle(pWidget), nullptr);
    ProcessEvents();
    EXPECT_TRUE(pWidget.isNull()) << "the widget goes with the next turn of the loop";
}

TEST_F(MsgWndTest, WindowObjectGoingFirstTakesItsTopLevelWidgetWithIt)
{
    QPointer<QWidget> pWidget;
    {
        CTestWnd oWnd;
        ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
        pWidget = oWnd.Handle();
    }
    EXPECT_EQ(CMsgWnd::FromHandle(pWidget), nullptr);
    // Stops the test if the widget is gone, because the next line uses it.
    ASSERT_FALSE(pWidget.isNull());
    pWidget->resize(40, 40);   // no object may hear of this any more
    QCoreApplication::processEvents();
    ProcessEvents();
    EXPECT_TRUE(pWidget.isNull());
}

TEST_F(MsgWndTest, WidgetDeletedUnderItsObjectUnbindsIt)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
    // Deletes the widget directly, without Destroy. The object still gets both farewell calls in
    // their usual order and lets go of the handle, so nothing is left for the test to destroy.
    delete oWnd.Handle();
    EXPECT_EQ(oWnd.Handle(), nullptr);
    EXPECT_EQ(oWnd.m_vLog.back(), "wnd.ncdestroy");
    EXPECT_EQ(oWnd.m_vLog[oWnd.m_vLog.size() - 2], "wnd.destroy");
}

TEST_F(MsgWndTest, CloseRequestDestroysAPopupByDefault)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
    oWnd.Show(SW_SHOW);
    QPointer<QWidget> pWidget = oWnd.Handle();
    // close() gives false when the close event was not accepted. The window has ended all the
    // same: the handle is null at once, and the widget goes when events are processed.
    EXPECT_FALSE(pWidget->close()) << "the framework destroyed the window itself";
    EXPECT_EQ(oWnd.Handle(), nullptr);
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.destroy"));
    ProcessEvents();
    EXPECT_TRUE(pWidget.isNull());
}

TEST_F(MsgWndTest, TimersArriveWithTheirIdentifiers)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
    oWnd.SetTimer(7, 1);
    EXPECT_TRUE(QTest::qWaitFor([&oWnd] { return Contains(oWnd.m_vLog, "wnd.timer 7"); }));
    oWnd.KillTimer(7);
    // Cleared after the timer is killed, so that only a tick arriving later could put the entry
    // back. The 20 ms wait is long against the timer's interval of 1.
    oWnd.m_vLog.clear();
    QTest::qWait(20);
    EXPECT_FALSE(Contains(oWnd.m_vLog, "wnd.timer 7")) << "a killed timer stays quiet";
    oWnd.Destroy();
}

TEST_F(MsgWndTest, PostedMessageArrivesWhenTheLoopComesRound)
{
    class CPostWnd : public CTestWnd
    {
    public:
        void OnUserMsg(UINT nMsg, WPARAM wParam, LPARAM lParam) override
        {
            Log("user " + std::to_string(nMsg - WM_USER) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
        }
    };
    CPostWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
    EXPECT_TRUE(oWnd.PostMessage(WM_USER + 3, 4, 5));
    // Has to be checked before events are processed: it shows that posting does not call the
    // handler straight away, as sending would.
    EXPECT_FALSE(Contains(oWnd.m_vLog, "wnd.user 3 4 5"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.user 3 4 5"));
    oWnd.Destroy();
}

TEST_F(MsgWndTest, CentreOverParentAndPlacementWhileMaximised)
{
    CTestWnd oOwner("owner");
    CTestWnd oWnd;
    // The owner measures 401 x 301. With odd sizes the halves do not come out even, so the
    // rounding shows: a 200 x 100 window would go to 10 + 100 and 20 + 100, that is (110, 120).
    ASSERT_TRUE(oOwner.CreateAt(CRect(10, 20, 411, 321)));
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 200, 100)));
    // Qt::Window keeps the widget a top-level one while giving it an owner. setParent hides a
    // widget, so Show comes after it.
    oWnd.Handle()->setParent(oOwner.Handle(), Qt::Window);
    oWnd.Show(SW_SHOWNORMAL);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oWnd.Handle()));
    const CSize szOuter = oWnd.WindowRect().Size();
    oWnd.Centre();
    QCoreApplication::processEvents();
    const CRect rcCentred(CPoint(10 + (401 - szOuter.cx) / 2, 20 + (301 - szOuter.cy) / 2), szOuter);
    EXPECT_EQ(oWnd.WindowRect(), rcCentred) << "over the owner's 401 x 301, halves truncated";
    EXPECT_EQ(oWnd.Placement(), rcCentred);

    oWnd.Show(SW_SHOWMAXIMIZED);
    QCoreApplication::processEvents();
    EXPECT_TRUE(oWnd.Handle()->isMaximized());
    // Makes sure that maximising has really changed the rectangle, without which the placement
    // check below would prove nothing.
    EXPECT_NE(oWnd.WindowRect(), rcCentred);
    EXPECT_EQ(oWnd.Placement(), rcCentred) << "the normal rectangle, also while maximised";
    oWnd.Show(SW_SHOWMINIMIZED);
    QCoreApplication::processEvents();
    EXPECT_EQ(oWnd.Placement(), rcCentred) << "and while minimised";
    oWnd.Destroy();
    oOwner.Destroy();
}

// A window centred over an owner near the screen's edge stays on the
// screen; a stored rectangle too big or off the screen is brought onto it.
TEST_F(MsgWndTest, WindowsAreKeptOnTheScreen)
{
    const CRect rcRoom = FromQRect(QGuiApplication::primaryScreen()->availableGeometry());
    CTestWnd oOwner("owner");
    CTestWnd oWnd;
    // Only the owner's top left 100 x 80 lies in the room. Plain centring would put the left of a
    // 200 wide window at right - 100 + (400 - 200) / 2, which is the room's right edge, so it
    // would be out of sight; it has to end flush with the right and bottom edges instead.
    ASSERT_TRUE(
        oOwner.CreateAt(CRect(rcRoom.right - 100, rcRoom.bottom - 80, rcRoom.right + 300, rcRoom.bottom + 220)));
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 200, 100)));
    oWnd.Handle()->setParent(oOwner.Handle(), Qt::Window);
    oWnd.Show(SW_SHOWNORMAL);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oWnd.Handle()));
    oWnd.Centre();
    QCoreApplication::processEvents();
    const CRect rcWnd = oWnd.WindowRect();
    EXPECT_EQ(rcWnd.right, rcRoom.right);
    EXPECT_EQ(rcWnd.bottom, rcRoom.bottom);
    oWnd.Destroy();
    oOwner.Destroy();

    struct Case
    {
        const char* pszName;
        CRect rcStored, rcShown;
    };
    const int cx = rcRoom.Width(), cy = rcRoom.Height();
    const CPoint ptRoom = rcRoom.TopLeft();
    // Rectangles are given relative to the room, which need not start at (0, 0). A stored
    // rectangle of 100 x 100 that starts 50 before the right edge is moved left by 50 and keeps
    // its size; the one larger than the room is shrunk to it.
    const Case aCases[] = {
        {"on the screen: kept", CRect(ptRoom.x + 10, ptRoom.y + 20, ptRoom.x + 110, ptRoom.y + 220),
         CRect(ptRoom.x + 10, ptRoom.y + 20, ptRoom.x + 110, ptRoom.y + 220)},
        {"off the right and bottom: moved back",
         CRect(rcRoom.right - 50, rcRoom.bottom - 10, rcRoom.right + 50, rcRoom.bottom + 90),
         CRect(rcRoom.right - 100, rcRoom.bottom - 100, rcRoom.right, rcRoom.bottom)},
        {"off the left and top: moved back", CRect(ptRoom.x - 30, ptRoom.y - 40, ptRoom.x + 70, ptRoom.y + 60),
         CRect(ptRoom.x, ptRoom.y, ptRoom.x + 100, ptRoom.y + 100)},
        {"twice the screen: made its size",
         CRect(ptRoom.x + 80, ptRoom.y + 60, ptRoom.x + 80 + 2 * cx, ptRoom.y + 60 + 2 * cy), rcRoom},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CWnd::OnScreen(c.rcStored, nullptr), c.rcShown);
    }
}

TEST_F(MsgWndTest, TitleCarriesTheProgramsText)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 30, 30)));
    // The text holds characters of one to four bytes in UTF-8. The widget's title is compared with
    // code points written as escapes, and reading it back has to give the same bytes.
    oWnd.Title("Subs £5 € — Łódź 😀");
    EXPECT_EQ(oWnd.Handle()->windowTitle(),
              QString::fromUtf8("Subs \u00A35 \u20AC \u2014 \u0141\u00F3d\u017A \U0001F600"));
    EXPECT_STREQ(oWnd.Title(), "Subs £5 € — Łódź 😀");
    oWnd.Destroy();
}

TEST_F(MsgWndTest, OwnerDrawGoesToTheControlAndColourRequestsReturnItsBrush)
{
    SKIP_WITHOUT_CHECKS();
    class CDrawnCtrl : public CTestWnd
    {
    public:
        CDrawnCtrl() : CTestWnd("ctrl"), m_oBrush(RGB(1, 2, 3)) {}
        void OnDrawItem(int iID, UINT nAction, UINT nState, CDC& rDC, int iItem, const CRect& rcItem) override
        {
            Log("draw " + std::to_string(iID) + " " + std::to_string(nAction) + " " + std::to_string(nState) + " " +
                std::to_string(iItem) + " " + std::to_string(rcItem.Width()));
            rDC.TextColour(RGB(9, 9, 9));
        }
        // Wraps the context it is handed and sets a colour that has to outlast the wrapper. The
        // brush is a member, so its handle stays good after the call, when the asker uses it.
        CBrush* OnReflectedCtlClr(UINT nMsg, HDC hDC) override
        {
            Log("colour " + std::to_string(nMsg));
            CDC oDC(hDC, false);
            oDC.TextColour(RGB(0, 0, 255));
            return &m_oBrush;
        }
        CBrush m_oBrush;   // the control's background
    };
    CTestWnd oParent("parent");
    CDrawnCtrl oCtrl;
    ASSERT_TRUE(oParent.CreateAt(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(oCtrl.CreateAt(CRect(0, 0, 40, 20), &oParent, ID_CHILD));
    CScreenDC oDC;
    DRAWITEMSTRUCT oItem{ODT_BUTTON,          ID_CHILD, 0, ODA_DRAWENTIRE, ODS_SELECTED, oCtrl.Handle(), oDC.Handle(),
                         CRect(0, 0, 40, 20), 0};
    oParent.SendMessage(WM_DRAWITEM, ID_CHILD, reinterpret_cast<LPARAM>(&oItem));
    // The numbers are the control's identifier, the action, the state, the item and the
    // rectangle's width: 1001, 1, 1, 0 and 40.
    EXPECT_EQ(oCtrl.m_vLog.back(), "ctrl.draw 1001 1 1 0 40");
    EXPECT_EQ(oDC.TextColour(), RGB(0, 0, 0)) << "the owner-draw context is restored";

    const LRESULT lBrush = oParent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(oDC.Handle()),
                                               reinterpret_cast<LPARAM>(oCtrl.Handle()));
    EXPECT_EQ(oCtrl.m_vLog.back(), "ctrl.colour " + std::to_string(WM_CTLCOLORSTATIC));
    EXPECT_EQ(lBrush, reinterpret_cast<LRESULT>(oCtrl.m_oBrush.Handle()));
    EXPECT_EQ(oDC.TextColour(), RGB(0, 0, 255)) << "the colours chosen stay for the asker";

    {
        CReportCapture oCapture;
        DRAWITEMSTRUCT oStray{ODT_BUTTON,     5,       0,
                              ODA_DRAWENTIRE, 0,       oParent.Handle() /* never bound as a control */,
                              oDC.Handle(),   CRect(), 0};
        // A plain widget without a window object. Its handle replaces the one given above, so the
        // parent finds no control to pass the drawing to and reports that.
        QWidget oUnbound;
        oStray.hwndItem = &oUnbound;
        oParent.SendMessage(WM_DRAWITEM, 5, reinterpret_cast<LPARAM>(&oStray));
        EXPECT_TRUE(oCapture.Failed("pCtrl != nullptr"));
    }
    oParent.Destroy();
}

TEST_F(MsgWndTest, MisuseOfCreationIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 10, 10)));
    {
        CReportCapture oCapture;
        EXPECT_FALSE(oWnd.CreateAt(CRect(0, 0, 10, 10)));
        EXPECT_TRUE(oCapture.Failed("m_hWnd == nullptr"));
    }
    {
        CReportCapture oCapture;
        CPopupWnd::ClassParams oNoName{CS_HREDRAW, &m_oApp.Module(), 0, nullptr, COLOR_WINDOW + 1, nullptr};
        EXPECT_FALSE(oWnd.RegisterClass(oNoName));
        EXPECT_TRUE(oCapture.Failed("rParams.pszClassName != nullptr"));
    }
    {
        CReportCapture oCapture;
        EXPECT_EQ(CMsgWnd::WindowProc(nullptr, WM_USER, 0, 0), 0);
        EXPECT_TRUE(oCapture.Failed("pWnd != nullptr"));
    }
    oWnd.Destroy();
}

TEST_F(MsgWndTest, WindowFontIsWrappedWithoutOwnership)
{
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 10, 10)));
    const QString strFamily = oWnd.Handle()->font().family();
    {
        // The wrapper holds the address of the widget's own font, not of a copy. Its scope ends
        // before the family is compared, so that check runs after the wrapper's destructor.
        const CFont oFont = oWnd.Font();
        EXPECT_FALSE(oFont.Owner());
        EXPECT_EQ(oFont.Handle(), &oWnd.Handle()->font());
    }
    EXPECT_EQ(oWnd.Handle()->font().family(), strFamily) << "the window's font survives its wrapper";
    oWnd.Destroy();
}

// While a gate is set, what only makes, lays out, activates, paints or ends
// a window goes straight through; anything else passes the gate first, and
// is dropped (handled, result 0) when the gate says no.
TEST_F(MsgWndTest, AGateHoldsEveryMessageButThoseThatOnlyShapeOrDrawAWindow)
{
    // Static because the lambda below captures nothing and could not use them otherwise. Every
    // case sets both anew, so no count carries over.
    static int s_nAsked = 0;
    static bool s_bOpen = false;
    CTestWnd oWnd;
    ASSERT_TRUE(oWnd.CreateAt(CRect(0, 0, 60, 40)));
    oWnd.Show(SW_SHOW);
    ProcessEvents();
    CMsgWnd::Gate([] {
        ++s_nAsked;
        return s_bOpen;
    });
    struct Case
    {
        UINT nMsg;
        WPARAM wParam;
        LPARAM lParam;
        std::string strEntry;   // what the handler logs, or empty
        bool bGated;
    };
    // WM_SIZE is the one case that passes without asking. WM_USER + 3 has no handler here that
    // logs, so its entry is empty, and with the gate open only the number of questions is checked.
    const Case aCases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 30), "wnd.resize 0 50x30", false},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6), "wnd.ldown 5,6 L", true},
        {WM_KEYDOWN, VK_RETURN, 0, "wnd.keydown " + std::to_string(VK_RETURN), true},
        {WM_TIMER, 9, 0, "wnd.timer 9", true},
        {WM_USER + 3, 1, 2, "", true},
    };
    for (const bool bOpen : {false, true})
    {
        for (const Case& c : aCases)
        {
            SCOPED_TRACE(std::to_string(c.nMsg) + (bOpen ? " open" : " shut"));
            s_bOpen = bOpen;
            s_nAsked = 0;
            oWnd.m_vLog.clear();
            bool bHandled = false;
            const LRESULT lResult = CMsgWnd::WindowProc(oWnd.Handle(), c.nMsg, c.wParam, c.lParam, &bHandled);
            EXPECT_EQ(s_nAsked, c.bGated ? 1 : 0);
            // With the gate shut, a gated message asks once and ends there: handled, result 0, no
            // entry. With the gate open it also asks once but goes on to its handler.
            const bool bDropped = c.bGated && !bOpen;
            if (bDropped)
            {
                EXPECT_TRUE(bHandled);
                EXPECT_EQ(lResult, 0);
                // The streamed text is evaluated only when the check fails, so front() is not
                // called on an empty log.
                EXPECT_TRUE(oWnd.m_vLog.empty()) << oWnd.m_vLog.front();
            }
            else if (!c.strEntry.empty())
            {
                EXPECT_TRUE(Contains(oWnd.m_vLog, c.strEntry));
            }
        }
    }
    // Painting passes a shut gate.
    s_bOpen = false;
    s_nAsked = 0;
    oWnd.m_vLog.clear();
    oWnd.Handle()->repaint();
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.paint"));
    EXPECT_EQ(s_nAsked, 0);
    // The gate is not bound to a window, so it would go on holding messages in later tests if it
    // stayed set. Since it was set only EXPECT checks have been used, so a failed one does not
    // skip this line.
    CMsgWnd::Gate(nullptr);
    oWnd.m_vLog.clear();
    CMsgWnd::WindowProc(oWnd.Handle(), WM_TIMER, 9, 0);
    EXPECT_TRUE(Contains(oWnd.m_vLog, "wnd.timer 9")) << "no gate, nothing held";
    oWnd.Destroy();
}
