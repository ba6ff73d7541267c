#include "GuiTestApp.h"

#include "sash/gui/CheckListView.h"
#include "sash/gui/ColumnFit.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/ListBox.h"
#include "sash/gui/ListView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
constexpr int IDC_GRID = 1033, IDC_TYPES = 1066, IDC_COLUMNS = 1068, IDC_PEOPLE = 1069;

constexpr DlgItem ITEMS[] = {
    {DlgItemKind::LIST_VIEW, IDC_GRID, nullptr, 5, 5, 190, 80, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, nullptr},
    {DlgItemKind::LIST_BOX, IDC_TYPES, nullptr, 5, 90, 90, 60, LBS_NOTIFY | LBS_SORT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_COLUMNS, nullptr, 100, 90, 95, 60, LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER,
     nullptr},
    {DlgItemKind::LIST_VIEW, IDC_PEOPLE, nullptr, 5, 155, 190, 80, LVS_REPORT | LVS_SHOWSELALWAYS, nullptr},
};
constexpr DlgTemplate TEMPLATE{9301, "Lists", 200, 240, 0, ITEMS};

// A dialog that records the selection changes its grid reports through its
// control-message table.
class CListsDlg : public CDialog
{
public:
    CListsDlg() : CDialog(TEMPLATE.iRscID)
    {
        const CtrlEntry aCtrls[] = {{IDC_GRID, &m_lvGrid},
                                    {IDC_TYPES, &m_lbTypes},
                                    {IDC_COLUMNS, &m_lvColumns},
                                    {IDC_PEOPLE, &m_lvPeople},
                                    {0, nullptr}};
        SetCtrlTable(aCtrls);
        CtrlMsgTable(s_aMsgs);
    }
    LRESULT OnGridChanged(NMHDR& rHdr)
    {
        const auto& rInfo = reinterpret_cast<const NMLISTVIEW&>(rHdr);
        if ((rInfo.uNewState & LVIS_SELECTED) != 0)
            m_vSelected.push_back(rInfo.iItem);
        return 0;
    }
    void OnTypeChanged() { ++m_nTypeChanges; }
    LRESULT OnGridColumnSized(NMHDR& rHdr)
    {
        m_vSized.push_back(reinterpret_cast<const NMLISTVIEW&>(rHdr).iSubItem);
        return 0;
    }
    LRESULT OnGridChoice(NMHDR& rHdr)
    {
        const auto& rInfo = reinterpret_cast<const NMCELLCHOICE&>(rHdr);
        m_vChoices.push_back({rInfo.iItem, rInfo.iSubItem, rInfo.iChoice});
        return 0;
    }

    CListView m_lvGrid;
    CListBox m_lbTypes;
    CCheckListView m_lvColumns;
    CListView m_lvPeople;   // several rows can be selected
    std::vector<int> m_vSelected;
    std::vector<int> m_vSized;   // the columns HDN_ENDTRACK told of
    int m_nTypeChanges = 0;
    std::vector<std::array<int, 3>> m_vChoices;   // item, column, choice

private:
    static const CtrlMsg s_aMsgs[];
};
const CMsgWnd::CtrlMsg CListsDlg::s_aMsgs[] = {
    CtrlMsg::Notify(IDC_GRID, LVN_ITEMCHANGED, &CListsDlg::OnGridChanged),
    CtrlMsg::Notify(IDC_GRID, LVN_CELLCHOICE, &CListsDlg::OnGridChoice),
    CtrlMsg::Command(IDC_TYPES, LBN_SELCHANGE, &CListsDlg::OnTypeChanged),
    CtrlMsg::Notify(IDC_GRID, HDN_ENDTRACK, &CListsDlg::OnGridColumnSized),
    CtrlMsg::End(),
};

// A negative result puts the first item ahead, so data 50 comes before 10. The values are compared
// rather than subtracted because an LPARAM difference may not fit into an int.
int ByDataDescending(LPARAM l1, LPARAM l2, LPARAM /*lSort*/)
{
    return l1 > l2 ? -1 : (l1 < l2 ? 1 : 0);
}

class ListViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        // The dialog was constructed with the template's id alone, so the template has to be
        // registered before RunModeless needs it.
        CDlgTemplates::Add(TEMPLATE);
        ASSERT_TRUE(m_oDlg.RunModeless(m_oParent.Wnd()));
        CListView& rGrid = m_oDlg.m_lvGrid;
        rGrid.InsertColumn(0, "Name", rGrid.StringWidth(10));
        rGrid.InsertColumn(1, "Fee", 50, LVCFMT_RIGHT);
        const char* apszNames[] = {"Smith", "Jones", "Brown", "Smithson", "Evans"};
        for (int i = 0; i < 5; ++i)
        {
            rGrid.InsertItem(i, apszNames[i]);
            // The rows carry 10, 20, 30, 40 and 50, which lets a test recognise a row by its data
            // after sorting.
            rGrid.ItemData(i, 10 * (i + 1));
            rGrid.ItemText(i, 1, "1.00");
        }
    }

    // Declared before the dialog so that it is destroyed after it.
    CTestParent m_oParent;
    CListsDlg m_oDlg;
};

TEST_F(ListViewTest, SelectClamps)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    struct Case
    {
        // With five rows the valid range is 0 to 4: -1 is raised to 0, while 5 and 99 are lowered
        // to 4.
        int iAsked, iSelected;
    } aCases[] = {{-1, 0}, {99, 4}, {2, 2}, {5, 4}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.iAsked);
        rGrid.Select(c.iAsked);
        EXPECT_EQ(rGrid.Selection(), c.iSelected);
        EXPECT_EQ(rGrid.ItemState(c.iSelected, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    }
    // One entry for each Select above. Unlike the list box below, the grid does notify when the
    // program itself selects.
    EXPECT_EQ(m_oDlg.m_vSelected, (std::vector<int>{0, 4, 2, 4}));

    CListBox& rTypes = m_oDlg.m_lbTypes;
    rTypes.Select(0);   // empty: nothing happens
    EXPECT_EQ(rTypes.CurSel(), -1);
    for (const char* psz : {"Goals", "assists", "Cards"})
        rTypes.Add(psz);
    EXPECT_EQ(rTypes.ItemText(0), "assists");   // sorted, case ignored
    EXPECT_EQ(rTypes.ItemText(2), "Goals");
    // Three entries now, so 99 ends at 2.
    for (const Case& c : {Case{-1, 0}, Case{99, 2}, Case{1, 1}})
    {
        SCOPED_TRACE(c.iAsked);
        rTypes.Select(c.iAsked);
        EXPECT_EQ(rTypes.CurSel(), c.iSelected);
    }
    EXPECT_EQ(m_oDlg.m_nTypeChanges, 0);   // the program's own selections do not notify
    auto* pList = qobject_cast<QListWidget*>(rTypes.Handle());
    // A real click in the middle of the first entry. Entry 1 was selected before, so this is a
    // change and notifies once.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pList->item(0)).center());
    EXPECT_EQ(rTypes.CurSel(), 0);
    EXPECT_EQ(m_oDlg.m_nTypeChanges, 1);
}

// A sorted list box places names as people read them: case and accents
// set aside first, then the exact text; a name of another script after the
// Latin ones.
TEST_F(ListViewTest, ASortedListBoxPlacesNamesAsTheyAreRead)
{
    CListBox& rTypes = m_oDlg.m_lbTypes;
    for (const char* psz : {"Zoë", "Şahin", "smith", "Émile", "Ærø", "Ölz", "Ελένη", "emile", "Smith"})
        rTypes.Add(psz);
    const std::vector<std::string> vExpected = {"Ærø",   "emile", "Émile", "Ölz",  "Şahin",
                                                "Smith", "smith", "Zoë",   "Ελένη"};
    ASSERT_EQ(rTypes.Count(), static_cast<int>(vExpected.size()));
    for (int n = 0; n < rTypes.Count(); ++n)
        EXPECT_EQ(std::string(rTypes.ItemText(n).c_str()), vExpected[static_cast<size_t>(n)]) << n;
}

