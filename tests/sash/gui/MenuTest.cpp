/*
 * Loads menus and accelerator tables from static resource tables into live Qt menus and checks
 * what comes out. The fixture registers the tables under numeric ids before each test; a test then
 * loads one by its id and asks for texts, command ids, states or a matching command. Positions
 * address the entries of one level, whereas command ids are also found inside sub-menus. Tests of
 * misuse need the checks compiled in, and their CReportCapture has to exist before the faulty call
 * so that the failed condition can be read from it.
 */
#include "sash/gui/Accel.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/PopupMenu.h"
#include "sash/gui/Resources.h"
#include "sash/gui/VirtualKey.h"
#include "sash/gui/Wnd.h"

#include "support/QtApp.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace
{
using Item = CResources::MenuItem;

// The table is flat: POPUP opens a level and the next unmatched END closes it, the last END
// closing the menu itself. &File thus holds four entries (New, separator, Recent, Exit) and the
// top level three. Dropping an END would pull the following top-level entries into the sub-menu.
const Item MAIN_MENU[] = {
    {Item::POPUP, 0, "&File", 0},     {Item::ITEM, 101, "&New...\tCtrl+N", 0},
    {Item::SEPARATOR, 0, nullptr, 0}, {Item::POPUP, 0, "&Recent", 0},
    {Item::ITEM, 106, "&1.", 0},      {Item::END, 0, nullptr, 0},
    {Item::ITEM, 110, "E&xit", 0},    {Item::END, 0, nullptr, 0},
    {Item::POPUP, 0, "&Members", 0},  {Item::ITEM, 401, "(none)", MF_GRAYED},
    {Item::END, 0, nullptr, 0},       {Item::ITEM, 901, "&About", MF_CHECKED},
    {Item::END, 0, nullptr, 0},
};

// Command 401 stands in both pop-ups under different texts, so a test can tell which of them was
// put into another menu.
const Item VIEW_POPUPS[] = {
    {Item::POPUP, 0, "&Members", 0},  {Item::ITEM, 401, "&Add...\tIns", 0},      {Item::ITEM, 402, "&Edit...\tRet", 0},
    {Item::SEPARATOR, 0, nullptr, 0}, {Item::ITEM, 405, "&Print...\tCtrl+P", 0}, {Item::END, 0, nullptr, 0},
    {Item::POPUP, 0, "Fi&xtures", 0}, {Item::ITEM, 401, "&Add fixture", 0},      {Item::END, 0, nullptr, 0},
    {Item::END, 0, nullptr, 0},
};

// A zero entry ends the table. Letters use their upper-case character as key code, and VK_F1 + 3
// is F4 because the function keys are numbered in sequence.
const CResources::AccelEntry ACCELS[] = {
    {FVIRTKEY | FCONTROL, 'N', 101},
    {FVIRTKEY | FCONTROL | FSHIFT, 'M', 201},
    {FVIRTKEY, VK_INSERT, 401},
    {FVIRTKEY | FALT, VK_F1 + 3, 110},
    {0, 0, 0},
};

class MenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Qt widgets need a living application object, so this comes first.
        QtApp();
        CResources::AddMenu(11, MAIN_MENU);
        CResources::AddMenu(30, VIEW_POPUPS);
        CResources::AddAccel(12, ACCELS);
    }
    void TearDown() override { ProcessEvents(); }
};
}   // namespace

TEST_F(MenuTest, LoadedMenuHasTheTablesItemsTextsAndStates)
{
    CFrameMenu oMenu;
    oMenu.LoadRsc(11);
    ASSERT_TRUE(oMenu.Exists());
    EXPECT_EQ(oMenu.ItemCount(), 3);
    EXPECT_STREQ(oMenu.ItemText(0), "&File");
    EXPECT_STREQ(oMenu.ItemText(2), "&About");
    EXPECT_EQ(oMenu.ItemID(0), 0);
    EXPECT_EQ(oMenu.ItemID(2), 901);

    const CPopupMenu oFile = oMenu.Popup(0);
    ASSERT_EQ(oFile.ItemCount(), 4);
    EXPECT_STREQ(oFile.ItemText(0), "&New...\tCtrl+N");
    EXPECT_EQ(oFile.ItemID(0), 101);
    EXPECT_EQ(oFile.ItemID(1), 0);   // the separator
    EXPECT_STREQ(oFile.Popup(2).ItemText(0), "&1.");
    // 401 is the greyed "(none)" inside &Members, reached here through the top menu by its id
    // alone.
    EXPECT_FALSE(oMenu.IsItemEnabled(401));
    EXPECT_TRUE(oMenu.IsItemChecked(901));
    // The key is shown, never made a shortcut: accelerators alone give keys.
    EXPECT_TRUE(oFile.Handle()->actions().at(0)->shortcut().isEmpty());
}

TEST_F(MenuTest, ItemsChangeByCommandAlsoInsideSubMenus)
{
    CFrameMenu oMenu;
    oMenu.LoadRsc(11);
    oMenu.ItemText(106, "&1 /clubs/a.tbk");
    oMenu.EnableItem(106, false);
    oMenu.CheckItem(110, true);
    oMenu.EnableItem(401, true);
    oMenu.ItemText(555, "nowhere");   // not in the menu: nothing happens

    EXPECT_STREQ(oMenu.Popup(0).Popup(2).ItemText(0), "&1 /clubs/a.tbk");
    EXPECT_FALSE(oMenu.IsItemEnabled(106));
    EXPECT_TRUE(oMenu.IsItemChecked(110));
    EXPECT_TRUE(oMenu.IsItemEnabled(401));
    oMenu.CheckItem(110, false);
    EXPECT_FALSE(oMenu.IsItemChecked(110));
}

