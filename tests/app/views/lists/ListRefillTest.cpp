// The record lists filled only when the club changed: a view shown again
// over an unchanged club keeps its very items, its sort and its selection;
// a change made anywhere else (another view, an import, a deletion, a field
// set directly) is listed when the view is shown again; the find box keeps
// narrowing a list filled again.
#include "../ViewTestKit.h"

#include <QHeaderView>

#include <algorithm>
#include <functional>

namespace
{
class ListRefillTest : public ViewTest
{
public:
    // What a change case reaches of the open club.
    CTBKDB& Club() { return DB(); }
    bool SaveClub() { return m_oApp.Doc()->Save(); }
    QTreeWidget* ListOf(int nView) { return qobject_cast<QTreeWidget*>(View(nView).Grid().Handle()); }
    std::vector<QTreeWidgetItem*> Items(int nView)
    {
        std::vector<QTreeWidgetItem*> vItems;
        QTreeWidget* pList = ListOf(nView);
        for (int n = 0; n < pList->topLevelItemCount(); ++n)
            vItems.push_back(pList->topLevelItem(n));
        return vItems;
    }
    CRow& Member(const char* pszSurname)
    {
        CMembers& rMembers = DB().m_oMembers;
        for (int n = 0; n < rMembers.RowCount(); ++n)
            if (std::string(rMembers.Row(n)[CMembers::SURNAME].GetString()) == pszSurname)
                return rMembers.Row(n);
        ADD_FAILURE() << "no member " << pszSurname;
        return rMembers.NullRow();
    }
};

TEST_F(ListRefillTest, OpeningFillsEachListOnce)
{
    Open();
    EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), 1);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"adams, Zoe", "Brown", "Smith, Ann"}));
}

TEST_F(ListRefillTest, ShowingAgainOverAnUnchangedClubKeepsTheItemsSortAndSelection)
{
    Open();
    View(MEMBERS_VIEW).SortBy(0);
    View(MEMBERS_VIEW).SortBy(0);   // descending
    Select(MEMBERS_VIEW, "Brown");
    const std::vector<QTreeWidgetItem*> vBefore = Items(MEMBERS_VIEW);
    const int nFills = View(MEMBERS_VIEW).TEST_Fills();
    for (int nView : {FIXTURES_VIEW, REFEREES_VIEW, MEMBERS_VIEW, FIXTURES_VIEW, MEMBERS_VIEW})
        Show(nView);
    EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), nFills);
    EXPECT_EQ(Items(MEMBERS_VIEW), vBefore);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"Smith, Ann", "Brown", "adams, Zoe"}));
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Brown");
    EXPECT_TRUE(View(MEMBERS_VIEW).SortDescending());
}

TEST_F(ListRefillTest, ChangesMadeElsewhereAreListedWhenShownAgain)
{
    struct Case
    {
        const char* pszWhat;
        std::function<void(ListRefillTest&)> fnChange;
        Texts vNames;
        std::string strSelected;   // after the view is shown again
    } aCases[] = {
        {"a member added",
         [](ListRefillTest& t) {
             Add(t.Club().m_oMembers, {{CMembers::SURNAME, "Carter"}});
         },
         {"adams, Zoe", "Brown", "Carter", "Smith, Ann"},
         "Brown"},
        {"a name changed",
         [](ListRefillTest& t) { t.Member("Brown")[CMembers::FORENAME] = "Bo"; },
         {"adams, Zoe", "Brown, Bo", "Smith, Ann"},
         "Brown, Bo"},
        {"a member deleted",
         [](ListRefillTest& t) { t.Club().m_oMembers.DeleteRow(t.Member("Smith")); },
         {"adams, Zoe", "Brown"},
         "Brown"},
        {"the club saved after a change",
         [](ListRefillTest& t) {
             Add(t.Club().m_oMembers, {{CMembers::SURNAME, "Dale"}});
             ASSERT_TRUE(t.SaveClub());
         },
         {"adams, Zoe", "Brown", "Dale", "Smith, Ann"},
         "Brown"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        Open();
        Select(MEMBERS_VIEW, "Brown");
        Show(FIXTURES_VIEW);
        c.fnChange(*this);
        Show(MEMBERS_VIEW);
        EXPECT_EQ(Column(MEMBERS_VIEW, 0), c.vNames);
        EXPECT_EQ(Selected(MEMBERS_VIEW), c.strSelected);
        // Once in step, showing it again costs no fill.
        const int nFills = View(MEMBERS_VIEW).TEST_Fills();
        Show(FIXTURES_VIEW);
        Show(MEMBERS_VIEW);
        EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), nFills);
        if (m_oApp.Doc()->Modified())
            CUiScript::QueueMsgAnswer(IDNO);
        OpenNewClub();
        CUiScript::Reset();
    }
}

TEST_F(ListRefillTest, DeleteAllInAnotherViewIsListedHere)
{
    Open();
    Show(FIXTURES_VIEW);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    ASSERT_EQ(DB().m_oFixtures.RowCount(), 0);
    Show(MEMBERS_VIEW);
    Show(FIXTURES_VIEW);
    EXPECT_EQ(View(FIXTURES_VIEW).Grid().ItemCount(), 0);
    EXPECT_EQ(Selected(FIXTURES_VIEW), "(none)");
}