TEST_F(ListViewTest, ItemsFindAndSort)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    EXPECT_EQ(rGrid.ItemCount(), 5);
    EXPECT_EQ(rGrid.ColumnCount(), 2);
    EXPECT_EQ(rGrid.FindItem("smith", false), 0);
    // The last argument is the row to start after. Searching after row 0 passes over Smith, so a
    // whole match finds nothing, while the partial match on the next line reaches Smithson in row
    // 3.
    EXPECT_EQ(rGrid.FindItem("smith", false, 0), -1);
    EXPECT_EQ(rGrid.FindItem("smith", true, 0), 3);
    EXPECT_EQ(rGrid.FindItem("Nobody", true), -1);
    EXPECT_EQ(rGrid.FindItem(LPARAM(40)), 3);
    // The search by data also starts after the given row, so row 3 does not find itself.
    EXPECT_EQ(rGrid.FindItem(LPARAM(40), 3), -1);

    rGrid.Select(1);   // Jones
    rGrid.Sort(&ByDataDescending, 0);
    EXPECT_EQ(rGrid.ItemText(0, 0), "Evans");
    EXPECT_EQ(rGrid.ItemText(4, 0), "Smith");
    EXPECT_EQ(rGrid.ItemData(4), 10);
    EXPECT_EQ(rGrid.ItemText(4, 1), "1.00");
    // Jones carries 20; in the order 50, 40, 30, 20, 10 that is row 3, though it was selected as
    // row 1.
    EXPECT_EQ(rGrid.Selection(), 3);   // the selection stays on its item

    rGrid.Delete(0);
    EXPECT_EQ(rGrid.ItemCount(), 4);
    const CString strLong(std::string(300, 'x').c_str());
    rGrid.ItemText(0, 1, strLong);
    // Of the 300 characters put in, 255 come back.
    EXPECT_EQ(rGrid.ItemText(0, 1).Length(), 255);
    rGrid.DeleteAll();
    EXPECT_EQ(rGrid.ItemCount(), 0);
    // An empty list has no row to clamp to, so nothing is selected.
    rGrid.Select(0);
    EXPECT_EQ(rGrid.Selection(), -1);
}

TEST_F(ListViewTest, ColumnsGoInAtTheirPlace)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    // The new column takes place 1 and pushes Fee to 2. The cells must move with their heading:
    // 1.00 is then read from column 2, and column 1 is empty.
    EXPECT_EQ(rGrid.InsertColumn(1, "Paid", 40), 1);
    auto* pTree = qobject_cast<QTreeWidget*>(rGrid.Handle());
    EXPECT_EQ(pTree->headerItem()->text(1), QStringLiteral("Paid"));
    EXPECT_EQ(pTree->headerItem()->text(2), QStringLiteral("Fee"));
    EXPECT_EQ(rGrid.ItemText(0, 2), "1.00");
    EXPECT_EQ(rGrid.ItemText(0, 1), "");
    // The width of a number of characters is measured as that many capital X in the widget's font.
    EXPECT_EQ(rGrid.StringWidth(10), QFontMetrics(pTree->font()).horizontalAdvance(QStringLiteral("XXXXXXXXXX")));
}

