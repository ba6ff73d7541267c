// The record lists as the user arranges them: sorted from the header,
// narrowed by the find box, their widths and sorts kept over a restart,
// the keys of the find box kept from the accelerators, and the record
// sheets opening with the focus in their first field.
#include "../ViewTestKit.h"

#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/core/Collation.h"
#include "sash/core/IniFile.h"
#include "tools/DemoClub.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
QTreeWidget* ListOf(CGridViewDlg& rView)
{
    return qobject_cast<QTreeWidget*>(rView.Grid().Handle());
}

QLineEdit* FindBoxOf(CGridViewDlg& rView)
{
    return qobject_cast<QLineEdit*>(rView.FindBox().Handle());
}

// A click on the header of the column, as the mouse makes it.
void ClickHeader(CGridViewDlg& rView, int nColumn)
{
    QHeaderView* pHeader = ListOf(rView)->header();
    const QPoint ptCentre(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2,
                          pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, ptCentre);
    ProcessEvents();
}

// The amounts of a money column, top to bottom.
std::vector<double> Amounts(const Texts& vTexts)
{
    std::vector<double> vAmounts;
    for (const std::string& strText : vTexts)
        vAmounts.push_back(std::strtod(strText.c_str(), nullptr));
    return vAmounts;
}

// Runs fnTest inside the program's message loop, where keys reach the
// accelerators; once per program, as the quit that ends it stays posted.
void InLoop(const std::function<void()>& fnTest)
{
    QTimer::singleShot(0, [fnTest] {
        fnTest();
        ProcessEvents();
        CApp::This().MsgThread().PostQuitMessage(0);
    });
    CApp::This().Run();
}

void PressKey(QWidget* pWidget, Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
{
    QKeyEvent oPress(QEvent::KeyPress, eKey, eModifiers);
    QCoreApplication::sendEvent(pWidget, &oPress);
    QKeyEvent oRelease(QEvent::KeyRelease, eKey, eModifiers);
    QCoreApplication::sendEvent(pWidget, &oRelease);
    ProcessEvents();
}

class GridSortFindTest : public ViewTest
{
protected:
    // On the sheet's Statistics page, Add opens the statistic dated so;
    // both the statistic and the sheet are cancelled.
    static void ExpectNewStatDate(QWidget* hSheet, const QDate& rDate)
    {
        ChooseTab(hSheet, "Statistics");
        CDialogScript::Queue([rDate](QWidget* hStat) {
            EXPECT_EQ(qobject_cast<QDateTimeEdit*>(Ctrl(hStat, IDC_STAT_DATE))->date(), rDate);
            Cancel(hStat);
        });
        Click(hSheet, IDC_ADD);
        Cancel(hSheet);
    }
    // Whether a member's field holds exactly the text.
    bool HasMember(int nField, const char* pszText)
    {
        const CMembers& rMembers = DB().m_oMembers;
        for (int n = 0; n < rMembers.RowCount(); ++n)
            if (std::string(rMembers.Row(n)[nField].GetString()) == pszText)
                return true;
        return false;
    }
    Texts ShownNames(int nView)
    {
        Texts vNames;
        CListView& rGrid = View(nView).Grid();
        for (int n = 0; n < rGrid.ItemCount(); ++n)
            if (!rGrid.ItemHidden(n))
                vNames.push_back(rGrid.ItemText(n, 0).c_str());
        return vNames;
    }
};

// The demo club: a season's members with their balances and a balance
// sheet of many items, in a file of its own.
class DemoListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CTBKDB oDB;
        CDemoClub(oDB).Build();
        CFile oFile;
        oFile.Create(m_strClub.c_str());
        CClubFile::Write(oDB, oFile);
        oFile.Close();
    }
    static CGridViewDlg& View(CRunningApp& rApp, int nView)
    {
        return dynamic_cast<CGridViewDlg&>(rApp.Split().View(nView));
    }
    static Texts Column(CGridViewDlg& rView, int nColumn)
    {
        Texts vTexts;
        for (int n = 0; n < rView.Grid().ItemCount(); ++n)
            vTexts.push_back(rView.Grid().ItemText(n, nColumn).c_str());
        return vTexts;
    }
    std::string Settings() const { return m_oDir.File("Pitchlore.ini"); }

    CTempDir m_oDir;
    const std::string m_strClub = m_oDir.File("demo.tbk");
};