TEST_F(MenuTest, ModifiedPopupOutlivesTheMenuItWasTakenFrom)
{
    CFrameMenu oMain;
    oMain.LoadRsc(11);
    {
        CFrameMenu oViews;
        oViews.LoadRsc(30);
        oMain.ModifyPopup(1, oViews.Popup(1), "Fi&xtures");
        oViews.LoadRsc(30);   // reloading destroys the menu the pop-up came from
    }
    // Gives a deletion still queued for the source menu the chance to run, so the checks below see
    // the pop-up without its former owner.
    ProcessEvents();
    ASSERT_EQ(oMain.ItemCount(), 3);
    EXPECT_STREQ(oMain.ItemText(1), "Fi&xtures");
    const CPopupMenu oShown = oMain.Popup(1);
    ASSERT_EQ(oShown.ItemCount(), 1);
    EXPECT_STREQ(oShown.ItemText(0), "&Add fixture");
    // The greyed 401 of the old &Members has gone; this is the enabled one that came with the
    // fixtures pop-up.
    EXPECT_TRUE(oMain.IsItemEnabled(401));

    CFrameMenu oViews;
    oViews.LoadRsc(30);
    oMain.ModifyPopup(1, oViews.Popup(0), "&Members");
    EXPECT_EQ(oMain.Popup(1).ItemCount(), 4);
    EXPECT_EQ(oMain.Popup(1).ItemID(3), 405);
    EXPECT_STREQ(oMain.ItemText(2), "&About");
}

TEST_F(MenuTest, PopupOfAnItemWithoutSubMenuIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CFrameMenu oMenu;
    oMenu.LoadRsc(11);
    CReportCapture oCapture;
    // Position 2 is &About, a plain item.
    const CPopupMenu oNone = oMenu.Popup(2);
    EXPECT_FALSE(oNone.Exists());
    EXPECT_TRUE(oCapture.Failed("pSub != nullptr"));
}

TEST_F(MenuTest, LoadingAnUnknownMenuIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    CFrameMenu oMenu;
    oMenu.LoadRsc(999);
    EXPECT_FALSE(oMenu.Exists());
    EXPECT_TRUE(oCapture.Failed("pTable != nullptr"));
}

TEST_F(MenuTest, TrackedPopupReturnsTheChosenCommand)
{
    QWidget oParent;
    oParent.resize(200, 200);
    oParent.show();
    CPopupMenu oPopup;
    oPopup.LoadRsc(30);
    // A pop-up loaded from a table takes the table's first pop-up: these four are the entries of
    // &Members, separator included.
    ASSERT_EQ(oPopup.ItemCount(), 4);
    // Down twice to "&Edit...", then Return.
    QTimer::singleShot(50, [] {
        QWidget* pMenu = QApplication::activePopupWidget();
        ASSERT_NE(pMenu, nullptr);
        QTest::keyClick(pMenu, Qt::Key_Down);
        QTest::keyClick(pMenu, Qt::Key_Down);
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
    // TrackMenu returns only once a choice is made, so the keys are queued beforehand and arrive
    // while it waits.
    EXPECT_EQ(oPopup.TrackMenu(CWnd(&oParent), CPoint(60, 60)), 402);

    QTimer::singleShot(50, [] {
        if (QWidget* pMenu = QApplication::activePopupWidget())
            QTest::keyClick(pMenu, Qt::Key_Escape);
    });
    // Escape closes the pop-up without a choice, which is reported as command 0.
    EXPECT_EQ(oPopup.TrackMenu(CWnd(&oParent), CPoint(60, 60)), 0);
}

TEST_F(MenuTest, AcceleratorsMatchKeyAndExactModifiers)
{
    CAccel oAccel;
    EXPECT_EQ(oAccel.FindCmd('N', FCONTROL), 0);   // nothing loaded
    oAccel.LoadRsc(12);
    struct Case
    {
        const char* pszName;
        UINT nKey;
        UINT nModifiers;
        int iCmdID;
    };
    const Case aCases[] = {
        {"Ctrl+N", 'N', FCONTROL, 101},
        {"N alone", 'N', 0, 0},
        {"Ctrl+Shift+N is another key", 'N', FCONTROL | FSHIFT, 0},
        {"Ctrl+Shift+M", 'M', FCONTROL | FSHIFT, 201},
        {"Ctrl+M without Shift", 'M', FCONTROL, 0},
        {"Insert", VK_INSERT, 0, 401},
        {"Shift+Insert", VK_INSERT, FSHIFT, 0},
        {"Alt+F4", VK_F1 + 3, FALT, 110},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(oAccel.FindCmd(c.nKey, c.nModifiers), c.iCmdID);
    }
}

TEST_F(MenuTest, LoadingAcceleratorsTwiceIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CAccel oAccel;
    oAccel.LoadRsc(12);
    CReportCapture oCapture;
    oAccel.LoadRsc(12);
    EXPECT_TRUE(oCapture.Failed("m_pTable == nullptr"));
    // The refused second load leaves the first table in use.
    EXPECT_EQ(oAccel.FindCmd('N', FCONTROL), 101);
}
