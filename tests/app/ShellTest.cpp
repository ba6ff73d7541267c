// The program end to end: start-up and shut-down with the settings file,
// the main window, the view switching and the command set, driven through
// commands, keys and the icon bar.
#include "DemoClubFile.h"
#include "RunningApp.h"
#include "support/EventLoop.h"

#include "app/AppRsc.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "sash/core/File.h"
#include "sash/core/IniFile.h"
#include "sash/gui/Colour.h"
#include "sash/gui/Font.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/QtText.h"
#include "tools/Cli.h"
#include "tools/DemoClub.h"

#include "club/ClubTestData.h"
#include "support/ChildEntry.h"
#include "support/ChildProcess.h"
#include "support/ClipboardInstalled.h"
#include "support/Version1Clubs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace
{
class ShellTest : public testing::Test
{
protected:
    // Gives the path without making the file. A test that writes nothing here before Start()
    // therefore sees a first start, and one that reads here after Stop() sees what the program
    // stored.
    std::string Settings() const { return m_oDir.File("Pitchlore.ini"); }

    // Writes the string by its length, so zero bytes inside it reach the file. The stream is a
    // temporary that closes at the end of the statement, so the bytes can be read by another
    // opener as soon as the call returns. An existing file of that name is replaced.
    static void WriteBytes(const std::string& strPath, const std::string& strBytes)
    {
        std::ofstream(strPath, std::ios::binary) << strBytes;
    }

    // Asks by position in the menu bar, the MENU_POS_ values, where the items inside a pop-up are
    // asked for by their command ID.
    static bool IsPopupEnabled(CMenu& rMenu, int iPos) { return rMenu.IsPopupEnabled(iPos); }

    // The icon bar's list widget of a program started with a new club.
    static QListWidget* BarList(CRunningApp& rRun)
    {
        return qobject_cast<QListWidget*>(rRun.Split().ViewBar().Handle());
    }

    // The first and last rows of rcArea in which some pixel is not the
    // background colour, or -1 and -1.
    static std::pair<int, int> InkRows(const QImage& rImage, const QRect& rcArea, const QColor& clrBack)
    {
        std::pair<int, int> oRows{-1, -1};
        for (int y = rcArea.top(); y <= rcArea.bottom() && y < rImage.height(); ++y)
            for (int x = rcArea.left(); x <= rcArea.right() && x < rImage.width(); ++x)
                if (rImage.pixelColor(x, y) != clrBack)
                {
                    oRows = {oRows.first < 0 ? y : oRows.first, y};
                    break;
                }
        return oRows;
    }
    // The height of the ink of a name drawn alone in the font, white on the shadow colour.
    static int NameInkHeight(const char* pszName, const QFont& rFont)
    {
        const QColor clrShadow = CColour::ToQColor(CColour::Sys(COLOR_BTNSHADOW));
        QImage oImage(400, 100, QImage::Format_RGB32);
        oImage.fill(clrShadow);
        {
            QPainter oPainter(&oImage);
            oPainter.setFont(rFont);
            oPainter.setPen(CColour::ToQColor(CColour::Sys(COLOR_HIGHLIGHTTEXT)));
            oPainter.drawText(QPoint(10, 60), QString::fromLatin1(pszName));
        }
        const std::pair<int, int> oInk = InkRows(oImage, oImage.rect(), clrShadow);
        return oInk.first < 0 ? 0 : oInk.second - oInk.first + 1;
    }

    CTempDir m_oDir;   // the settings and club files of one test
};

TEST_F(ShellTest, FirstStartOpensAtTheCreatedPlaceAndExitWritesTheSettings)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    {
        // The inner block ends the program object before the settings are read below, so the
        // checks see the file as a finished run leaves it.
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        EXPECT_EQ(oRun.Wnd().Placement(), CAppWnd::DefaultRect());
        EXPECT_EQ(oRun.Title(), "Pitchlore");
        EXPECT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
        oRun.Stop();
        EXPECT_FALSE(oRun.Wnd().Exists());
    }
    const CIniFile oIni(Settings().c_str());
    const CRect rc = CAppWnd::DefaultRect();
    // The default of -1 is what a missing key would give. That matters most for the two TeamDlg
    // values below: they are expected to be 0, and a default of 0 could not tell a written zero
    // from a key that was never stored.
    EXPECT_EQ(oIni.ReadInt("Main", "Left", -1), rc.left);
    EXPECT_EQ(oIni.ReadInt("Main", "Top", -1), rc.top);
    EXPECT_EQ(oIni.ReadInt("Main", "Right", -1), rc.right);
    EXPECT_EQ(oIni.ReadInt("Main", "Bottom", -1), rc.bottom);
    EXPECT_EQ(oIni.ReadInt("TeamDlg", "Width", -1), 0);
    EXPECT_EQ(oIni.ReadInt("TeamDlg", "Height", -1), 0);
    EXPECT_STREQ(oIni.ReadString("MRU", "1", ""), strClub.c_str());
}

TEST_F(ShellTest, StoredRectangleIsTakenOnlyByANormalStart)
{
    const CRect rcStored(60, 50, 60 + 700, 50 + 500);   // on the test's 800-pixel screen
    QtApp();   // the screen the default rectangle is fitted to
    const struct
    {
        const char* pszName;
        int iCmdShow;
        CRect rcStored;
        bool bNormal;   // a normal start: the window opens exactly at rcExpected
        CRect rcExpected;
    } aCases[] = {
        {"normal start, rectangle stored", SW_SHOWNORMAL, rcStored, true, rcStored},
        {"normal start, nothing stored", SW_SHOWNORMAL, CRect(), true, CAppWnd::DefaultRect()},
        {"normal start, empty rectangle", SW_SHOWNORMAL, CRect(300, 300, 300, 600), true, CAppWnd::DefaultRect()},
        // Stored on a screen twice as large: as large as this screen, on it.
        {"normal start, rectangle larger than the screen", SW_SHOWNORMAL,
         CRect(160, 120, 160 + 2 * CWnd::ScreenArea(nullptr).Width(), 120 + 2 * CWnd::ScreenArea(nullptr).Height()),
         true, CWnd::ScreenArea(nullptr)},
        {"plain show", SW_SHOW, rcStored, false, CRect()},
        {"maximised start", SW_SHOWMAXIMIZED, rcStored, false, CRect()},
        {"minimised start", SW_SHOWMINIMIZED, rcStored, false, CRect()},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        std::filesystem::remove(Settings());
        CIniFile oIni(Settings().c_str());
        oIni.WriteInt("Main", "Left", c.rcStored.left);
        oIni.WriteInt("Main", "Top", c.rcStored.top);
        oIni.WriteInt("Main", "Right", c.rcStored.right);
        oIni.WriteInt("Main", "Bottom", c.rcStored.bottom);
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(c.iCmdShow));
        EXPECT_EQ(oRun.App().MainWndRect(), c.rcStored);
        const CRect rcNormal = oRun.Wnd().Placement();
        if (c.bNormal)
        {
            EXPECT_EQ(rcNormal, c.rcExpected);
        }
        else
        {
            EXPECT_NE(rcNormal, c.rcStored);
        }
        oRun.Stop();
        // What the next start finds is the normal position, whatever the show.
        EXPECT_EQ(oIni.ReadInt("Main", "Left", -1), rcNormal.left);
        EXPECT_EQ(oIni.ReadInt("Main", "Top", -1), rcNormal.top);
        EXPECT_EQ(oIni.ReadInt("Main", "Right", -1), rcNormal.right);
        EXPECT_EQ(oIni.ReadInt("Main", "Bottom", -1), rcNormal.bottom);
    }
}