constexpr int MEMBERS_BALANCE = 6;
constexpr int BALSHEET_BALANCE = 4;
constexpr int ACCOUNTS_BALANCE = 1;

TEST_F(DemoListTest, HeaderClicksSortByBalanceBothWaysWithTheTotalLast)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    struct Case
    {
        int nView;
        int nColumn;
        bool bTotal;
    } aCases[] = {{MEMBERS_VIEW, MEMBERS_BALANCE, false},
                  {BALSHEET_VIEW, BALSHEET_BALANCE, true},
                  {ACCOUNTS_VIEW, ACCOUNTS_BALANCE, true}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nView);
        oRun.Run(ID_VIEW_FIRST + c.nView);
        CGridViewDlg& rView = View(oRun, c.nView);
        ASSERT_GT(rView.Grid().ItemCount(), 2);
        QHeaderView* pHeader = ListOf(rView)->header();
        EXPECT_FALSE(pHeader->isSortIndicatorShown());
        for (const bool bDescending : {false, true})
        {
            SCOPED_TRACE(bDescending);
            ClickHeader(rView, c.nColumn);
            EXPECT_EQ(rView.SortColumn(), c.nColumn);
            EXPECT_EQ(rView.SortDescending(), bDescending);
            EXPECT_TRUE(pHeader->isSortIndicatorShown());
            EXPECT_EQ(pHeader->sortIndicatorSection(), c.nColumn);
            EXPECT_EQ(pHeader->sortIndicatorOrder(), bDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
            Texts vNames = Column(rView, 0);
            std::vector<double> vAmounts = Amounts(Column(rView, c.nColumn));
            if (c.bTotal)
            {
                EXPECT_EQ(vNames.back(), "TOTAL");
                vAmounts.pop_back();
                vNames.pop_back();
                EXPECT_EQ(std::count(vNames.begin(), vNames.end(), "TOTAL"), 0);
            }
            // Not one order by accident: the amounts differ.
            EXPECT_NE(vAmounts.front(), vAmounts.back());
            if (bDescending)
                EXPECT_TRUE(std::is_sorted(vAmounts.rbegin(), vAmounts.rend()));
            else
                EXPECT_TRUE(std::is_sorted(vAmounts.begin(), vAmounts.end()));
        }
    }
}

TEST_F(DemoListTest, SortAndWidthsComeBackAfterARestart)
{
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
        CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
        ClickHeader(rMembers, MEMBERS_BALANCE);
        ClickHeader(rMembers, MEMBERS_BALANCE);
        ListOf(rMembers)->header()->resizeSection(0, 234);
        oRun.Run(ID_VIEW_REFEREES);
        ClickHeader(View(oRun, REFEREES_VIEW), 1);
        oRun.Stop();
    }
    const CIniFile oIni(Settings().c_str());
    EXPECT_EQ(oIni.ReadInt("List.Members", "SortColumn", -9), MEMBERS_BALANCE);
    EXPECT_TRUE(oIni.ReadBool("List.Members", "Descending", false));

    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
    EXPECT_EQ(rMembers.SortColumn(), MEMBERS_BALANCE);
    EXPECT_TRUE(rMembers.SortDescending());
    // In a window wide enough for the stored widths.
    oRun.Wnd().Move(CRect(0, 0, 1400, 700), true);
    ProcessEvents();
    EXPECT_EQ(rMembers.Grid().ColumnWidth(0), 234);
    const std::vector<double> vAmounts = Amounts(Column(rMembers, MEMBERS_BALANCE));
    EXPECT_TRUE(std::is_sorted(vAmounts.rbegin(), vAmounts.rend()));
    EXPECT_EQ(ListOf(rMembers)->header()->sortIndicatorSection(), MEMBERS_BALANCE);
    EXPECT_EQ(ListOf(rMembers)->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    CGridViewDlg& rReferees = View(oRun, REFEREES_VIEW);
    EXPECT_EQ(rReferees.SortColumn(), 1);
    EXPECT_FALSE(rReferees.SortDescending());
    // A list never sorted keeps its own order.
    EXPECT_EQ(View(oRun, FIXTURES_VIEW).SortColumn(), ListLayout::OWN_ORDER);
}

