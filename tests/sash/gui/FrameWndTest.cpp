/*
 * Runs a small single-document application with a real frame window and feeds it menu, key, tool
 * bar, drop and close input. The effects are read from the command counter, the hint bar, the open
 * document and the window's geometry. The tests create their own application and open its frame
 * before anything else, because the fixture's helpers reach the frame through TheApp(). Much of
 * the input is handled through posted messages, so events are processed before the result is
 * checked; messages sent directly take effect at once.
 */
#include "SDITestApp.h"
#include "support/EventLoop.h"

#include "sash/gui/PopupMenu.h"
#include "support/FolderNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using namespace sditest;

namespace
{
class FrameWndTest : public testing::Test
{
protected:
    // The application is a local of the test body and is already destroyed here. Draining the
    // queue keeps leftover events from reaching the next test.
    void TearDown() override { ProcessEvents(); }

    static std::string Hint() { return TheApp().m_oFrame.m_oStatusBar.HintBar().Hint().c_str(); }
    // The cast is unchecked and relies on the frame's widget being a QMainWindow. Call it only
    // while the frame is open.
    static QMenuBar* MenuBar() { return static_cast<QMainWindow*>(TheApp().m_oFrame.Handle())->menuBar(); }

    // A key as the window system delivers it, and what it leads to.
    static void PressKey(QWidget* pWidget, Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
    {
        ::PressKey(pWidget, eKey, eModifiers);
        // Handles what the key posted, so a caller can check the counter on its next line.
        ProcessEvents();
    }

    static void WriteDoc(const std::string& strPath)
    {
        // The length is needed because the literal contains zero bytes: without it the string
        // would stop after "TDOC" and the file would have 4 bytes instead of 8.
        std::ofstream(strPath, std::ios::binary) << std::string("TDOC\0\0\0\0", 8);
    }

    CTempDir m_oDir;   // the files of one test
};
}   // namespace

TEST_F(FrameWndTest, BarsRunAlongTheEdgesAndTheViewFillsTheRest)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    CTestFrame& rFrame = oApp.m_oFrame;
    const int nMenu = MenuBar()->height();
    EXPECT_GT(nMenu, 0);
    EXPECT_EQ(MenuBar()->actions().size(), 3);
    EXPECT_EQ(rFrame.Title(), "Pitchlore");

    const CRect rcTool = rFrame.ChildRect(rFrame.m_oToolBar);
    const CRect rcStatus = rFrame.ChildRect(rFrame.m_oStatusBar);
    const int nWidth = rFrame.Handle()->width();
    const int nHeight = rFrame.Handle()->height();
    // The corners are left, top, right, bottom. The menu bar takes the first nMenu pixels, the
    // tool bar the next CToolBar::HEIGHT, the status bar the last strip, and the client rectangle
    // is what remains between the two bars.
    EXPECT_EQ(rcTool, CRect(0, nMenu, nWidth, nMenu + CToolBar::HEIGHT));
    EXPECT_EQ(rcStatus, CRect(0, nHeight - CStatusBar::Height(), nWidth, nHeight));
    EXPECT_EQ(rFrame.ClientRect(), CRect(0, rcTool.bottom, nWidth, rcStatus.top));

    // The view is there once a document is, so it can be dereferenced only after this.
    oApp.m_oCmds.FileNew();
    EXPECT_EQ(rFrame.ChildRect(*oApp.View()), rFrame.ClientRect());
    rFrame.Move(CRect(50, 50, 450, 350));
    // Lets the resize reach the layout before the view and status bar are measured again.
    ProcessEvents();
    EXPECT_EQ(rFrame.ChildRect(*oApp.View()), rFrame.ClientRect());
    EXPECT_EQ(rFrame.ChildRect(rFrame.m_oStatusBar).bottom, rFrame.Handle()->height());

    // A hidden bar gives its strip to the client area: the top moves up to the menu's lower edge,
    // and below, the bottom moves down to the frame's.
    rFrame.m_oToolBar.Show(SW_HIDE);
    EXPECT_EQ(rFrame.ClientRect().top, nMenu);
    rFrame.m_oStatusBar.Show(SW_HIDE);
    EXPECT_EQ(rFrame.ClientRect().bottom, rFrame.Handle()->height());