TEST_F(ShellTest, ClosingWhileMaximisedStoresTheRestoredRectangle)
{
    const CRect rcNormal(100, 80, 100 + 640, 80 + 480);
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        // The order gives the window a known normal rectangle first and maximises it afterwards.
        // The events are then processed so that the maximised state has taken effect before the
        // window is closed; otherwise the test could pass without ever closing a maximised window.
        oRun.Wnd().Move(rcNormal);
        oRun.Wnd().Show(SW_SHOWMAXIMIZED);
        ProcessEvents();
        oRun.Stop();
        // The application object outlives its window, so the rectangle kept at closing can still
        // be asked for. With an origin of 100, 80 and a size of 640 by 480 the right edge is 740
        // and the bottom edge 560, which are the values looked for in the file below.
        EXPECT_EQ(oRun.App().MainWndRect(), rcNormal);
    }
    const CIniFile oIni(Settings().c_str());
    EXPECT_EQ(oIni.ReadInt("Main", "Right", -1), rcNormal.right);
    EXPECT_EQ(oIni.ReadInt("Main", "Bottom", -1), rcNormal.bottom);
}

TEST_F(ShellTest, TeamDialogSizeComesBackFromTheSettings)
{
    CIniFile oIni(Settings().c_str());
    // Stored before Start(), because the sizes are expected to be there as soon as the program is
    // up. The later 600 by 450 differs from 512 by 384 in both numbers, so a stop that merely kept
    // the old values would be noticed.
    oIni.WriteInt("TeamDlg", "Width", 512);
    oIni.WriteInt("TeamDlg", "Height", 384);
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        EXPECT_EQ(oRun.App().TeamDlgWidth(), 512);
        EXPECT_EQ(oRun.App().TeamDlgHeight(), 384);
        oRun.App().TeamDlgSize(600, 450);
        oRun.Stop();
    }
    EXPECT_EQ(oIni.ReadInt("TeamDlg", "Width", -1), 600);
    EXPECT_EQ(oIni.ReadInt("TeamDlg", "Height", -1), 450);
}

// A recent file is reopened by its whole path, however long.
TEST_F(ShellTest, LongRecentFilePathIsReadBackWhole)
{
    const std::string strDir = m_oDir.File(std::string(120, 'd'));
    std::filesystem::create_directory(strDir);
    const std::string strClub = strDir + "/" + std::string(40, 'c') + ".tbk";
    ASSERT_GT(strClub.size(), 127u);
    WriteDemoClub(strClub);
    CIniFile(Settings().c_str()).WriteString("MRU", "1", strClub.c_str());

    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    EXPECT_EQ(std::string(oRun.Menu().Popup(MENU_POS_FILE).ItemText(FIRST_RECENT)), "&1 " + strClub);
    oRun.Run(ID_FILE_MRU_FIRST);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
}

TEST_F(ShellTest, CommandLinePathIsOpenedWithoutItsQuotes)
{
    // The space in the name is what gives the second case its meaning: a command line without
    // quotes must be taken as one path and not cut after "my".
    const std::string strClub = m_oDir.File("my club.tbk");
    WriteDemoClub(strClub);
    const struct
    {
        const char* pszName;
        std::string strCmdLine;
    } aCases[] = {
        {"quoted", "\"" + strClub + "\""},
        {"spaces without quotes", strClub},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Each pass starts a new program on the same settings file, and the previous one is
        // destroyed at the end of its pass. The second pass may therefore find this club among its
        // recent files, which does not affect the checks.
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, c.strCmdLine.c_str()));
        ASSERT_NE(oRun.Doc(), nullptr);
        EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
        EXPECT_EQ(oRun.Title(), "Pitchlore - [" + strClub + "]");
        EXPECT_EQ(oRun.Split().CurrentView(), MEMBERS_VIEW);
    }
}

TEST_F(ShellTest, CommandLineFileThatCannotBeOpenedLeavesTheProgramRunning)
{
    CRunningApp oRun(Settings());
    const std::string strMissing = m_oDir.File("missing.tbk");
    // The answer has to be queued before Start(), because the message about the file comes up
    // while Start() is still running. Start() is nevertheless expected to succeed: a bad path
    // costs the document, not the program.
    CUiScript::QueueMsgAnswer(IDOK);
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, strMissing.c_str()));
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Wnd().Exists());
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    // Looks for the path anywhere in the text, so the wording around it is left open here.
    EXPECT_NE(CRunningApp::LastMessage().find(strMissing), std::string::npos);
}

TEST_F(ShellTest, MainWindowHasItsMenuToolBarAndStatusBar)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CFrameMenu& rMenu = oRun.Menu();
    const char* apszMenus[] = {"&File", "&Edit", "&View", "&Club", "&Members", "Re&ports", "&Debug", "&Help"};
    ASSERT_EQ(rMenu.ItemCount(), 8);
    for (int n = 0; n < 8; ++n)
        EXPECT_STREQ(rMenu.ItemText(n), apszMenus[n]);
    // The placeholder until the first club is opened.
    CPopupMenu oData = rMenu.Popup(MENU_POS_DATA);
    ASSERT_EQ(oData.ItemCount(), 1);
    EXPECT_STREQ(oData.ItemText(0), "(none)");
    EXPECT_FALSE(oData.IsItemEnabled(ID_VIEWCMD_ADD));

    CAppToolBar& rBar = oRun.Wnd().AppToolBar();
    EXPECT_TRUE(rBar.Exists());
    EXPECT_EQ(oRun.Wnd().ChildRect(rBar).Height(), CToolBar::HEIGHT);
    EXPECT_TRUE(oRun.Wnd().AppStatusBar().Exists());
    EXPECT_EQ(CWnd::CtrlID(rBar.Handle()), IDC_TOOLBAR);
    EXPECT_EQ(CWnd::CtrlID(oRun.Wnd().AppStatusBar().Handle()), IDC_STATUSBAR);
}