// In a list where several rows can be selected, the selection is the row
// the user moved to last, and every selected row shown is listed.
TEST_F(ListViewTest, SeveralSelectedRowsAndTheOneMovedToLast)
{
    CListView& rPeople = m_oDlg.m_lvPeople;
    rPeople.InsertColumn(0, "Name", 100);
    for (const char* pszName : {"Ashworth", "Bamford", "Barrett", "Brear", "Crowther"})
        rPeople.InsertItem(rPeople.ItemCount(), pszName);
    auto* pTree = qobject_cast<QTreeWidget*>(rPeople.Handle());
    const auto ClickRow = [pTree](int nRow, Qt::KeyboardModifiers eMods) {
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, eMods,
                          pTree->visualItemRect(pTree->topLevelItem(nRow)).center());
    };
    ClickRow(3, Qt::NoModifier);
    ClickRow(1, Qt::ControlModifier);
    EXPECT_EQ(rPeople.SelectedItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(rPeople.Selection(), 1);
    // A hidden row is neither.
    rPeople.HideItem(3, true);
    EXPECT_EQ(rPeople.SelectedItems(), (std::vector<int>{1}));
    ClickRow(4, Qt::ControlModifier);
    EXPECT_EQ(rPeople.SelectedItems(), (std::vector<int>{1, 4}));
    EXPECT_EQ(rPeople.Selection(), 4);
    // A plain move leaves one row selected: the one moved to.
    QTest::keyClick(pTree, Qt::Key_Up);
    EXPECT_EQ(rPeople.SelectedItems(), (std::vector<int>{2}));
    EXPECT_EQ(rPeople.Selection(), 2);
    // A list made for one row at a time can be opened up to several, and back.
    CListView& rGrid = m_oDlg.m_lvGrid;
    auto* pGrid = qobject_cast<QTreeWidget*>(rGrid.Handle());
    const auto ClickGridRow = [pGrid](int nRow, Qt::KeyboardModifiers eMods) {
        QTest::mouseClick(pGrid->viewport(), Qt::LeftButton, eMods,
                          pGrid->visualItemRect(pGrid->topLevelItem(nRow)).center());
    };
    ClickGridRow(0, Qt::NoModifier);
    ClickGridRow(2, Qt::ControlModifier);
    EXPECT_EQ(rGrid.SelectedItems(), (std::vector<int>{2}));
    rGrid.MultiSelect(true);
    ClickGridRow(0, Qt::ControlModifier);
    EXPECT_EQ(rGrid.SelectedItems(), (std::vector<int>{0, 2}));
    rGrid.MultiSelect(false);
    ClickGridRow(1, Qt::ControlModifier);
    EXPECT_EQ(rGrid.SelectedItems(), (std::vector<int>{1}));
}

TEST(ColumnFitTest, WidthsThatDoNotFitAreScaledBackInProportion)
{
    struct Case
    {
        const char* pszName;
        std::vector<int> vWanted, vFloors;
        int nLastWanted, nRoom;
        std::vector<int> vFitted;
    };
    const Case aCases[] = {
        {"all fit", {100, 50}, {30, 30}, 40, 300, {100, 50}},
        {"exactly fit", {100, 50}, {30, 30}, 50, 200, {100, 50}},
        {"half the room", {200, 100}, {20, 20}, 60, 210, {100, 50}},
        {"a column held at its title", {200, 20}, {30, 30}, 50, 150, {80, 20}},
        {"no room even for the titles", {100, 100}, {40, 40}, 50, 100, {40, 40}},
        // The members list as it was left (the last column 100 px), on a
        // list 798 px wide.
        {"the stored members layout",
         {237, 150, 150, 85, 75, 94},
         {40, 40, 40, 40, 40, 40},
         100,
         798,
         {209, 132, 132, 75, 66, 82}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CColumnFit::Fitted(c.vWanted, c.vFloors, c.nLastWanted, c.nRoom), c.vFitted);
    }
}

// The list keeps the wanted widths on its width: scaled back when narrow,
// whole when wide, the last column always on the list; the fit's own
// changes are not told to the parent, the user's are, and become the wish.
TEST_F(ListViewTest, ColumnsAreFittedToTheListsWidth)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    auto* pTree = qobject_cast<QTreeWidget*>(rGrid.Handle());
    rGrid.StretchLastColumn(true);
    pTree->resize(300, 200);
    m_oDlg.m_vSized.clear();
    rGrid.FitColumns({400, 60});
    const int nRoom = pTree->viewport()->width();
    EXPECT_EQ(rGrid.ColumnWidth(0), nRoom - 60);
    EXPECT_GE(rGrid.ColumnWidth(1), 60);
    EXPECT_LE(pTree->header()->sectionViewportPosition(1) + rGrid.ColumnWidth(1), nRoom);
    EXPECT_EQ(std::count(m_oDlg.m_vSized.begin(), m_oDlg.m_vSized.end(), 0), 0);

    pTree->resize(700, 200);
    EXPECT_EQ(rGrid.ColumnWidth(0), 400);
    EXPECT_EQ(rGrid.ColumnWidth(0) + rGrid.ColumnWidth(1), pTree->viewport()->width());
    EXPECT_EQ(std::count(m_oDlg.m_vSized.begin(), m_oDlg.m_vSized.end(), 0), 0);

    // The user drags the first column's edge.
    pTree->header()->resizeSection(0, 150);
    EXPECT_EQ(std::count(m_oDlg.m_vSized.begin(), m_oDlg.m_vSized.end(), 0), 1);
    EXPECT_EQ(rGrid.WantedWidths(), (std::vector<int>{150, 60}));
    pTree->resize(250, 200);
    EXPECT_EQ(rGrid.ColumnWidth(0), std::min(150, pTree->viewport()->width() - 60));
    pTree->resize(700, 200);
    EXPECT_EQ(rGrid.ColumnWidth(0), 150);
    EXPECT_EQ(std::count(m_oDlg.m_vSized.begin(), m_oDlg.m_vSized.end(), 0), 1);
}