// A view's window is made when the view is first shown, here after the
// main window was resized: it fills the pane as the pane is then, and shows
// the sort and the widths its list was left with.
TEST_F(DemoListTest, AViewMadeWhenFirstShownFillsItsPaneAndKeepsItsLayout)
{
    {
        CIniFile oIni(Settings().c_str());
        oIni.WriteString("List.Referees", "SortColumn", "1");
        oIni.WriteBool("List.Referees", "Descending", true);
        oIni.WriteString("List.Referees", "Widths", "150,90,80");
    }
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    CGridViewDlg& rReferees = View(oRun, REFEREES_VIEW);
    EXPECT_FALSE(rReferees.Exists());
    CRect rcWnd = oRun.Wnd().Placement();
    rcWnd.right -= 40;
    rcWnd.bottom -= 30;
    oRun.Wnd().Move(rcWnd, true);
    ProcessEvents();
    oRun.Run(ID_VIEW_REFEREES);
    ASSERT_TRUE(rReferees.Exists());
    EXPECT_TRUE(rReferees.IsVisible());
    const CRect rcPane = oRun.Split().PaneRect(1);
    const QRect rcView = rReferees.Handle()->geometry();
    EXPECT_EQ(QRect(rcPane.left, rcPane.top, rcPane.Width(), rcPane.Height()), rcView);
    EXPECT_EQ(rReferees.SortColumn(), 1);
    EXPECT_TRUE(rReferees.SortDescending());
    EXPECT_EQ(ListOf(rReferees)->header()->sortIndicatorSection(), 1);
    EXPECT_EQ(ListOf(rReferees)->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(rReferees.Grid().ColumnWidth(0), 150);
    EXPECT_EQ(rReferees.Grid().ColumnWidth(1), 90);
    const Texts vPhones = Column(rReferees, 1);
    ASSERT_GT(vPhones.size(), 1u);
    EXPECT_TRUE(std::is_sorted(vPhones.rbegin(), vPhones.rend(), [](const std::string& s1, const std::string& s2) {
        return CCollation::Compare(s1.c_str(), s2.c_str()) < 0;
    }));
    EXPECT_EQ(rReferees.Grid().ItemCount(), oRun.Doc()->DB().m_oReferees.RowCount());
    oRun.Stop();
}

// The members list left with its names widened, the program closed: on the
// next start every column is on the list, the balances whole at its right
// edge, with nothing to scroll across to; a stored layout wider than the list is
// scaled back, and comes back whole when the window is wide enough.
TEST_F(DemoListTest, AWidenedLayoutComesBackWithTheBalancesInSight)
{
    const auto ExpectAllInSight = [](CGridViewDlg& rMembers) {
        QTreeWidget* pList = ListOf(rMembers);
        QHeaderView* pHeader = pList->header();
        EXPECT_LE(pHeader->sectionViewportPosition(MEMBERS_BALANCE) + pHeader->sectionSize(MEMBERS_BALANCE),
                  pList->viewport()->width());
        EXPECT_GE(pHeader->sectionSize(MEMBERS_BALANCE), rMembers.Grid().ContentWidth(MEMBERS_BALANCE));
        EXPECT_LE(pHeader->length(), pList->viewport()->width()) << "nothing to scroll to";
    };
    int nNameWidth = 0;
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
        CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
        QHeaderView* pHeader = ListOf(rMembers)->header();
        // The user drags the name's edge out until the balances leave the list.
        nNameWidth = pHeader->sectionSize(0) + ListOf(rMembers)->viewport()->width();
        pHeader->resizeSection(0, nNameWidth);
        ProcessEvents();
        EXPECT_GT(pHeader->length(), ListOf(rMembers)->viewport()->width()) << "the user's own drag is his";
        oRun.Stop();
    }
    EXPECT_EQ(
        CIniFile(Settings().c_str()).ReadString("List.Members", "Widths", "").Find(std::to_string(nNameWidth).c_str()),
        0);
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
        CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
        ExpectAllInSight(rMembers);
        // The name is still the widest, narrowed with the others in proportion.
        for (int nColumn = 1; nColumn < MEMBERS_BALANCE; ++nColumn)
            EXPECT_GT(rMembers.Grid().ColumnWidth(0), rMembers.Grid().ColumnWidth(nColumn)) << nColumn;
        oRun.Stop();
    }
    // The layout of the report: the last column had shown at 103 px.
    CIniFile(Settings().c_str()).WriteString("List.Members", "Widths", "237,150,150,85,75,94,147");
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
    ExpectAllInSight(rMembers);
    // Wide enough, every stored width is whole again.
    oRun.Wnd().Move(CRect(0, 0, 1400, 700), true);
    ProcessEvents();
    const std::vector<int> vStored{237, 150, 150, 85, 75, 94};
    for (int nColumn = 0; nColumn < MEMBERS_BALANCE; ++nColumn)
        EXPECT_EQ(rMembers.Grid().ColumnWidth(nColumn), vStored[static_cast<size_t>(nColumn)]) << nColumn;
    ExpectAllInSight(rMembers);
}