// With no club only New, Open, the recent files, Exit and About act.
TEST_F(ShellTest, WithoutAClubOnlyTheFileCommandsAndHelpAreEnabled)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CFrameMenu& rMenu = oRun.Menu();
    for (int iCmdID : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_EXIT, ID_HELP_ABOUT})
        EXPECT_TRUE(rMenu.IsItemEnabled(iCmdID)) << iCmdID;
    for (int iCmdID : {ID_FILE_SAVE, ID_FILE_SAVEAS, ID_FILE_CLOSE})
        EXPECT_FALSE(rMenu.IsItemEnabled(iCmdID)) << iCmdID;
    EXPECT_TRUE(IsPopupEnabled(rMenu, MENU_POS_FILE));
    EXPECT_TRUE(IsPopupEnabled(rMenu, MENU_POS_HELP));
    for (int iPos : {MENU_POS_EDIT, MENU_POS_VIEW, MENU_POS_CLUB, MENU_POS_DATA, MENU_POS_REPORTS, MENU_POS_DEBUG})
        EXPECT_FALSE(IsPopupEnabled(rMenu, iPos)) << iPos;

    CAppToolBar& rBar = oRun.Wnd().AppToolBar();
    for (int iCmdID : {ID_FILE_NEW, ID_FILE_OPEN, ID_HELP_ABOUT})
        EXPECT_TRUE(rBar.IsCmdEnabled(iCmdID)) << iCmdID;
    for (int iCmdID : {ID_FILE_SAVE, ID_VIEWCMD_ADD, ID_VIEWCMD_EDIT, ID_VIEWCMD_DELETE, ID_VIEWCMD_PRINT,
                       ID_VIEWCMD_IMPORT, ID_VIEWCMD_EXPORT})
        EXPECT_FALSE(rBar.IsCmdEnabled(iCmdID)) << iCmdID;

    // Commands that need a club do nothing without one, by key as well.
    for (int iCmdID : {ID_FILE_SAVE, ID_FILE_SAVEAS, ID_FILE_CLOSE, ID_VIEW_BALSHEET, ID_CLUB_DETAILS, ID_VIEWCMD_ADD,
                       ID_REPORT_MEMBERS, ID_DEBUG_DUMP_CLIP, ID_DEBUG_DUMP_FILE})
    {
        oRun.Run(iCmdID);
        EXPECT_EQ(oRun.Doc(), nullptr) << iCmdID;
    }
    EXPECT_TRUE(CUiScript::Messages().empty());
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
}

TEST_F(ShellTest, CtrlNMakesANewClubShowingTheMembersView)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CRunningApp::CancelClubDetails();
    CRunningApp::AnswerFile(m_oDir.File("never.tbk"));
    InLoop([&oRun] {
        QWidget* pFrame = oRun.Wnd().Handle();
        pFrame->activateWindow();
        PressKey(pFrame, Qt::Key_N, Qt::ControlModifier);
        ProcessEvents();
        // Save is greyed for a club with no changes: Ctrl+S asks for no name.
        PressKey(pFrame, Qt::Key_S, Qt::ControlModifier);
    });
    EXPECT_EQ(CDialogScript::Pending(), 0);
    EXPECT_EQ(CFileDialog::PendingAnswers(), 1);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Doc()->IsUntitled());
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_EQ(oRun.Title(), "Pitchlore - [Untitled]");
    EXPECT_EQ(oRun.Split().CurrentView(), MEMBERS_VIEW);
    EXPECT_TRUE(oRun.Split().View(MEMBERS_VIEW).IsVisible());
    EXPECT_FALSE(oRun.Split().View(FIXTURES_VIEW).IsVisible());
    EXPECT_EQ(oRun.Split().ViewBar().CurSel(), MEMBERS_VIEW);
    EXPECT_TRUE(oRun.Menu().IsItemChecked(ID_VIEW_MEMBERS));
    EXPECT_EQ(oRun.DataMenuName(), "&Members");
    EXPECT_STREQ(oRun.Menu().Popup(MENU_POS_DATA).ItemText(0), "&Add...\tIns");
    for (int iPos : {MENU_POS_EDIT, MENU_POS_VIEW, MENU_POS_CLUB, MENU_POS_DATA, MENU_POS_REPORTS, MENU_POS_DEBUG})
        EXPECT_TRUE(IsPopupEnabled(oRun.Menu(), iPos)) << iPos;
    EXPECT_FALSE(oRun.Menu().IsItemEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_SAVEAS));
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_CLOSE));
}

TEST_F(ShellTest, IconBarChoosesTheViewAndItsMenu)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    ASSERT_NE(oRun.Doc(), nullptr);

    auto* pList = qobject_cast<QListWidget*>(oRun.Split().ViewBar().Handle());
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->count(), NUM_DATAVIEWS);
    EXPECT_EQ(pList->item(BALSHEET_VIEW)->text(), "Balance Sheet");
    const QRect rcItem = pList->visualItemRect(pList->item(BALSHEET_VIEW));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rcItem.center());
    ProcessEvents();

    EXPECT_EQ(oRun.Split().CurrentView(), BALSHEET_VIEW);
    EXPECT_TRUE(oRun.Menu().IsItemChecked(ID_VIEW_BALSHEET));
    EXPECT_FALSE(oRun.Menu().IsItemChecked(ID_VIEW_MEMBERS));
    EXPECT_TRUE(oRun.Split().View(BALSHEET_VIEW).IsVisible());
    EXPECT_FALSE(oRun.Split().View(MEMBERS_VIEW).IsVisible());
    EXPECT_EQ(oRun.DataMenuName(), "&Balance Sheet");
    CPopupMenu oPopup = oRun.Menu().Popup(MENU_POS_DATA);
    EXPECT_STREQ(oPopup.ItemText(oPopup.ItemCount() - 4), "E&xpense Types...");
    EXPECT_STREQ(oPopup.ItemText(oPopup.ItemCount() - 1), "Export as Sp&readsheet...");

    // The visible view chosen again changes nothing, not even the menu.
    QMenu* pShown = oRun.Menu().Popup(MENU_POS_DATA).Handle();
    oRun.Run(ID_VIEW_BALSHEET);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rcItem.center());
    ProcessEvents();
    EXPECT_EQ(oRun.Menu().Popup(MENU_POS_DATA).Handle(), pShown);
    EXPECT_EQ(oRun.Split().CurrentView(), BALSHEET_VIEW);
}

// The icon bar's items: the icon, the name below it, the selected one on
// the face colour and the others, and the space below them, on the shadow.
TEST_F(ShellTest, IconBarDrawsItsItemsInTheirColours)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    CViewBar& rBar = oRun.Split().ViewBar();
    QListWidget* pList = BarList(oRun);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(oRun.Wnd().ChildRect(rBar).Width(), CViewSplitWnd::VIEWBAR_WIDTH - 2);

    const QImage oShot = pList->viewport()->grab().toImage();
    const QColor clrFace = CColour::ToQColor(CColour::Sys(COLOR_BTNFACE));
    const QColor clrShadow = CColour::ToQColor(CColour::Sys(COLOR_BTNSHADOW));
    ASSERT_NE(clrFace, clrShadow);
    // The items stand one under the other, all as tall, each with its name
    // whole under its icon: the name's ink as tall as the name drawn on its
    // own in the bar's font, and a clear row below it before the next item.
    const QFont& rFont = *CApp::This().DefaultFont().Handle();
    for (int n = 0; n < NUM_DATAVIEWS; ++n)
    {
        SCOPED_TRACE(CViewBar::ViewName(n));
        EXPECT_STREQ(rBar.ItemText(n), CViewBar::ViewName(n));
        const QRect rcItem = pList->visualItemRect(pList->item(n));
        EXPECT_EQ(rcItem.height(), rBar.ItemHeight());
        if (n + 1 < NUM_DATAVIEWS)
        {
            EXPECT_EQ(pList->visualItemRect(pList->item(n + 1)).top(), rcItem.bottom() + 1);
        }
        if (n == MEMBERS_VIEW)
            continue;   // the selected item's edge is drawn over its bottom rows
        const QRect rcName(rcItem.left(), rcItem.top() + CViewBar::ICON_TOP + CViewBar::ICON_SIZE, rcItem.width(),
                           rcItem.bottom() - (rcItem.top() + CViewBar::ICON_TOP + CViewBar::ICON_SIZE) + 1);
        const std::pair<int, int> oInk = InkRows(oShot, rcName, clrShadow);
        ASSERT_GE(oInk.first, 0) << "no name under the icon";
        EXPECT_EQ(oInk.second - oInk.first + 1, NameInkHeight(CViewBar::ViewName(n), rFont));
        EXPECT_LT(oInk.second, rcItem.bottom()) << "the name touches the next item";
    }

    const QRect rcSelected = pList->visualItemRect(pList->item(MEMBERS_VIEW));
    const QRect rcOther = pList->visualItemRect(pList->item(FIXTURES_VIEW));
    const int yIcon = CViewBar::ICON_TOP + CViewBar::ICON_SIZE / 2;
    EXPECT_EQ(oShot.pixelColor(rcSelected.left() + 6, rcSelected.top() + yIcon), clrFace);
    EXPECT_EQ(oShot.pixelColor(rcOther.left() + 6, rcOther.top() + yIcon), clrShadow);
    const QRect rcLast = pList->visualItemRect(pList->item(NUM_DATAVIEWS - 1));
    ASSERT_LT(rcLast.bottom() + 10, oShot.height());
    EXPECT_EQ(oShot.pixelColor(10, rcLast.bottom() + 10), clrShadow);
    // The icon is drawn in the middle, without its key colour.
    const QColor clrCentre = oShot.pixelColor(rcOther.center().x(), rcOther.top() + yIcon);
    EXPECT_NE(clrCentre, clrShadow);
    EXPECT_NE(clrCentre, QColor(255, 0, 255));
}