// Columns fitted to their texts: whole where the list has room, the last
// filling the rest; scaled back, every one still on the list, where not.
TEST_F(ListViewTest, ColumnsFitToTheirTextsWhereThereIsRoom)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    auto* pTree = qobject_cast<QTreeWidget*>(rGrid.Handle());
    rGrid.ItemText(3, 1, "Not paid: Season Subscriptions 2024/25 (04/08/24): 0.00 of 40.00 paid");
    rGrid.InsertColumn(2, "Note", 30);
    rGrid.ItemText(0, 2, "short");
    pTree->resize(1200, 200);
    rGrid.FitColumnsToTexts(1000);
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        EXPECT_EQ(rGrid.ColumnWidth(nColumn), rGrid.ContentWidth(nColumn)) << nColumn;
    EXPECT_EQ(rGrid.ColumnWidth(0) + rGrid.ColumnWidth(1) + rGrid.ColumnWidth(2), pTree->viewport()->width());
    EXPECT_EQ(rGrid.TextsWidth(1000), rGrid.ContentWidth(0) + rGrid.ContentWidth(1) + rGrid.ContentWidth(2));
    EXPECT_EQ(rGrid.TextsWidth(10), 30) << "each column held to the most";

    pTree->resize(260, 200);
    EXPECT_LT(rGrid.ColumnWidth(1), rGrid.ContentWidth(1));
    EXPECT_LE(pTree->header()->length(), pTree->viewport()->width());
}

TEST_F(ListViewTest, CheckBoxesAndExtendedStyles)
{
    CCheckListView& rColumns = m_oDlg.m_lvColumns;
    rColumns.InsertColumn(0, "Column Name", 100);
    rColumns.InsertItem(0, "Name");
    rColumns.InsertItem(1, "Phone");
    EXPECT_FALSE(rColumns.IsChecked(0));
    rColumns.Check(1, true);
    EXPECT_TRUE(rColumns.IsChecked(1));
    // The check box is kept as a state image number from bit 12 upwards, where 1 is unchecked and
    // 2 is checked.
    EXPECT_EQ(rColumns.ItemState(1, LVIS_STATEIMAGEMASK), 2u << 12);
    EXPECT_NE(rColumns.ExtendedStyle() & LVS_EX_CHECKBOXES, 0u);

    CListView& rGrid = m_oDlg.m_lvGrid;
    rGrid.FullRowSelect(true);
    rGrid.GridLines(true);
    EXPECT_EQ(rGrid.ExtendedStyle(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Each style is a bit of its own: taking the grid lines away must leave full row selection
    // set.
    rGrid.GridLines(false);
    EXPECT_EQ(rGrid.ExtendedStyle(), LVS_EX_FULLROWSELECT);
    rGrid.Redraw(false);
    EXPECT_FALSE(rGrid.Handle()->updatesEnabled());
    rGrid.Redraw(true);
    EXPECT_TRUE(rGrid.Handle()->updatesEnabled());
}
}   // namespace

// A drop-down over a cell: the user's choice is told with its item and
// column; the program's own choice is not; the drop-down goes with its item.
TEST_F(ListViewTest, ACellsDropDownTellsTheUsersChoice)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    rGrid.CellChoices(1, 1, {"(ignore)", "Phone #1", "Phone #2"}, 0);
    rGrid.CellChoices(3, 1, {"(ignore)", "E-mail"}, 1);
    EXPECT_EQ(rGrid.CellChoice(1, 1), 0);
    EXPECT_EQ(rGrid.CellChoice(3, 1), 1);
    EXPECT_EQ(rGrid.CellChoice(0, 1), -1);   // no drop-down there
    auto* pList = qobject_cast<QTreeWidget*>(rGrid.Handle());
    auto* pBox = qobject_cast<QComboBox*>(pList->itemWidget(pList->topLevelItem(1), 1));
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->itemText(2), "Phone #2");
    pBox->setCurrentIndex(2);
    EXPECT_EQ(m_oDlg.m_vChoices, (std::vector<std::array<int, 3>>{{1, 1, 2}}));
    EXPECT_EQ(rGrid.CellChoice(1, 1), 2);
    rGrid.CellChoice(1, 1, 1);
    EXPECT_EQ(rGrid.CellChoice(1, 1), 1);
    EXPECT_EQ(m_oDlg.m_vChoices.size(), 1u);
    // An item above goes: the drop-down tells its item's new place.
    rGrid.Delete(0);
    pBox->setCurrentIndex(0);
    EXPECT_EQ(m_oDlg.m_vChoices.back(), (std::array<int, 3>{0, 1, 0}));
    rGrid.Delete(0);
    EXPECT_EQ(rGrid.CellChoice(1, 1), 1);   // Smithson's, now second
    rGrid.DeleteAllColumns();
    EXPECT_EQ(rGrid.ColumnCount(), 0);
    EXPECT_EQ(rGrid.ItemCount(), 0);
}