TEST_F(DemoListTest, SettingsNoListCanUseReadAsNothingStored)
{
    struct Case
    {
        const char* pszSort;
        const char* pszWidths;
    } aCases[] = {
        // Fixtures have seven columns.
        {"99", "100,100,100,100,100,100,100,100"},   // no such column; one width too many
        {"-7", "100,abc,100,100,100,100,100"},       // not a number among them
        {"12abc", "100,-5,100,100,100,100,100"},     // a width no column can have
        {"", "100,100,100,100,100,100,99999"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszWidths);
        {
            CIniFile oIni(Settings().c_str());
            oIni.WriteString("List.Fixtures", "SortColumn", c.pszSort);
            oIni.WriteString("List.Fixtures", "Widths", c.pszWidths);
        }
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
        oRun.Run(ID_VIEW_FIRST + FIXTURES_VIEW);
        CGridViewDlg& rFixtures = View(oRun, FIXTURES_VIEW);
        EXPECT_EQ(rFixtures.SortColumn(), ListLayout::OWN_ORDER);
        // Shown, the first column keeps its fitted width, never one of the file's.
        oRun.Run(ID_VIEW_FIXTURES);
        EXPECT_GE(rFixtures.Grid().ColumnWidth(0), rFixtures.Grid().ContentWidth(0));
        EXPECT_NE(rFixtures.Grid().ColumnWidth(0), 100);
        oRun.Stop();
    }
}

TEST_F(DemoListTest, TheDefaultWindowShowsTheListsWhole)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    const QRect rcScreen = QGuiApplication::primaryScreen()->availableGeometry();
    const CRect rcDefault = CAppWnd::DefaultRect();
    EXPECT_TRUE(rcScreen.contains(QRect(rcDefault.left, rcDefault.top, rcDefault.Width(), rcDefault.Height())));
    // The size a first start asks for, whatever this screen lets it have.
    oRun.Wnd().Move(CAppWnd::DEFAULT_RECT, true);
    ProcessEvents();
    for (int nView : {MEMBERS_VIEW, BALSHEET_VIEW})
    {
        SCOPED_TRACE(nView);
        oRun.Run(ID_VIEW_FIRST + nView);
        CGridViewDlg& rView = View(oRun, nView);
        QTreeWidget* pList = ListOf(rView);
        // Every column but the last, which takes the rest, shows its texts whole.
        for (int nColumn = 0; nColumn + 1 < rView.Grid().ColumnCount(); ++nColumn)
            EXPECT_GE(rView.Grid().ColumnWidth(nColumn), rView.Grid().ContentWidth(nColumn)) << nColumn;
        const int nLast = rView.Grid().ColumnCount() - 1;
        EXPECT_GE(rView.Grid().ColumnWidth(nLast), rView.Grid().ContentWidth(nLast));
        EXPECT_LE(pList->header()->length(), pList->viewport()->width());
    }
}