// At a larger font the icon bar widens with its names: each is whole inside
// the bar, also when the window is too low for every item and the bar
// scrolls.
TEST_F(ShellTest, IconBarNamesStayWholeAtALargerFont)
{
    QtApp();
    const QFont oOldFont = QApplication::font();
    QFont oLarge = oOldFont;
    oLarge.setPointSizeF(oOldFont.pointSizeF() * 1.6);
    QApplication::setFont(oLarge);
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        oRun.NewClub();
        QListWidget* pList = BarList(oRun);
        ASSERT_NE(pList, nullptr);
        const QFontMetrics oMetrics(*CApp::This().DefaultFont().Handle());
        for (const CRect& rcWindow : {CRect(0, 0, 900, 760), CRect(0, 0, 900, 360)})
        {
            SCOPED_TRACE(rcWindow.Height());
            oRun.Wnd().Move(rcWindow, true);
            ProcessEvents();
            for (int n = 0; n < NUM_DATAVIEWS; ++n)
                EXPECT_GE(pList->viewport()->width(), oMetrics.horizontalAdvance(CViewBar::ViewName(n)) + 2)
                    << CViewBar::ViewName(n);
        }
        EXPECT_TRUE(pList->verticalScrollBar()->isVisible()) << "the low window scrolls the bar";
        oRun.Stop();
    }
    QApplication::setFont(oOldFont);
}

// Every View command and key shows its view, with its check mark, its
// icon selected and its pop-up in the menu bar.
TEST_F(ShellTest, ViewCommandsAndKeysShowEachView)
{
    const struct
    {
        int nView;
        Qt::Key eKey;
        const char* pszMenu;
        const char* pszLastItem;
    } aCases[] = {
        {FIXTURES_VIEW, Qt::Key_F, "Fi&xtures", "Open Team S&heet..."},
        {BALSHEET_VIEW, Qt::Key_B, "&Balance Sheet", "Export as Sp&readsheet..."},
        {ACCOUNTS_VIEW, Qt::Key_A, "&Accounts", "Export as Sp&readsheet..."},
        {TEAMSELS_VIEW, Qt::Key_T, "&Team Sheets", "Export as Sp&readsheet..."},
        {OPPONENTS_VIEW, Qt::Key_O, "&Opponents", "Export as Sp&readsheet..."},
        {REFEREES_VIEW, Qt::Key_R, "&Referees", "Export as Sp&readsheet..."},
        {MEMBERS_VIEW, Qt::Key_M, "&Members", "Stateme&nt..."},
    };
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    // One run of the loop: the quit that ends it stays posted.
    InLoop([&oRun, &aCases] {
        QWidget* pFrame = oRun.Wnd().Handle();
        pFrame->activateWindow();
        for (const auto& c : aCases)
        {
            SCOPED_TRACE(c.pszMenu);
            PressKey(pFrame, c.eKey, Qt::ControlModifier | Qt::ShiftModifier);
            ProcessEvents();
            EXPECT_EQ(oRun.Split().CurrentView(), c.nView);
            EXPECT_EQ(oRun.Split().ViewBar().CurSel(), c.nView);
            for (int n = 0; n < NUM_DATAVIEWS; ++n)
            {
                EXPECT_EQ(oRun.Menu().IsItemChecked(ID_VIEW_FIRST + n), n == c.nView) << n;
                EXPECT_EQ(oRun.Split().View(n).IsVisible(), n == c.nView) << n;
            }
            EXPECT_EQ(oRun.DataMenuName(), c.pszMenu);
            CPopupMenu oPopup = oRun.Menu().Popup(MENU_POS_DATA);
            EXPECT_STREQ(oPopup.ItemText(oPopup.ItemCount() - 1), c.pszLastItem);
            // Every list goes out as CSV and as a spreadsheet, the members
            // with every field too.
            std::vector<std::string> vItems;
            for (int n = 0; n < oPopup.ItemCount(); ++n)
                vItems.emplace_back(oPopup.ItemText(n).c_str());
            const auto it = std::find(vItems.begin(), vItems.end(), "Export as &CSV...");
            ASSERT_NE(it, vItems.end());
            ASSERT_LT(it + 1, vItems.end());
            EXPECT_EQ(it[1], "Export as Sp&readsheet...");
            EXPECT_EQ(it + 2 < vItems.end() && it[2] == "Export Members (all &fields)...", c.nView == MEMBERS_VIEW);
        }
    });
}

TEST_F(ShellTest, ActivatingTheWindowFocusesTheVisibleView)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.Wnd().OnActivate(true);   // no club: nothing to focus, nothing fails
    oRun.NewClub();
    oRun.Run(ID_VIEW_FIXTURES);
    oRun.Wnd().Handle()->activateWindow();
    ProcessEvents();
    // The focus is put on the icon bar first, and the assertion confirms it. Without that, the
    // focus might already be in the view, and the check after OnActivate() would prove nothing.
    oRun.Split().ViewBar().Focus();
    ASSERT_EQ(QApplication::focusWidget(), oRun.Split().ViewBar().Handle());
    oRun.Wnd().OnActivate(true);
    ProcessEvents();
    QWidget* pFocus = QApplication::focusWidget();
    QWidget* pView = oRun.Split().View(FIXTURES_VIEW).Handle();
    ASSERT_NE(pFocus, nullptr);
    // A view may pass the focus on to a control inside it, so the view itself and any widget below
    // it are both accepted.
    EXPECT_TRUE(pFocus == pView || pView->isAncestorOf(pFocus));
}