    // Runs just when the variable is set, and saves pictures without checking anything. The bars
    // were hidden above and have to be shown again first.
    if (const char* pszShot = std::getenv("PITCHLORE_FRAME_SHOT"))
    {
        rFrame.m_oToolBar.Show(SW_SHOW);
        rFrame.m_oStatusBar.Show(SW_SHOW);
        rFrame.Move(CRect(50, 50, 650, 450));
        rFrame.m_oStatusBar.Hint("Create a new file");
        ProcessEvents();
        rFrame.Handle()->grab().save(pszShot);
        QMenu* pFile = rFrame.m_oMenu.Popup(0).Handle();
        // popup returns at once, where exec would block, so the open menu can be grabbed here.
        pFile->popup(rFrame.Handle()->mapToGlobal(QPoint(0, nMenu)));
        ProcessEvents();
        // Adds to the whole name: "a.png" gives "a.png.menu.png".
        pFile->grab().save(QString::fromLocal8Bit(pszShot) + QStringLiteral(".menu.png"));
        pFile->hide();
    }
}

TEST_F(FrameWndTest, MenuHintsFollowTheHighlightedItem)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    CFrameMenu& rMenu = oApp.m_oFrame.m_oMenu;
    QMenu* pFile = rMenu.Popup(0).Handle();
    QMenu* pView = rMenu.Popup(1).Handle();
    QMenu* pEmpty = rMenu.Popup(2).Handle();

    // hover() highlights the item as the mouse would, without opening the menu or running the
    // command.
    pFile->actions().at(0)->hover();
    EXPECT_EQ(Hint(), "Create a new file");
    pFile->actions().at(5)->hover();   // the separator
    EXPECT_EQ(Hint(), "");
    pView->actions().at(0)->hover();
    EXPECT_EQ(Hint(), "Count a command");

    // A pop-up shows the hint of its first command rounded down to ten:
    // the View menu starts with 203 and shows string 200.
    emit MenuBar()->hovered(pView->menuAction());
    EXPECT_EQ(Hint(), "View options");
    emit MenuBar()->hovered(pFile->menuAction());
    EXPECT_EQ(Hint(), "File options");
    emit MenuBar()->hovered(pEmpty->menuAction());   // no command first: no hint
    EXPECT_EQ(Hint(), "");

    // Closing the menu clears the hint.
    pFile->popup(QPoint(60, 60));
    // The menu has to be really open, or hiding it below would close nothing and leave the hint
    // untested.
    ProcessEvents();
    pFile->actions().at(4)->hover();
    EXPECT_EQ(Hint(), "Close the current file");
    pFile->hide();
    ProcessEvents();
    EXPECT_EQ(Hint(), "");

    CWnd& rFrame = oApp.m_oFrame;
    // No Qt menu stands for the system menu, so its message is sent by hand: the item goes in the
    // low word, the flags in the high word. The second message reports the menu closed and must
    // clear the text.
    rFrame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_SYSMENU | MF_HILITE), 0);
    EXPECT_EQ(Hint(), "System Menu");
    rFrame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0);
    EXPECT_EQ(Hint(), "");
}

TEST_F(FrameWndTest, AcceleratorKeyRunsItsCommandOnce)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    // The keys are pressed from within a running event loop. Modifiers have to match exactly:
    // Ctrl+Shift+B and Insert each count once, while Ctrl+B and plain B leave the counter at 2.
    InLoop([&oApp] {
        QWidget* pFrame = oApp.m_oFrame.Handle();
        pFrame->activateWindow();
        PressKey(pFrame, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
        PressKey(oApp.m_oFrame.m_oToolBar.Handle(), Qt::Key_Insert);   // wherever the focus is
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 2);
        PressKey(pFrame, Qt::Key_B, Qt::ControlModifier);   // not in the table
        PressKey(pFrame, Qt::Key_B);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 2);
        // A second command, to show that the table leads keys to different commands: this one
        // makes a document.
        PressKey(pFrame, Qt::Key_N, Qt::ControlModifier);
        EXPECT_NE(oApp.Doc(), nullptr);
    });
}