TEST_F(GridSortFindTest, FindBoxKeepsTheMatchingMembersAndDeleteTakesTheVisibleOne)
{
    Open();
    CGridViewDlg& rMembers = View(MEMBERS_VIEW);
    Select(MEMBERS_VIEW, "Brown");
    QLineEdit* pFind = FindBoxOf(rMembers);
    ASSERT_NE(pFind, nullptr);
    InLoop([&] {
        PressKey(m_oApp.Wnd().Handle(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(pFind->window()->focusWidget(), pFind);
        QTest::keyClicks(pFind, "SMI");
        ProcessEvents();
        EXPECT_EQ(ShownNames(MEMBERS_VIEW), (Texts{"Smith, Ann"}));
        // Brown went out of sight, and with him the selection.
        EXPECT_EQ(Selected(MEMBERS_VIEW), "Smith, Ann");
        EXPECT_EQ(m_oApp.StatusHint(), "1 of 3 members");
        // A menu's hints pass; the count comes back when the menu closes.
        m_oApp.Wnd().AppStatusBar().Hint("Some menu's hint");
        m_oApp.Wnd().SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0);
        EXPECT_EQ(m_oApp.StatusHint(), "1 of 3 members");

        // The box's own editing keys stay the box's.
        CUiScript::QueueMsgAnswer(IDYES);
        for (Qt::Key eKey : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_End, Qt::Key_Backspace})
            PressKey(pFind, eKey);
        PressKey(pFind, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(CUiScript::PendingMsgAnswers(), 1);
        EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
        EXPECT_EQ(pFind->text(), QStringLiteral("M"));
        CUiScript::Reset();
        QTest::keyClicks(pFind, "smi");
        ProcessEvents();
        EXPECT_EQ(pFind->text(), QStringLiteral("smi"));

        // Enter hands the focus to the list, where Delete takes the member shown.
        PressKey(pFind, Qt::Key_Return);
        EXPECT_EQ(pFind->window()->focusWidget(), ListOf(rMembers));
        CUiScript::QueueMsgAnswer(IDYES);
        PressKey(ListOf(rMembers), Qt::Key_Delete);
        EXPECT_EQ(m_oApp.LastMessage().rfind("Delete the member: Ann Smith?", 0), 0u);
        EXPECT_EQ(DB().m_oMembers.RowCount(), 2);
        EXPECT_TRUE(HasMember(CMembers::SURNAME, "Brown"));

        // Escape empties the box: everyone is back.
        PressKey(pFind, Qt::Key_Escape);
        EXPECT_TRUE(pFind->text().isEmpty());
        EXPECT_EQ(ShownNames(MEMBERS_VIEW), (Texts{"adams, Zoe", "Brown"}));
        EXPECT_EQ(m_oApp.StatusHint(), "");
    });
}

// The keys go where the user looks: after a view key the list has the
// focus, the arrows move its selection and Delete takes the row moved to;
// after a sheet the focus is back in the list; the find box keeps it while
// the user types there.
TEST_F(GridSortFindTest, TheListHasTheFocusAndTheCommandsActOnTheRowMovedTo)
{
    Open();
    CGridViewDlg& rMembers = View(MEMBERS_VIEW);
    const auto Key = [](Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier) {
        QWidget* pFocus = QApplication::focusWidget();
        PressKey(pFocus != nullptr ? pFocus : CApp::This().MainWnd().Handle(), eKey, eModifiers);
    };
    InLoop([&] {
        m_oApp.Wnd().Handle()->activateWindow();
        Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(m_oApp.Split().CurrentView(), TEAMSELS_VIEW);
        Key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(m_oApp.Split().CurrentView(), MEMBERS_VIEW);
        EXPECT_EQ(QApplication::focusWidget(), ListOf(rMembers));
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        EXPECT_EQ(Selected(MEMBERS_VIEW), "Smith, Ann");
        CUiScript::QueueMsgAnswer(IDNO);
        Key(Qt::Key_Delete);
        EXPECT_EQ(m_oApp.LastMessage().rfind("Delete the member: Ann Smith?", 0), 0u) << m_oApp.LastMessage();
        EXPECT_EQ(QApplication::focusWidget(), ListOf(rMembers));

        // Enter edits the row the user is on; after the sheet, the list
        // again (the window's focus, as soon as the window is active again).
        Key(Qt::Key_Up);
        std::string strEdited;
        CDialogScript::Queue([&](QWidget* hSheet) {
            strEdited = qobject_cast<QLineEdit*>(Ctrl(hSheet, IDC_LAST_NAME))->text().toStdString();
            QTest::keyClick(hSheet, Qt::Key_Escape);
        });
        Key(Qt::Key_Return);
        EXPECT_EQ(strEdited, "Brown");
        EXPECT_EQ(m_oApp.Wnd().Handle()->focusWidget(), ListOf(rMembers));
        m_oApp.Wnd().Handle()->activateWindow();
        ProcessEvents();
        EXPECT_EQ(QApplication::focusWidget(), ListOf(rMembers));

        // Typing in the find box stays in it.
        Key(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "ad");
        ProcessEvents();
        EXPECT_EQ(QApplication::focusWidget(), FindBoxOf(rMembers));
        EXPECT_EQ(ShownNames(MEMBERS_VIEW), (Texts{"adams, Zoe"}));
    });
}

TEST_F(GridSortFindTest, TheFindBoxMatchesEveryShownText)
{
    Open();
    struct Case
    {
        int nView;
        const char* pszFind;
        Texts vShown;
        const char* pszCount;
    } aCases[] = {
        {MEMBERS_VIEW, "injured", {"adams, Zoe"}, "1 of 3 members"},
        {MEMBERS_VIEW, "960001", {"Smith, Ann"}, "1 of 3 members"},
        {REFEREES_VIEW, "adams", {"Adams, eve", "Adams, Rob"}, "2 of 3 referees"},
        {MEMBERS_VIEW, "smith", {"Smith, Ann"}, "1 of 3 members"},      // only in the first column
        {REFEREES_VIEW, "900123", {"Young, Ian"}, "1 of 3 referees"},   // only in the last, Phone #2
        {OPPONENTS_VIEW, "hill", {"Rovers"}, "1 of 2 opponents"},
        {FIXTURES_VIEW, "20/09", {"20/09/09"}, "1 of 2 fixtures"},
        {REFEREES_VIEW, "nobody", {}, "0 of 3 referees"},
        // The TOTAL row stays, and is not counted.
        {BALSHEET_VIEW, "nothing", {"TOTAL"}, "0 of 0 items"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszFind);
        Show(c.nView);
        QLineEdit* pFind = FindBoxOf(View(c.nView));
        pFind->clear();
        QTest::keyClicks(pFind, c.pszFind);
        ProcessEvents();
        EXPECT_EQ(ShownNames(c.nView), c.vShown);
        EXPECT_EQ(m_oApp.StatusHint(), c.pszCount);
        EXPECT_EQ(View(c.nView).Grid().Selection() >= 0, !c.vShown.empty());
        pFind->clear();
    }
    // A count shown goes with the club.
    Show(REFEREES_VIEW);
    QTest::keyClicks(FindBoxOf(View(REFEREES_VIEW)), "adams");
    EXPECT_EQ(m_oApp.StatusHint(), "2 of 3 referees");
    m_oApp.Run(ID_FILE_CLOSE);
    EXPECT_EQ(m_oApp.StatusHint(), "");
}

TEST_F(GridSortFindTest, AnAddedMemberTheFindBoxWouldHideEmptiesIt)
{
    Open();
    QLineEdit* pFind = FindBoxOf(View(MEMBERS_VIEW));
    QTest::keyClicks(pFind, "smi");
    ProcessEvents();
    CDialogScript::Queue([](QWidget* hSheet) {
        // The sheet opens with the focus in "First:", which takes the letters typed.
        QWidget* pFocus = hSheet->focusWidget();
        ASSERT_NE(pFocus, nullptr);
        EXPECT_EQ(CWnd::CtrlID(pFocus), IDC_FIRST_NAME);
        QTest::keyClicks(pFocus, "Kevin");
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    EXPECT_TRUE(HasMember(CMembers::FORENAME, "Kevin"));
    EXPECT_TRUE(pFind->text().isEmpty());
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Kevin");
    EXPECT_EQ(View(MEMBERS_VIEW).Grid().ItemCount(), 4);
}

TEST_F(GridSortFindTest, AddAndEditKeepTheChosenOrder)
{
    Open();
    CGridViewDlg& rMembers = View(MEMBERS_VIEW);
    // "Phone #1", the other way: the member with a phone first.
    ClickHeader(rMembers, 1);
    ClickHeader(rMembers, 1);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"Smith, Ann", "adams, Zoe", "Brown"}));
    CDialogScript::Queue([](QWidget* hSheet) {
        Type(hSheet, IDC_LAST_NAME, "Ziegler");
        Type(hSheet, IDC_STD_PHONE, "01632 960999");
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"Ziegler", "Smith, Ann", "adams, Zoe", "Brown"}));
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Ziegler");
    Select(MEMBERS_VIEW, "Brown");
    CDialogScript::Queue([](QWidget* hSheet) {
        Type(hSheet, IDC_STD_PHONE, "01632 960500");
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_EDIT);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"Ziegler", "Brown", "Smith, Ann", "adams, Zoe"}));
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Brown");
}