TEST_F(ListRefillTest, TheFindBoxNarrowsAListFilledAgain)
{
    Open();
    auto* pFind = qobject_cast<QLineEdit*>(View(MEMBERS_VIEW).FindBox().Handle());
    ASSERT_NE(pFind, nullptr);
    pFind->setFocus();
    QTest::keyClicks(pFind, "ar");
    ProcessEvents();
    Show(FIXTURES_VIEW);
    Add(DB().m_oMembers, {{CMembers::SURNAME, "Carter"}});
    Add(DB().m_oMembers, {{CMembers::SURNAME, "Evans"}});
    Show(MEMBERS_VIEW);
    Texts vShown;
    CListView& rGrid = View(MEMBERS_VIEW).Grid();
    for (int n = 0; n < rGrid.ItemCount(); ++n)
        if (!rGrid.ItemHidden(n))
            vShown.push_back(rGrid.ItemText(n, 0).c_str());
    EXPECT_EQ(rGrid.ItemCount(), 5);
    EXPECT_EQ(vShown, (Texts{"Carter"}));
    EXPECT_EQ(std::string(View(MEMBERS_VIEW).CountText().c_str()), "1 of 5 members");
}
}   // namespace

namespace
{
TEST_F(ListRefillTest, AnOpenFillsOnlyTheViewOnScreenAndEachOtherWhenFirstShown)
{
    Open();
    EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), 1);
    for (int nView : {FIXTURES_VIEW, OPPONENTS_VIEW, REFEREES_VIEW})
    {
        SCOPED_TRACE(nView);
        EXPECT_EQ(View(nView).TEST_Fills(), 0);
        EXPECT_FALSE(View(nView).Exists()) << "a view's window is made when it is first shown";
    }
    Show(FIXTURES_VIEW);
    EXPECT_EQ(View(FIXTURES_VIEW).TEST_Fills(), 1);
    EXPECT_EQ(View(FIXTURES_VIEW).Grid().ItemCount(), DB().m_oFixtures.RowCount());
    EXPECT_EQ(View(FIXTURES_VIEW).Grid().Selection(), 0);
    Show(MEMBERS_VIEW);
    Show(FIXTURES_VIEW);
    EXPECT_EQ(View(FIXTURES_VIEW).TEST_Fills(), 1);
    EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), 1);
}

// A long list formats the cells it shows, not every cell of every row.
TEST_F(ListRefillTest, ALongListFormatsWhatItShows)
{
    Open();
    Show(FIXTURES_VIEW);
    for (int n = 0; n < 2000; ++n)
        Add(DB().m_oMembers, {{CMembers::SURNAME, "Many"}});
    Show(MEMBERS_VIEW);
    CListView& rGrid = View(MEMBERS_VIEW).Grid();
    ASSERT_EQ(rGrid.ItemCount(), 2003);
    ListOf(MEMBERS_VIEW)->grab();
    EXPECT_GT(rGrid.TextsAsked(), 0);
    EXPECT_LT(rGrid.TextsAsked(), 2003 * 2);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0).back(), "Smith, Ann");
}

// Rows deleted under a list on screen, before it formatted them, are never
// read: their cells stay empty until the list is filled again, which it
// asks for itself.
TEST_F(ListRefillTest, RowsDeletedUnderAShownListAreNotReadAndTheListFillsAgain)
{
    Open();
    Show(FIXTURES_VIEW);
    for (int n = 0; n < 300; ++n)
        Add(DB().m_oMembers, {{CMembers::SURNAME, "Zz"}});
    CRow& rGone = Add(DB().m_oMembers, {{CMembers::SURNAME, "Zzz Gone"}});   // last, far off screen
    Show(MEMBERS_VIEW);
    const int nFills = View(MEMBERS_VIEW).TEST_Fills();
    CListView& rGrid = View(MEMBERS_VIEW).Grid();
    ASSERT_EQ(rGrid.ItemCount(), 304);
    const int nAsked = rGrid.TextsAsked();
    ASSERT_LT(nAsked, 304);
    DB().m_oMembers.DeleteRow(rGone);   // as a command elsewhere might
    EXPECT_STREQ(rGrid.ItemText(303, 0), "");
    EXPECT_EQ(rGrid.TextsAsked(), nAsked + 1);
    ProcessEvents();
    EXPECT_EQ(View(MEMBERS_VIEW).TEST_Fills(), nFills + 1);
    ASSERT_EQ(rGrid.ItemCount(), 303);
    EXPECT_STREQ(rGrid.ItemText(302, 0), "Zz");
    EXPECT_STREQ(rGrid.ItemText(0, 0), "adams, Zoe");
}

// The list's own Delete leaves the other rows' texts to be formatted as usual.
TEST_F(ListRefillTest, ADeletionThroughTheListKeepsTheOtherTextsComing)
{
    Open();
    Show(FIXTURES_VIEW);
    Add(DB().m_oMembers, {{CMembers::SURNAME, "Gone"}});
    Show(MEMBERS_VIEW);
    Select(MEMBERS_VIEW, "Gone");
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"adams, Zoe", "Brown", "Smith, Ann"}));
}
}   // namespace