TEST_F(FrameWndTest, KeyOfAGrayedCommandIsTakenAndRunsNothing)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    CFrameMenu& rMenu = oApp.m_oFrame.m_oMenu;
    InLoop([&] {
        QWidget* pFrame = oApp.m_oFrame.Handle();
        // An accelerator obeys the state of its menu item. First the item itself is disabled, then
        // the item is enabled but its pop-up is not; either one stops the key. The last press,
        // with both enabled, proves the key does work, so the zeros before it mean something.
        rMenu.EnableItem(CMD_COUNT, false);
        PressKey(pFrame, Qt::Key_Insert);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 0);
        rMenu.EnableItem(CMD_COUNT, true);
        rMenu.EnablePopup(1, false);   // the pop-up holding it
        EXPECT_FALSE(rMenu.IsPopupEnabled(1));
        PressKey(pFrame, Qt::Key_Insert);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 0);
        rMenu.EnablePopup(1, true);
        PressKey(pFrame, Qt::Key_Insert);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
    });
}

// An open menu has the keyboard, as its own loop would: a key of the
// accelerator table runs nothing while a pop-up of the menu bar or a tracked
// pop-up is open, Return runs the highlighted item once, and the key is the
// table's again once the menu has closed.
TEST_F(FrameWndTest, AnOpenMenuKeepsItsKeysFromTheAccelerators)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    InLoop([&oApp] {
        QWidget* pFrame = oApp.m_oFrame.Handle();
        pFrame->activateWindow();
        ProcessEvents();
        QTest::keyClick(pFrame, Qt::Key_V, Qt::AltModifier);   // the View menu by its mnemonic
        ProcessEvents();
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(pMenu, oApp.m_oFrame.m_oMenu.Popup(1).Handle());
        // Whether opening by mnemonic highlights the first item is left open. Down is pressed just
        // when nothing is highlighted, as otherwise it could move away from Count.
        if (pMenu->activeAction() == nullptr)
            PressKey(pMenu, Qt::Key_Down);
        ASSERT_NE(pMenu->activeAction(), nullptr);
        EXPECT_EQ(pMenu->activeAction()->text(), "&Count\tCtrl+Shift+B");
        // Both keys of the command are tried, since the item's text shows just one of them.
        PressKey(pMenu, Qt::Key_Insert);   // Count's own key
        PressKey(pMenu, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 0);
        EXPECT_EQ(QApplication::activePopupWidget(), pMenu);
        // Return belongs to the menu: it runs the highlighted item, closes the menu and brings the
        // counter to 1. Insert then counts again, to 2.
        PressKey(pMenu, Qt::Key_Return);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        PressKey(pFrame, Qt::Key_Insert);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 2);

        CPopupMenu oPopup;
        oPopup.LoadRsc(MENU_ID);   // the File pop-up
        // TrackMenu blocks until its pop-up closes, so the keys have to be scheduled before it is
        // called.
        QTimer::singleShot(0, [] {
            QWidget* pTracked = QApplication::activePopupWidget();
            ASSERT_NE(pTracked, nullptr);
            PressKey(pTracked, Qt::Key_Insert);
            PressKey(pTracked, Qt::Key_Escape);
        });
        // Escape chooses nothing, so the result is 0, and the Insert pressed before it must not
        // have counted either.
        EXPECT_EQ(oPopup.TrackMenu(CWnd(pFrame), CPoint(60, 60)), 0);
        EXPECT_EQ(oApp.m_oCmds.m_nCount, 2);
        while (QWidget* pOpen = QApplication::activePopupWidget())
            pOpen->close();   // so that a failure ends
    });
}

TEST_F(FrameWndTest, MenuItemArrivesAsOneCommand)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    oApp.m_oFrame.m_oMenu.Popup(1).Handle()->actions().at(0)->trigger();
    ProcessEvents();
    // Exactly 1: a menu choice that reached the controller by two routes would give 2.
    EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
}

TEST_F(FrameWndTest, ToolBarButtonArrivesAsItsCommand)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    // The button posts its command to the tool bar, whose window passes it
    // on to the controller as every window does.
    oApp.m_oFrame.m_oToolBar.SendMessage(WM_COMMAND, MAKEWPARAM(CMD_COUNT, 0), 0);
    // SendMessage returns after the command has run, so no events need processing here. The real
    // click below does need it, because the button posts its command.
    EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
    QTest::mouseClick(oApp.m_oFrame.m_btnNew.Handle(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_NE(oApp.Doc(), nullptr);
}

TEST_F(FrameWndTest, ReloadedMenuIsShownAndRoutedAfterTheNextUpdate)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    // Loading replaces the menu's contents, while the window takes over the new actions at
    // UpdateUI. The pop-up is fetched again afterwards instead of being kept from before the
    // reload.
    oApp.m_oFrame.m_oMenu.LoadRsc(MENU_ID);
    ProcessEvents();
    oApp.m_oCmds.UpdateUI();
    EXPECT_EQ(MenuBar()->actions(), oApp.m_oFrame.m_oMenu.Handle()->actions());
    oApp.m_oFrame.m_oMenu.Popup(1).Handle()->actions().at(0)->trigger();
    ProcessEvents();
    EXPECT_EQ(oApp.m_oCmds.m_nCount, 1);
}