TEST_F(GridSortFindTest, TextColumnsSortWithoutRegardToCase)
{
    Open();
    Show(OPPONENTS_VIEW);
    CGridViewDlg& rOpponents = View(OPPONENTS_VIEW);
    // "Secretary": surname, then forename; the club without one first.
    ClickHeader(rOpponents, 2);
    EXPECT_EQ(Column(OPPONENTS_VIEW, 2), (Texts{"", "Hill, Jo"}));
    ClickHeader(rOpponents, 0);
    EXPECT_EQ(Column(OPPONENTS_VIEW, 0), (Texts{"athletic", "Rovers"}));
    ClickHeader(rOpponents, 0);
    EXPECT_EQ(Column(OPPONENTS_VIEW, 0), (Texts{"Rovers", "athletic"}));
    Show(FIXTURES_VIEW);
    ClickHeader(View(FIXTURES_VIEW), 0);
    ClickHeader(View(FIXTURES_VIEW), 0);
    EXPECT_EQ(Column(FIXTURES_VIEW, 0), (Texts{"20/09/09", "06/09/09"}));
}

// Case and accents are set aside first: "Ó Súilleabháin" is among
// the O's and "Évans" among the E's, not after the Z's.
TEST_F(GridSortFindTest, NamesSortAsPeopleReadThem)
{
    Open();
    for (const char* pszSurname : {"Whitlock", "Ó Súilleabháin", "Oakes", "Évans"})
        Add(DB().m_oMembers, {{CMembers::SURNAME, pszSurname}});
    Show(FIXTURES_VIEW);
    Show(MEMBERS_VIEW);
    const Texts vAscending = {"adams, Zoe", "Brown", "Évans", "Ó Súilleabháin", "Oakes", "Smith, Ann", "Whitlock"};
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), vAscending);
    ClickHeader(View(MEMBERS_VIEW), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), vAscending);
    ClickHeader(View(MEMBERS_VIEW), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), Texts(vAscending.rbegin(), vAscending.rend()));
}