namespace
{
// A text function that counts the texts it was asked for.
struct CCountedTexts
{
    CListView::ItemTextFn Fn()
    {
        return [this](LPARAM lParam, int iCol) {
            ++nAsked;
            CString strText;
            strText.Format(iCol == 0 ? "Member %05d" : "%d.00", static_cast<int>(lParam));
            return strText;
        };
    }
    int nAsked = 0;
};

std::vector<LPARAM> DataWords(int nItems)
{
    std::vector<LPARAM> vData;
    for (int i = 0; i < nItems; ++i)
        vData.push_back(nItems - i);
    return vData;
}
}   // namespace

// A long list built by ReplaceItems formats only what is looked at: what is
// painted, read, searched or sorted, each text once; a text set afterwards
// replaces the function's.
TEST_F(ListViewTest, ReplacedItemsTakeTheirTextsWhenFirstNeeded)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    CCountedTexts oTexts;
    const int nItems = 5000;
    rGrid.ReplaceItems(DataWords(nItems), oTexts.Fn());
    EXPECT_EQ(rGrid.ItemCount(), nItems);
    EXPECT_EQ(rGrid.ItemData(0), nItems);
    QTreeWidget* pList = qobject_cast<QTreeWidget*>(rGrid.Handle());
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(oTexts.nAsked, 0);
    pList->grab();   // painted as on screen
    const int nPainted = oTexts.nAsked;
    EXPECT_GT(nPainted, 0);
    EXPECT_LT(nPainted, 200) << "only the rows on screen";
    EXPECT_EQ(rGrid.TextsAsked(), nPainted);

    EXPECT_STREQ(rGrid.ItemText(4999, 0), "Member 00001");
    EXPECT_STREQ(rGrid.ItemText(4999, 1), "1.00");
    const int nRead = oTexts.nAsked;
    EXPECT_STREQ(rGrid.ItemText(4999, 0), "Member 00001");   // kept, not asked again
    EXPECT_EQ(oTexts.nAsked, nRead);

    // Searching reads every text once; the alignments are the columns'.
    EXPECT_TRUE(rGrid.ItemContains(2500, "2500.00"));
    EXPECT_EQ(rGrid.FindItem("member 01234", false), nItems - 1234);
    EXPECT_EQ(pList->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Sorting moves items with their texts and data words.
    rGrid.Sort(ByDataDescending, 0);
    rGrid.Sort([](LPARAM l1, LPARAM l2, LPARAM) { return l1 < l2 ? -1 : (l1 > l2 ? 1 : 0); }, 0);
    EXPECT_EQ(rGrid.ItemData(0), 1);
    EXPECT_STREQ(rGrid.ItemText(0, 0), "Member 00001");
    const int nAfterSort = oTexts.nAsked;

    rGrid.ItemText(0, 1, "changed");
    EXPECT_STREQ(rGrid.ItemText(0, 1), "changed");
    rGrid.ItemData(0, 77);
    EXPECT_EQ(rGrid.ItemData(0), 77);
    EXPECT_EQ(rGrid.FindItem(LPARAM{77}), 0);
    EXPECT_EQ(oTexts.nAsked, nAfterSort);

    // A new fill starts afresh; the old function is no longer asked.
    CCountedTexts oNew;
    rGrid.ReplaceItems(DataWords(3), oNew.Fn());
    EXPECT_STREQ(rGrid.ItemText(2, 0), "Member 00001");
    EXPECT_EQ(oNew.nAsked, 1);
    EXPECT_EQ(oTexts.nAsked, nAfterSort);
    rGrid.DeleteAll();
    EXPECT_EQ(rGrid.TextsAsked(), 0);
}