// A club of a version-1 file opens unmodified; its first save asks whether
// to write the new format: No writes nothing and leaves the club modified,
// Yes writes version 2, and the saves after it ask nothing. It reopens as
// it was saved.
TEST_F(ShellTest, AVersion1ClubAsksOnceBeforeItIsSavedInTheNewFormat)
{
    const std::string strClub = m_oDir.File("accents.tbk");
    const std::string strOld = CRunningApp::Bytes(Version1Path("accents", ".tbk"));
    WriteBytes(strClub, strOld);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_EQ(oRun.Doc()->FileVersion(), CClubFile::VERSION_1);
    EXPECT_EQ(CUiScript::Messages().size(), 0u) << "opening asks nothing";
    EXPECT_STREQ(oRun.Doc()->DB().m_oMembers.Row(0)[CMembers::FORENAME].GetString(), "Émile");

    oRun.Doc()->DB().m_oMembers.Row(0)[CMembers::FORENAME] = "Émilie";
    ASSERT_TRUE(oRun.Doc()->Modified());
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_FILE_SAVE);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(CUiScript::Messages()[0].eKind, CUiScript::MsgKind::QUERY);
    EXPECT_EQ(std::string(CUiScript::Messages()[0].strText), CTBKDoc::NEW_FORMAT_QUESTION);
    EXPECT_EQ(CRunningApp::Bytes(strClub), strOld) << "No leaves the file as it was";
    EXPECT_TRUE(oRun.Doc()->Modified());
    oRun.Cmds().UpdateUI();
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_SAVE));

    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_FILE_SAVE);
    EXPECT_EQ(CUiScript::Messages().size(), 2u);
    EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
    EXPECT_EQ(CRunningApp::Bytes(strClub).substr(0, 6), std::string("TBKF\x02\x0A", 6));
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_EQ(oRun.Doc()->FileVersion(), CClubFile::VERSION);

    oRun.Doc()->DB().m_oMembers.Row(1)[CMembers::NOTES] = "Ł";
    oRun.Run(ID_FILE_SAVE);
    EXPECT_EQ(CUiScript::Messages().size(), 2u) << "asked once";
    EXPECT_FALSE(oRun.Doc()->Modified());
    ExpectSound(oRun.Doc()->DB());

    CFile oFile;
    oFile.Open(strClub.c_str(), CStream::GENERIC_READ);
    const auto pSaved = CClubFile::Read(oFile);
    EXPECT_STREQ(pSaved->m_oMembers.Row(0)[CMembers::FORENAME].GetString(), "Émilie");
    EXPECT_STREQ(pSaved->m_oMembers.Row(1)[CMembers::NOTES].GetString(), "Ł");
    EXPECT_STREQ(pSaved->m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Café Rovers F.C. € Œ");
}

TEST_F(ShellTest, ClosingAndReopeningStartsAgainWithTheMembersView)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    oRun.Run(ID_VIEW_REFEREES);
    EXPECT_EQ(oRun.Split().CurrentView(), REFEREES_VIEW);
    oRun.Run(ID_FILE_CLOSE);
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_EQ(oRun.Title(), "Pitchlore");
    for (int n = 0; n < NUM_DATAVIEWS; ++n)
        EXPECT_FALSE(oRun.Menu().IsItemChecked(ID_VIEW_FIRST + n)) << n;

    // The recent-file command opens it again.
    EXPECT_STREQ(oRun.Menu().Popup(MENU_POS_FILE).ItemText(FIRST_RECENT), ("&1 " + strClub).c_str());
    oRun.Run(ID_FILE_MRU_FIRST);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_EQ(oRun.Split().CurrentView(), MEMBERS_VIEW);
    EXPECT_TRUE(oRun.Menu().IsItemChecked(ID_VIEW_MEMBERS));
    EXPECT_FALSE(oRun.Menu().IsItemChecked(ID_VIEW_REFEREES));
}

TEST_F(ShellTest, RecentFileItemsShowTheirDigitAndPath)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CPopupMenu oFile = oRun.Menu().Popup(MENU_POS_FILE);
    for (int n = 0; n < 4; ++n)
    {
        EXPECT_EQ(std::string(oFile.ItemText(FIRST_RECENT + n)), "&" + std::to_string(n + 1) + " ");
        EXPECT_FALSE(oFile.IsItemEnabled(ID_FILE_MRU_FIRST + n));
    }
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    EXPECT_EQ(std::string(oFile.ItemText(FIRST_RECENT)), "&1 " + strClub);
    EXPECT_TRUE(oFile.IsItemEnabled(ID_FILE_MRU_FIRST));
    EXPECT_FALSE(oFile.IsItemEnabled(ID_FILE_MRU_FIRST + 1));
    // An empty slot does nothing.
    oRun.Run(ID_FILE_MRU_FIRST + 1);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
    // A "&" in a path is shown as it is, not taken for the item's mnemonic.
    const std::string strSons = m_oDir.File("Smith & Sons.tbk");
    WriteDemoClub(strSons);
    ASSERT_TRUE(oRun.Cmds().OpenFile(strSons.c_str()));
    EXPECT_EQ(std::string(oFile.ItemText(FIRST_RECENT)), "&1 " + m_oDir.File("Smith && Sons.tbk"));
}

TEST_F(ShellTest, SaveOfANewClubGoesThroughSaveAs)
{
    const std::string strClub = m_oDir.File("new.tbk");
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.AddMember("Smith");
    oRun.Cmds().UpdateUI();
    ASSERT_TRUE(oRun.Doc()->Modified());
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(oRun.Wnd().AppToolBar().IsCmdEnabled(ID_FILE_SAVE));

    CRunningApp::AnswerFile(strClub);
    oRun.Run(ID_FILE_SAVE);
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_FALSE(oRun.Menu().IsItemEnabled(ID_FILE_SAVE));
    EXPECT_FALSE(oRun.Wnd().AppToolBar().IsCmdEnabled(ID_FILE_SAVE));
    EXPECT_EQ(oRun.Title(), "Pitchlore - [" + strClub + "]");
    EXPECT_EQ(CRunningApp::Bytes(strClub).substr(0, 6), std::string("TBKF\x02\x0A", 6));

    // Saving a titled club asks for no name.
    oRun.AddMember("Jones");
    oRun.Run(ID_FILE_SAVE);
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);

    // Closing a saved club asks nothing.
    oRun.Run(ID_FILE_CLOSE);
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_TRUE(CUiScript::Messages().empty());
}

TEST_F(ShellTest, CtrlSSavesAClubOnceItIsModified)
{
    const std::string strClub = m_oDir.File("keyed.tbk");
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.AddMember("Smith");
    // Ctrl+S does nothing while Save is greyed, so the commands must be updated after the member
    // is added and before the key is pressed.
    oRun.Cmds().UpdateUI();
    CRunningApp::AnswerFile(strClub);
    InLoop([&oRun] {
        QWidget* pFrame = oRun.Wnd().Handle();
        pFrame->activateWindow();
        PressKey(pFrame, Qt::Key_S, Qt::ControlModifier);
    });
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
    EXPECT_FALSE(oRun.Doc()->Modified());
}