TEST_F(GridSortFindTest, FixtureSheetOffersTheClubFirstAndDatesItsStatisticsByTheMatch)
{
    Open();
    DB().m_oClubDetails.Row(0)[CClubDetails::NAME] = "Town FC";
    Show(FIXTURES_VIEW);
    Select(FIXTURES_VIEW, "20/09/09");
    CDialogScript::Queue([](QWidget* hSheet) {
        for (int iID : {IDC_FIX_HOME, IDC_FIX_AWAY})
        {
            auto* pList = qobject_cast<QComboBox*>(Ctrl(hSheet, iID));
            ASSERT_NE(pList, nullptr);
            QStringList vItems;
            for (int n = 0; n < pList->count(); ++n)
                vItems << pList->itemText(n);
            // The fixture's own side, which no opponent is called, among
            // them; an empty one after them.
            const QStringList vExpected = iID == IDC_FIX_HOME ? QStringList{"Town FC", "athletic", "Later FC", "Rovers"}
                                                              : QStringList{"Town FC", "athletic", "Rovers", ""};
            EXPECT_EQ(vItems, vExpected) << iID;
        }
        qobject_cast<QDateTimeEdit*>(Ctrl(hSheet, IDC_FIX_DATE))->setDate(QDate(2009, 10, 4));
        ExpectNewStatDate(hSheet, QDate(2009, 10, 4));
    });
    m_oApp.Run(ID_VIEWCMD_EDIT);
}