// A column's content width is what the view's own measure of every item
// gives (the widest text whole), whatever its letters: the quick fit finds
// the same width for wide and narrow letters, kerned pairs, accents, texts of
// equal advances, and more near-widest texts than it measures one by one.
TEST_F(ListViewTest, ContentWidthIsTheViewsOwnMeasureOfTheWidestItem)
{
    CListView& rGrid = m_oDlg.m_lvGrid;
    QTreeWidget* pList = qobject_cast<QTreeWidget*>(rGrid.Handle());
    ASSERT_NE(pList, nullptr);
    const auto ViewsOwn = [pList](int iCol) {
        return std::max(static_cast<const QAbstractItemView*>(pList)->sizeHintForColumn(iCol),
                        pList->header()->sectionSizeHint(iCol));
    };
    struct Case
    {
        const char* pszName;
        std::vector<std::string> vTexts;
    };
    std::vector<std::string> vDigits;   // 600 texts of one advance, then one a digit longer
    for (int n = 0; n < 600; ++n)
        vDigits.push_back("Player" + std::to_string(100000 + n));
    vDigits.push_back("Player1000000");
    std::vector<std::string> vNear;   // many widths within a few pixels of the widest
    for (int n = 0; n < 80; ++n)
        vNear.push_back(std::string(20, 'n') + std::string(static_cast<size_t>(n % 7), 'i') + std::to_string(n));
    const Case aCases[] = {
        {"wide and narrow letters", {"iiiiiiiiiiiiiiii", "WWWWWWW", "Mm", "illicit ill"}},
        {"kerned pairs", {"AVAVAVAVAVAV", "WAVE TOYota", "Vo Va Ty", "AAAAAAAAAAAAA"}},
        {"accents and signs",
         {"\u00C9\u00E9\u00E8\u00EA\u0141\u015B",
          "\u00A3"
          "12,345.67",
          "O'Neill-Smythe"}},
        {"digits", vDigits},
        {"near widths", vNear},
        {"empty texts", {"", "", ""}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        rGrid.DeleteAll();
        for (size_t n = 0; n < c.vTexts.size(); ++n)
            pList->addTopLevelItem(new QTreeWidgetItem(QStringList{
                QString::fromStdString(c.vTexts[n]), QString::fromStdString(c.vTexts[c.vTexts.size() - 1 - n])}));
        for (int iCol : {0, 1})
            EXPECT_EQ(rGrid.ContentWidth(iCol), ViewsOwn(iCol)) << iCol;
    }
    // Items the find box hides are not measured.
    rGrid.DeleteAll();
    rGrid.InsertItem(0, "Al");
    rGrid.InsertItem(1, "Bartholomew Fortescue-Wainwright");
    pList->topLevelItem(1)->setHidden(true);
    EXPECT_EQ(rGrid.ContentWidth(0), ViewsOwn(0));
    EXPECT_LT(rGrid.ContentWidth(0), pList->fontMetrics().horizontalAdvance("Bartholomew Fortescue-Wainwright"));
}