TEST_F(ShellTest, SavedClubReadsBackWithItsRowsAndIdentities)
{
    const std::string strClub = m_oDir.File("round.tbk");
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    // This reference belongs to the open document and dies with it at ID_FILE_CLOSE. The row
    // counts are therefore copied into a vector first, and the reopened club is reached through a
    // new reference.
    CTBKDB& rNew = oRun.Doc()->DB();
    std::vector<int> vRowCounts;
    for (int n = 0; n < rNew.TableCount(); ++n)
        vRowCounts.push_back(rNew.Table(n).RowCount());
    CRunningApp::AnswerFile(strClub);
    oRun.Run(ID_FILE_SAVEAS);
    oRun.Run(ID_FILE_CLOSE);

    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    CTBKDB& rRead = oRun.Doc()->DB();
    // Compares table by table through the position, which relies on both databases having the same
    // tables in the same order.
    for (int n = 0; n < rRead.TableCount(); ++n)
        EXPECT_EQ(rRead.Table(n).RowCount(), vRowCounts[n]) << rRead.Table(n).Name();
    EXPECT_FALSE(oRun.Doc()->Modified());
    oRun.AddMember("First");
    CMembers& rMembers = rRead.m_oMembers;
    ASSERT_EQ(rMembers.RowCount(), 1);
    // The saved club held no members, so the first one added after reading it back must get ID 1.
    // A counter lost or shifted by the round trip would show up here.
    EXPECT_EQ(rMembers.Row(0)[CMembers::ID].GetInt(), 1);
}

TEST_F(ShellTest, FileThatIsNotAClubIsRefusedWithItsMessage)
{
    const struct
    {
        const char* pszName;
        std::string strBytes;
        const char* pszMessage;
    } aCases[] = {
        {"bad magic", std::string("TBKX\x01\x0A", 6) + std::string(40, '\0'), "The file format is incorrect for:\n\n"},
        {"bad magic and version", std::string("XXXX\x02\x0A", 6), "The file format is incorrect for:\n\n"},
        {"bad version", std::string("TBKF\x03\x0A", 6) + std::string(40, '\0'),
         "The file version is unsupported for:\n\n"},
        {"shorter than the header", std::string("TBK", 3), "An error occured reading from:\n\n"},
        {"ends inside the image", std::string("TBKF\x01\x0A\x05", 7), "An error occured reading from:\n\n"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = m_oDir.File("bad.tbk");
        WriteBytes(strPath, c.strBytes);
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        CUiScript::QueueMsgAnswer(IDOK);
        EXPECT_FALSE(oRun.Cmds().OpenFile(strPath.c_str()));
        EXPECT_EQ(oRun.Doc(), nullptr);
        EXPECT_EQ(oRun.Title(), "Pitchlore");
        ASSERT_EQ(CUiScript::Messages().size(), 1u);
        EXPECT_EQ(CUiScript::Messages().back().eKind, CUiScript::MsgKind::ALERT);
        if (c.pszMessage != nullptr)
        {
            EXPECT_EQ(CRunningApp::LastMessage(), c.pszMessage + strPath);
        }
        EXPECT_EQ(oRun.Cmds().MRUList().Count(), 0);
    }
}

TEST_F(ShellTest, OpeningASecondFileAsksAboutTheModifiedFirst)
{
    const std::string strFirst = m_oDir.File("first.tbk");
    const std::string strSecond = m_oDir.File("second.tbk");
    WriteDemoClub(strFirst);
    WriteDemoClub(strSecond);
    const std::string strFirstBytes = CRunningApp::Bytes(strFirst);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strFirst.c_str()));
    oRun.AddMember("Changed");
    // Kept to show that after Cancel the very same document object is open, not the same file read
    // a second time.
    CTBKDoc* pFirst = oRun.Doc();

    // Cancel keeps the first club open and unchanged.
    CRunningApp::AnswerFile(strSecond);
    CUiScript::QueueMsgAnswer(IDCANCEL);
    oRun.Run(ID_FILE_OPEN);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(CRunningApp::LastMessage(), "Save changes to: " + strFirst + "?");
    EXPECT_EQ(oRun.Doc(), pFirst);
    EXPECT_TRUE(oRun.Doc()->Modified());
    EXPECT_EQ(CRunningApp::Bytes(strFirst), strFirstBytes);

    // No discards the change and opens the second.
    CRunningApp::AnswerFile(strSecond);
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_FILE_OPEN);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strSecond.c_str());
    // The first club was modified in memory, so equal bytes show that answering No did not write
    // the change before the club was dropped.
    EXPECT_EQ(CRunningApp::Bytes(strFirst), strFirstBytes);
}

TEST_F(ShellTest, FailedSaveKeepsTheClubModified)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.AddMember("Smith");
    // The folder does not exist, so the file cannot be created there, whatever rights the test
    // runs with.
    const std::string strNowhere = m_oDir.File("no such folder/club.tbk");
    CRunningApp::AnswerFile(strNowhere);
    CUiScript::QueueMsgAnswer(IDOK);
    oRun.Run(ID_FILE_SAVEAS);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    // rfind() with a start position of 0 can match just at the front, so a result of 0 means that
    // the text begins with these words. The rest of the message is left open apart from the path.
    EXPECT_EQ(CRunningApp::LastMessage().rfind("Failed to ", 0), 0u);
    EXPECT_NE(CRunningApp::LastMessage().find(strNowhere), std::string::npos);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Doc()->Modified());
    oRun.Cmds().UpdateUI();
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_SAVE));

    // The club keeps the name it had; closing asks again, and Cancel keeps it.
    EXPECT_TRUE(oRun.Doc()->IsUntitled());
    CUiScript::QueueMsgAnswer(IDCANCEL);
    oRun.Run(ID_FILE_CLOSE);
    EXPECT_NE(oRun.Doc(), nullptr);
    EXPECT_EQ(CRunningApp::LastMessage(), "Save changes to: Untitled?");
}

TEST_F(ShellTest, ExitAskedCancelKeepsEverythingOpen)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.AddMember("Smith");
    CUiScript::QueueMsgAnswer(IDCANCEL);
    oRun.Run(ID_FILE_EXIT);
    EXPECT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Wnd().Exists());
    CUiScript::QueueMsgAnswer(IDCANCEL);
    // The same question is reached by a second way, the closing of the window itself, and Cancel
    // has to keep the window there as well.
    oRun.Wnd().SendMessage(WM_CLOSE);
    EXPECT_TRUE(oRun.Wnd().Exists());

    // Ends the test by the remaining way out: No drops the unsaved member, and the exit then goes
    // through.
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_FILE_EXIT);
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_FALSE(oRun.Wnd().Exists());
}

TEST_F(ShellTest, HintsAndToolTipsFollowTheVisibleView)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CTBKCmds& rCmds = oRun.Cmds();
    // Without a club the view commands have no texts of their own.
    EXPECT_STREQ(rCmds.CmdHintStr(ID_VIEWCMD_ADD), "");
    EXPECT_STREQ(rCmds.CmdHintStr(400), " ");
    oRun.NewClub();

    const struct
    {
        int nView;
        int iCmdID;
        const char* pszHint;
        const char* pszToolTip;
    } aCases[] = {
        {REFEREES_VIEW, ID_VIEWCMD_EXPORT, "Export the referees list to a file", "Export Referee List"},
        {BALSHEET_VIEW, ID_VIEWCMD_TYPES, "Add, Edit and Delete expense types", ""},
        {BALSHEET_VIEW, 400, "Balance sheet options", ""},
        {MEMBERS_VIEW, ID_VIEWCMD_ADD, "Add a new member", "Add Member (Insert)"},
        {TEAMSELS_VIEW, ID_VIEWCMD_PRINT, "Print the selected team sheet", "Print Team Sheet (Ctrl+P)"},
        {ACCOUNTS_VIEW, ID_VIEWCMD_IMPORT, "", ""},
        {OPPONENTS_VIEW, ID_VIEWCMD_MISC, "", ""},
        {MEMBERS_VIEW, ID_VIEWCMD_MISC, "Show, print or e-mail the selected member's statement of subscriptions",
         "Member Statement"},
        {ACCOUNTS_VIEW, ID_VIEWCMD_MISC, "Bring a bank statement's CSV file into the selected account",
         "Import Statement"},
        {MEMBERS_VIEW, ID_FILE_NEW, "Create a new file", "New File (Ctrl+N)"},
        {MEMBERS_VIEW, ID_VIEW_ACCOUNTS, "", ""},
        {MEMBERS_VIEW, ID_FILE_MRU_FIRST, "", ""},
        {MEMBERS_VIEW, ID_HELP_ABOUT, "Show Pitchlore version", "About Pitchlore"},
        {MEMBERS_VIEW, 61536, "Close the window", ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.iCmdID);
        rCmds.SetView(c.nView);
        EXPECT_STREQ(rCmds.CmdHintStr(c.iCmdID), c.pszHint);
        EXPECT_STREQ(rCmds.CmdToolTipStr(c.iCmdID), c.pszToolTip);
    }
    rCmds.SetView(FIXTURES_VIEW);
    EXPECT_EQ(rCmds.CmdHintID(ID_VIEWCMD_EDIT), 10000 + 100 * FIXTURES_VIEW + 2);
    EXPECT_EQ(rCmds.CmdToolTipID(ID_VIEWCMD_EDIT), rCmds.CmdHintID(ID_VIEWCMD_EDIT));
}

