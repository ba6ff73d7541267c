// The keys of an open menu in the main window: while a pop-up of the menu
// bar or a context menu is open, the keyboard is the menu's. Return and
// Enter run the highlighted item, and the list's accelerators (Return edits,
// Insert adds, Delete deletes) wait until the menu has closed.
#include "../ViewTestKit.h"
#include "support/EventLoop.h"

#include "sash/gui/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace
{
class MenuKeysTest : public ViewTest
{
protected:
    // The captions of the modal dialogs that open, each cancelled at once.
    void WatchDialogs(int nDialogs = 1)
    {
        for (int n = 0; n < nDialogs; ++n)
            CDialogScript::Queue([this](QWidget* hDlg) {
                m_vDialogs.push_back(hDlg->windowTitle().toStdString());
                Cancel(hDlg);
            });
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // A key as the window system delivers it while a menu is open: to the
    // pop-up, whatever widget has the focus.
    static void MenuKey(Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
    {
        QMenu* pMenu = OpenMenu();
        ASSERT_NE(pMenu, nullptr);
        PressKey(pMenu, eKey, eModifiers);
        ProcessEvents();
    }

    // Down through the open menu until the item of that text is
    // highlighted; false when it never is.
    static bool HighlightItem(const char* pszItem)
    {
        QMenu* pMenu = OpenMenu();
        for (int n = 0; pMenu != nullptr && n <= pMenu->actions().size(); ++n)
        {
            if (pMenu->activeAction() != nullptr && pMenu->activeAction()->text() == pszItem)
                return true;
            PressKey(pMenu, Qt::Key_Down);
            ProcessEvents();
        }
        return false;
    }

    // A pop-up of the menu bar opened by its mnemonic (Alt and the letter)
    // where the main window's focus is.
    void OpenMenuByKey(Qt::Key eMnemonic)
    {
        QWidget* pFrame = m_oApp.Wnd().Handle();
        pFrame->activateWindow();
        ProcessEvents();
        QTest::keyClick(pFrame->focusWidget() != nullptr ? pFrame->focusWidget() : pFrame, eMnemonic, Qt::AltModifier);
        ProcessEvents();
    }

    // Whatever menu is still open is closed, so that a failing test ends.
    static void CloseMenus()
    {
        while (QWidget* pMenu = QApplication::activePopupWidget())
        {
            pMenu->close();
            ProcessEvents();
        }
    }

    void SetUp() override
    {
        ViewTest::SetUp();
        Open();
        Select(MEMBERS_VIEW, "Brown");
        m_oApp.Wnd().Handle()->activateWindow();
        View(MEMBERS_VIEW).Grid().Handle()->setFocus();
        ProcessEvents();
    }

    std::vector<std::string> m_vDialogs;   // the captions of the dialogs opened
};

// Return or Enter on an item highlighted from the keyboard runs that item,
// never the list's Edit of its selected member.
TEST_F(MenuKeysTest, ReturnOrEnterRunsTheHighlightedItem)
{
    const struct
    {
        Qt::Key eMnemonic;
        const char* pszItem;
        Qt::Key eKey;
        std::vector<std::string> vDialogs;
        int nView;   // the view shown after
    } aCases[] = {
        {Qt::Key_M, "&Add...\tIns", Qt::Key_Return, {"Add A Member"}, MEMBERS_VIEW},
        {Qt::Key_M, "&Add...\tIns", Qt::Key_Enter, {"Add A Member"}, MEMBERS_VIEW},
        {Qt::Key_M, "&Statistic Types...", Qt::Key_Return, {"Member Statistic Types"}, MEMBERS_VIEW},
        {Qt::Key_V, "&Fixtures\tCtrl+Shift+F", Qt::Key_Return, {}, FIXTURES_VIEW},
        {Qt::Key_V, "&Members\tCtrl+Shift+M", Qt::Key_Enter, {}, MEMBERS_VIEW},
    };
    InLoop([&] {
        for (const auto& c : aCases)
        {
            SCOPED_TRACE(c.pszItem);
            m_vDialogs.clear();
            WatchDialogs();
            OpenMenuByKey(c.eMnemonic);
            ASSERT_NE(OpenMenu(), nullptr);
            EXPECT_TRUE(HighlightItem(c.pszItem));
            MenuKey(c.eKey);
            EXPECT_EQ(m_vDialogs, c.vDialogs);
            EXPECT_EQ(OpenMenu(), nullptr);
            EXPECT_EQ(m_oApp.Split().CurrentView(), c.nView);
            CloseMenus();
            CDialogScript::Reset();
        }
    });
    EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
    EXPECT_TRUE(m_oApp.Doc() != nullptr && !m_oApp.Doc()->Modified());
}

// The keys the list's accelerators name do nothing in an open menu: the
// menu stays open with its item highlighted. Once it is closed they act on
// the list again.
TEST_F(MenuKeysTest, TheListsKeysWaitUntilTheMenuCloses)
{
    const struct
    {
        Qt::Key eKey;
        Qt::KeyboardModifiers eModifiers;
    } aKeys[] = {
        {Qt::Key_Insert, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_F, Qt::ControlModifier},
        {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier},
    };
    CGridViewDlg& rMembers = View(MEMBERS_VIEW);
    QWidget* pList = rMembers.Grid().Handle();
    InLoop([&] {
        WatchDialogs();
        CUiScript::QueueMsgAnswer(IDNO);
        OpenMenuByKey(Qt::Key_M);
        QMenu* pMenu = OpenMenu();
        ASSERT_NE(pMenu, nullptr);
        ASSERT_TRUE(HighlightItem("&Edit...\tRet"));
        for (const auto& k : aKeys)
        {
            SCOPED_TRACE(testing::Message() << "key " << k.eKey << " modifiers " << k.eModifiers);
            MenuKey(k.eKey, k.eModifiers);
            EXPECT_EQ(OpenMenu(), pMenu);
            EXPECT_EQ(pMenu->activeAction() != nullptr ? pMenu->activeAction()->text() : QString(), "&Edit...\tRet");
        }
        EXPECT_TRUE(m_vDialogs.empty());
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(m_oApp.Split().CurrentView(), MEMBERS_VIEW);
        EXPECT_FALSE(rMembers.FindBox().Handle()->hasFocus());

        MenuKey(Qt::Key_Escape);
        CloseMenus();
        PressKey(pList, Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(m_vDialogs, std::vector<std::string>{"Edit Member Details"});
        PressKey(pList, Qt::Key_Delete);
        ProcessEvents();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].rfind("Delete the member: Brown?", 0), 0u) << Messages()[0];
    });
    EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
}

// A context menu over the list, and the find box's own, take their keys
// the same way: Return runs the highlighted item, Delete and Insert stay
// with the menu.
TEST_F(MenuKeysTest, AContextMenuTakesItsKeysAsTheMenuBarsDo)
{
    CGridViewDlg& rMembers = View(MEMBERS_VIEW);
    InLoop([&] {
        // Enough answers for every key the list could take, so that a key
        // taken from a menu is seen and nothing waits for the user.
        WatchDialogs(3);
        CUiScript::QueueMsgAnswer(IDNO);
        CUiScript::QueueMsgAnswer(IDNO);
        CPopupMenu oPopup;
        oPopup.LoadRsc(IDR_VIEWMENUS);   // the members' popup
        QTimer::singleShot(0, [this] {
            for (Qt::Key eKey : {Qt::Key_Delete, Qt::Key_Insert})
                MenuKey(eKey);
            EXPECT_TRUE(HighlightItem("&Edit...\tRet"));
            MenuKey(Qt::Key_Return);
            CloseMenus();
        });
        EXPECT_EQ(oPopup.TrackMenu(rMembers.Grid(), CPoint(20, 20)), ID_VIEWCMD_EDIT);
        EXPECT_TRUE(m_vDialogs.empty());
        EXPECT_TRUE(Messages().empty());

        auto* pFind = qobject_cast<QLineEdit*>(rMembers.FindBox().Handle());
        ASSERT_NE(pFind, nullptr);
        pFind->setFocus();
        QTest::keyClicks(pFind, "Br");   // Brown stays shown and selected
        ProcessEvents();
        ASSERT_EQ(Selected(MEMBERS_VIEW), "Brown");
        pFind->deselect();
        QTimer::singleShot(0, [this] {
            MenuKey(Qt::Key_Delete);
            QMenu* pMenu = OpenMenu();
            ASSERT_NE(pMenu, nullptr);
            const QAction* pSelectAll = pMenu->actions().last();   // the box's last item
            EXPECT_TRUE(HighlightItem(pSelectAll->text().toUtf8().constData()));
            MenuKey(Qt::Key_Return);
            CloseMenus();
        });
        QContextMenuEvent oRightClick(QContextMenuEvent::Mouse, QPoint(5, 5), pFind->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(pFind, &oRightClick);
        ProcessEvents();
        EXPECT_EQ(pFind->selectedText(), QStringLiteral("Br"));
        EXPECT_TRUE(m_vDialogs.empty());
        EXPECT_TRUE(Messages().empty());
        CloseMenus();
        CDialogScript::Reset();
        CUiScript::Reset();
    });
    EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
}
}   // namespace