TEST_F(FrameWndTest, ThreeDroppedFilesOpenOnlyTheFirst)
{
    std::vector<std::string> vPaths = {m_oDir.File("one.tst"), m_oDir.File("two.tst"), m_oDir.File("three.tst")};
    QList<QUrl> lstUrls;
    for (const std::string& strPath : vPaths)
    {
        // All three are real documents, so a second or third file would open if it were tried.
        WriteDoc(strPath);
        lstUrls << QUrl::fromLocalFile(QString::fromStdString(strPath));
    }
    CTestSDIApp oApp;
    oApp.OpenFrame();
    QMimeData oData;
    oData.setUrls(lstUrls);
    // The enter event comes before the drop, as in a real drag, and has to be accepted for the
    // files to be welcome.
    QDragEnterEvent oEnter(QPoint(100, 100), Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(oApp.m_oFrame.Handle(), &oEnter);
    EXPECT_TRUE(oEnter.isAccepted());
    QDropEvent oDrop(QPointF(100, 100), Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(oApp.m_oFrame.Handle(), &oDrop);

    ASSERT_NE(oApp.Doc(), nullptr);
    EXPECT_STREQ(oApp.Doc()->Path(), vPaths[0].c_str());
    // The document alone would not show that another file had been opened and then replaced; a
    // recent list with one entry does.
    EXPECT_EQ(oApp.m_oCmds.MRUList().Count(), 1);
    EXPECT_TRUE(oDrop.isAccepted());
}

TEST_F(FrameWndTest, AFileDroppedFromAFolderOfAnyNameOpens)
{
    for (const FolderName& rFolder : FOLDER_NAMES)
    {
        SCOPED_TRACE(rFolder.pszTest);
        const std::string strFolder = m_oDir.File(rFolder.pszName);
        ASSERT_EQ(mkdir(strFolder.c_str(), 0755), 0);
        const std::string strPath = strFolder + "/" + rFolder.pszName + ".tst";
        WriteDoc(strPath);
        // A new application for each folder, so the document found below can only come from this
        // drop.
        CTestSDIApp oApp;
        oApp.OpenFrame();
        QMimeData oData;
        // The bytes are decoded by Qt's file name rules to make the URL; the document and the
        // recent list must give back the same bytes.
        oData.setUrls({QUrl::fromLocalFile(QFile::decodeName(strPath.c_str()))});
        QDragEnterEvent oEnter(QPoint(100, 100), Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(oApp.m_oFrame.Handle(), &oEnter);
        QDropEvent oDrop(QPointF(100, 100), Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(oApp.m_oFrame.Handle(), &oDrop);
        ASSERT_NE(oApp.Doc(), nullptr);
        EXPECT_STREQ(oApp.Doc()->Path(), strPath.c_str());
        EXPECT_STREQ(oApp.m_oCmds.MRUList().Path(0), strPath.c_str());
        // Handles pending events while this pass's application still exists. TearDown runs just
        // once, after the whole loop.
        ProcessEvents();
    }
}

TEST_F(FrameWndTest, CloseAskedYesDestroysTheWindowAndEndsTheLoop)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    oApp.m_oCmds.FileNew();
    // The edit gives the close something to ask about.
    oApp.TestDoc()->Edit("x");
    // Queued before WM_CLOSE, since the question comes up while that message is being handled.
    // IDNO turns down the offer and the close still goes on, so window and document are gone as
    // soon as SendMessage returns.
    CUiScript::QueueMsgAnswer(IDNO);
    oApp.m_oFrame.SendMessage(WM_CLOSE);
    EXPECT_FALSE(oApp.m_oFrame.Exists());
    EXPECT_EQ(oApp.Doc(), nullptr);
    EXPECT_TRUE(oApp.MsgThread().QuitPosted());
    // The menu object keeps its menu after the window let go of it.
    EXPECT_TRUE(oApp.m_oFrame.m_oMenu.Exists());
}