TEST_F(ShellTest, HighlightedPopupsShowTheirHints)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.Run(ID_VIEW_REFEREES);
    // The cast is not checked at run time, so it depends on the frame's widget being a
    // QMainWindow.
    QMenuBar* pBar = static_cast<QMainWindow*>(oRun.Wnd().Handle())->menuBar();
    const struct
    {
        int iPos;
        const char* pszHint;
    } aCases[] = {
        {MENU_POS_FILE, "File options"},     {MENU_POS_VIEW, "View options"},       {MENU_POS_CLUB, "Club options"},
        {MENU_POS_DATA, "Referees options"}, {MENU_POS_REPORTS, "Reports options"}, {MENU_POS_DEBUG, "Debug options"},
        {MENU_POS_HELP, "Help options"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszHint);
        // The signal is raised by the test itself in place of a moving mouse. It carries the
        // pop-up's own action, by which the receiver can tell which menu is meant.
        emit pBar->hovered(oRun.Menu().Popup(c.iPos).Handle()->menuAction());
        EXPECT_EQ(oRun.StatusHint(), c.pszHint);
    }
    oRun.Menu().Popup(MENU_POS_DATA).Handle()->actions().at(0)->hover();
    EXPECT_EQ(oRun.StatusHint(), "Add a new referee");
}

TEST_F(ShellTest, CommandImagesFollowTheTable)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CTBKCmds& rCmds = oRun.Cmds();
    const struct
    {
        int iCmdID;
        int iImage;
    } aCases[] = {
        {ID_FILE_NEW, 0},       {ID_FILE_OPEN, 1},        {ID_FILE_SAVE, 2},
        {ID_FILE_SAVEAS, -1},   {ID_FILE_CLOSE, 1},       {ID_FILE_EXIT, -1},
        {ID_EDIT_UNDO, 11},     {ID_EDIT_REDO, 12},
        {ID_VIEWCMD_ADD, 3},    {ID_VIEWCMD_EDIT, 4},     {ID_VIEWCMD_DELETE, 5},
        {ID_VIEWCMD_DELALL, 6}, {ID_VIEWCMD_PRINT, 7},    {ID_VIEWCMD_IMPORT, 8},
        {ID_VIEWCMD_EXPORT, 9}, {ID_VIEWCMD_TYPES, 10},   {ID_HELP_ABOUT, 10},
        {ID_VIEW_MEMBERS, -1},  {ID_DEBUG_DUMP_CLIP, -1}, {999, -1},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(rCmds.CmdBmpIndex(c.iCmdID), c.iImage) << c.iCmdID;
    EXPECT_EQ(rCmds.CmdBmp().ImageSize(), 24);
    EXPECT_EQ(rCmds.CmdBmp().ImageCount(), 13);
}

TEST_F(ShellTest, DumpToFileWritesWhatDumpToClipboardPuts)
{
    const std::string strClub = m_oDir.File("club.tbk");
    const std::string strDump = m_oDir.File("dump.txt");
    WriteDemoClub(strClub);
    // Declared before the program object and so destroyed after it, which keeps the clipboard
    // installed for the program's whole life.
    const CClipboardInstalled oClipboard;
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    oRun.Run(ID_DEBUG_DUMP_CLIP);
    const QString strClip = QGuiApplication::clipboard()->text();
    CRunningApp::AnswerFile(strDump);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    const std::string strFile = CRunningApp::Bytes(strDump);
    EXPECT_TRUE(CUiScript::Messages().empty());
    ASSERT_FALSE(strFile.empty());
    EXPECT_EQ(FromQString(strClip).c_str(), strFile);
    EXPECT_NE(strFile.find("Surname"), std::string::npos);
    EXPECT_NE(strFile.find("Riverside Rovers"), std::string::npos);
    EXPECT_FALSE(oRun.Doc()->Modified());

    // The same bytes as the command-line tool's dump of the file.
    FILE* pOut = std::tmpfile();
    ASSERT_NE(pOut, nullptr);
    const char* apszArgs[] = {"pitchlore-cli", "dump", strClub.c_str()};
    EXPECT_EQ(CCli(pOut, stderr).Run(3, apszArgs), CCli::EXIT_OK);
    // After the tool has written, the position in the stream is the number of bytes written, and
    // the buffer gets that size. The stream must then be rewound, both to read from the beginning
    // and because C requires a repositioning between writing and reading.
    std::string strCli(static_cast<size_t>(std::ftell(pOut)), '\0');
    std::rewind(pOut);
    EXPECT_EQ(std::fread(strCli.data(), 1, strCli.size(), pOut), strCli.size());
    std::fclose(pOut);
    EXPECT_EQ(strCli, strFile);
}

TEST_F(ShellTest, DumpToAFileThatCannotBeMadeShowsTheError)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    const std::string strNowhere = m_oDir.File("no such folder/dump.txt");
    CRunningApp::AnswerFile(strNowhere);
    CUiScript::QueueMsgAnswer(IDOK);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(CRunningApp::LastMessage().rfind("Failed to ", 0), 0u);
    EXPECT_NE(CRunningApp::LastMessage().find(strNowhere), std::string::npos);
    EXPECT_NE(oRun.Doc(), nullptr);

    // A cancelled dialog writes nothing and says nothing.
    CFileDialog::QueueAnswer({false, ""});
    oRun.Run(ID_DEBUG_DUMP_FILE);
    EXPECT_EQ(CUiScript::Messages().size(), 1u);
}