TEST_F(GridSortFindTest, StatisticsSortFromTheirHeader)
{
    Open();
    Select(MEMBERS_VIEW, "Smith, Ann");
    CDialogScript::Queue([](QWidget* hSheet) {
        ChooseTab(hSheet, "Statistics");
        auto* pGrid = qobject_cast<QTreeWidget*>(Ctrl(hSheet, IDC_STATS_GRID));
        ASSERT_NE(pGrid, nullptr);
        // Two more lines, dated today, after the one of the first day.
        for (const char* pszValue : {"5", "0.5"})
        {
            CDialogScript::Queue([pszValue](QWidget* hStat) {
                Type(hStat, IDC_STAT_VALUE, pszValue);
                Click(hStat, IDOK);
            });
            Click(hSheet, IDC_ADD);
        }
        const auto Values = [pGrid] {
            QStringList vValues;
            for (int n = 0; n < pGrid->topLevelItemCount(); ++n)
                vValues << pGrid->topLevelItem(n)->text(2);
            return vValues;
        };
        // The goals are counts; the new lines' type (the first, Bookings)
        // has a half, so its values show their decimals.
        EXPECT_EQ(Values(), (QStringList{"2", "5.00", "0.50"}));
        for (const bool bDescending : {false, true})
        {
            QHeaderView* pHeader = pGrid->header();
            QTest::mouseClick(
                pHeader->viewport(), Qt::LeftButton, Qt::NoModifier,
                QPoint(pHeader->sectionViewportPosition(2) + pHeader->sectionSize(2) / 2, pHeader->height() / 2));
            EXPECT_EQ(Values(), bDescending ? (QStringList{"5.00", "2", "0.50"}) : (QStringList{"0.50", "2", "5.00"}));
            EXPECT_EQ(pHeader->sortIndicatorSection(), 2);
        }
        Cancel(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_EDIT);
}

TEST_F(GridSortFindTest, OpponentAndRefereeStatisticsTakeTheirLastMatchDay)
{
    Open();
    CFixtures& rFixtures = DB().m_oFixtures;
    rFixtures.Row(0)[CFixtures::AWAY_TEAM] = "Rovers";
    rFixtures.Row(0)[CFixtures::REFEREE] = "Ian Young";
    rFixtures.Row(1)[CFixtures::HOME_TEAM] = "Rovers";
    const time_t tLater = Day(20, 9, 2009);
    const time_t tEarly = Day(6, 9, 2009);
    struct Case
    {
        const char* pszName;
        bool bReferee;
        time_t tUntil;
        time_t tExpected;
    } aCases[] = {
        {"Rovers", false, tLater, tLater},   {"Rovers", false, tLater - 1, tEarly}, {"rovers", false, tLater, 0},
        {"Ian Young", true, tLater, tLater}, {"Ian Young", true, tEarly, 0},        {"", false, tLater, 0},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.bReferee ? rFixtures.LastDateWithReferee(c.pszName, c.tUntil)
                             : rFixtures.LastDateWithSide(c.pszName, c.tUntil),
                  c.tExpected);
    }
    // Through the referee's sheet: a new statistic is dated by his match.
    Show(REFEREES_VIEW);
    Select(REFEREES_VIEW, "Young, Ian");
    CDialogScript::Queue([](QWidget* hSheet) { ExpectNewStatDate(hSheet, QDate(2009, 9, 20)); });
    m_oApp.Run(ID_VIEWCMD_EDIT);
}
}   // namespace