// A club file chosen by mistake for the dump survives a No; a Yes
// replaces it whole, with nothing left beside it.
TEST_F(ShellTest, DumpToAnExistingFileAsksBeforeReplacingIt)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    const std::string strClubBytes = CRunningApp::Bytes(strClub);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    const std::string strQuestion = "The file already exists:\n\n" + strClub + "\n\nOverwrite?";

    // The dump is aimed at the club that is open at this moment, the costliest choice a user could
    // make, so the bytes on disk are compared after each answer.
    CRunningApp::AnswerFile(strClub);
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    EXPECT_EQ(CRunningApp::LastMessage(), strQuestion);
    EXPECT_EQ(CRunningApp::Bytes(strClub), strClubBytes);

    CRunningApp::AnswerFile(strClub);
    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    EXPECT_EQ(CUiScript::Messages().size(), 2u);
    EXPECT_NE(CRunningApp::Bytes(strClub).find("Riverside Rovers"), std::string::npos);
    // The first four bytes of a club file are its letters "TBKF". That they have changed shows the
    // dump took the place of the club and was not added to its end.
    EXPECT_NE(CRunningApp::Bytes(strClub).substr(0, 4), strClubBytes.substr(0, 4));
    // The count is taken while the program is still running. The settings are stored when it
    // stops, so Pitchlore.ini is not in the directory yet and the club is the single entry.
    int nFiles = 0;
    for ([[maybe_unused]] const auto& rEntry : std::filesystem::directory_iterator(m_oDir.Path()))
        ++nFiles;
    EXPECT_EQ(nFiles, 1) << "the club, and no file of a write left behind";
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
    EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
    EXPECT_FALSE(oRun.Doc()->Modified());
}

TEST_F(ShellTest, ReportsAreEnabledWithAClubAndChangeNothing)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    // Walks the report commands as a range, so their IDs must be consecutive from the members
    // report to the debtors report.
    for (int iCmdID = ID_REPORT_MEMBERS; iCmdID <= ID_REPORT_DEBTORS; ++iCmdID)
    {
        EXPECT_TRUE(oRun.Menu().IsItemEnabled(iCmdID)) << iCmdID;
        // Each opens its report window, which Close ends.
        bool bShown = false;
        // Queued before the command, because the window appears while Run() is at work and needs
        // someone to close it. The lambda refers to bShown of this pass, so it must have run
        // before the pass ends; the check after Run() confirms that it did.
        CDialogScript::Queue([&bShown](QWidget* hDlg) {
            bShown = true;
            if (auto* pClose = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(IDCANCEL)))
                pClose->click();
        });
        oRun.Run(iCmdID);
        EXPECT_TRUE(bShown) << iCmdID;
    }
    EXPECT_TRUE(CUiScript::Messages().empty());
    EXPECT_FALSE(oRun.Doc()->Modified());
}

TEST_F(ShellTest, DroppedFilesOpenOnlyTheFirst)
{
    const std::string strFirst = m_oDir.File("first.tbk");
    const std::string strSecond = m_oDir.File("second.tbk");
    WriteDemoClub(strFirst);
    WriteDemoClub(strSecond);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.Wnd().OnDropFile(0, strFirst.c_str());
    oRun.Wnd().OnDropFile(1, strSecond.c_str());
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strFirst.c_str());
    EXPECT_EQ(oRun.Split().CurrentView(), MEMBERS_VIEW);
}

// The child's part of the save past the file-size limit: the program
// started on the club (arguments: the settings, the club), a member added,
// and the save under a limit that the club outgrows. Its result is a set of
// faults as the test below reads them.
const CChildEntry s_oSaveUnderTheLimit("SaveUnderTheFileSizeLimit", [](const std::vector<std::string>& rArgs) {
    const std::string& strClub = rArgs.at(1);
    const std::string strBefore = CRunningApp::Bytes(strClub);
    CFile::FailWritesPastSizeLimit();
    CRunningApp oRun(rArgs.at(0));
    if (!oRun.Start() || !oRun.Cmds().OpenFile(strClub.c_str()))
        return 32;
    oRun.AddMember("Smith");
    const struct rlimit oLimit = {4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &oLimit) != 0)
        return 16;
    CUiScript::QueueMsgAnswer(IDOK);
    oRun.Run(ID_FILE_SAVE);
    int nFaults = 0;
    if (CUiScript::Messages().size() != 1 || CRunningApp::LastMessage() != "An error occured writing to:\n\n" + strClub)
        nFaults |= 1;
    if (oRun.Doc() == nullptr || !oRun.Doc()->Modified())
        return nFaults | 2;
    if (CRunningApp::Bytes(strClub) != strBefore)
        nFaults |= 4;
    if (CClubCheck(oRun.Doc()->DB()).Faults().Size() != 0)
        nFaults |= 8;
    return nFaults;
});
}   // namespace

// A club bigger than the process may write: the write fails as on a full
// disk, with its message, instead of the system ending the program and the
// changes with it. The program runs in a child process of its own, under
// the limit.
TEST_F(ShellTest, SavePastTheFileSizeLimitFailsWithItsMessageAndKeepsTheClub)
{
    const std::string strClub = m_oDir.File("club.tbk");
    WriteDemoClub(strClub);
    const std::string strBefore = CRunningApp::Bytes(strClub);
    ASSERT_GT(strBefore.size(), 8192u);

    const int nResult = CChildProcess::RunEntry("SaveUnderTheFileSizeLimit", {Settings(), strClub});
    EXPECT_EQ(nResult, 0) << "1: not the write error, 2: the club closed or saved, 4: the file changed, "
                             "8: the club unsound, 16: no limit, 32: not opened; "
                          << -SIGXFSZ << ": ended by the limit";
    EXPECT_EQ(CRunningApp::Bytes(strClub), strBefore);
}

namespace
{
// The program started on the settings file at the path (the argument) and
// closed: 1 not started, 2 recent files from nowhere, 3 not closed.
const CChildEntry s_oStartOnSettings("StartOnTheSettings", [](const std::vector<std::string>& rArgs) {
    CRunningApp oRun(rArgs.at(0));
    if (!oRun.Start() || !oRun.Wnd().Exists())
        return 1;
    if (oRun.Cmds().MRUList().Count() != 0)
        return 2;
    oRun.Stop();
    return oRun.Wnd().Exists() ? 3 : 0;
});
}   // namespace

// With a FIFO as the settings file the program used to wait for a writer
// before its window appeared; with a directory it could keep nothing. Both
// start on the defaults, close, and are left as they were. The program runs
// in a child process, so a wait shows as a failure.
TEST_F(ShellTest, SettingsPathThatIsNotAFileGivesTheDefaultsAndNeverHangs)
{
    const struct
    {
        const char* pszName;
        int (*fnMake)(const char*);
        bool (*fnIsKind)(mode_t);
    } aCases[] = {
        {"FIFO", [](const char* pszPath) { return mkfifo(pszPath, 0600); },
         [](mode_t nMode) { return S_ISFIFO(nMode); }},
        {"directory", [](const char* pszPath) { return mkdir(pszPath, 0700); },
         [](mode_t nMode) { return S_ISDIR(nMode); }},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CTempDir oDir;
        const std::string strSettings = oDir.File("Pitchlore.ini");
        ASSERT_EQ(oCase.fnMake(strSettings.c_str()), 0);
        const int nResult = CChildProcess::RunEntry("StartOnTheSettings", {strSettings}, 120);
        EXPECT_EQ(nResult, 0) << "1: not started, 2: recent files from nowhere, 3: not closed; "
                              << CChildProcess::TIMED_OUT << ": waited on the settings";
        struct stat oInfo;
        ASSERT_EQ(lstat(strSettings.c_str(), &oInfo), 0);
        EXPECT_TRUE(oCase.fnIsKind(oInfo.st_mode));
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(oDir.Path()), std::filesystem::directory_iterator()), 1);
    }
}
