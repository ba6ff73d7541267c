// The table grid on a dialog of its own: filling, the default texts and
// order, a page's callbacks, deleting items and the selection, and columns
// changed on a live grid.
#include "app/views/common/TableGrid.h"
#include "app/club/TBKDB.h"
#include "app/views/common/GridCallbacks.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DlgTemplates.h"
#include "support/ReportCapture.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

namespace
{
// Runs a table grid inside a small modeless dialog, built from a template with one list control,
// and reads its texts, order and selection back. The fixture inserts three referees in the order
// Young, Adams, Moss, so that table order, name order and reverse name order give three different
// lists. A test that needs a live grid constructs the dialog, runs it over the fixture's parent
// window, fills the grid from the database and destroys the dialog at the end. The misuse test
// works on a bare grid with no window.
constexpr int IDC_LIST = 1011;
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LIST_VIEW, IDC_LIST, nullptr, 5, 5, 240, 120, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
};
constexpr DlgTemplate s_oTemplate = {9411, "Grid", 251, 151, 0, s_aItems};

// The last member is the format of the cell: with "#%d" the ID 2 reads "#2", and with a null
// format the surname appears as it is stored.
constexpr TableGridColumn s_aByName[] = {
    {"Surname", 100, LVCFMT_LEFT, CReferees::SURNAME, nullptr},
    {"ID", 50, LVCFMT_RIGHT, CReferees::ID, "#%d"},
};
constexpr TableGridColumn s_aByPhone[] = {
    {"Phone", 100, LVCFMT_LEFT, CReferees::STD_PHONE, nullptr},
};

// Upper-case surnames in reverse order.
class CShouting : public CGridCallbacks
{
public:
    int Compare(const CRow& rRow1, const CRow& rRow2) override
    {
        // The negated result turns the order round: "Adams" against "Moss" compares below zero, so
        // the grid gets a positive number and puts Moss first.
        return -CString(rRow1[CReferees::SURNAME].GetString()).Compare(rRow2[CReferees::SURNAME].GetString());
    }
    void GetCellText(CString& rText, const CRow& rRow, int nField) override
    {
        // The text goes back through rText, so it is formatted there first and then upper-cased in
        // place; the stored field is not changed.
        rText = rRow[nField].Format();
        rText.ToUpper();
    }
};

class CGridDlg : public CDialog
{
public:
    // Null callbacks leave the grid to its default texts and order. The base class gets just the
    // template's ID, so the template itself has to be registered here, before a test runs the
    // dialog.
    explicit CGridDlg(CGridCallbacks* pCallbacks) : CDialog(s_oTemplate.iRscID), m_oGrid(pCallbacks)
    {
        CDlgTemplates::Add(s_oTemplate);
        // The entry with ID 0 and a null control ends the table.
        const CtrlEntry aCtrls[] = {{IDC_LIST, &m_oGrid}, {0, nullptr}};
        SetCtrlTable(aCtrls);
        // The columns are set while the grid has no window yet; the first test checks that both
        // are there once the dialog runs.
        m_oGrid.SetColumns(2, s_aByName);
    }
    CTableGrid m_oGrid;
};

class TableGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first QWidget, so this call comes ahead of
        // the parent window below.
        QtApp();
        for (const char* pszName : {"Young", "Adams", "Moss"})
        {
            std::unique_ptr<CRow> pRow = m_oDB.m_oReferees.CreateRow();
            (*pRow)[CReferees::SURNAME] = pszName;
            (*pRow)[CReferees::STD_PHONE] = (std::string("0161 ") + pszName).c_str();
            // IDs follow the order of insertion: Young gets 1, Adams 2 and Moss 3, which the tests
            // rely on when they compare the ID column.
            m_oDB.m_oReferees.InsertRow(std::move(pRow), true);
        }
        m_pParent = std::make_unique<QWidget>();
        m_oParentWnd = CWnd(m_pParent.get());
    }
    // Handles the events still queued after the test while the parent window and the database
    // exist, since the fixture's members are destroyed later than this.
    void TearDown() override { ProcessEvents(); }

    bool Run(CGridDlg& rDlg) { return rDlg.RunModeless(m_oParentWnd); }
    static std::vector<std::string> Column(CTableGrid& rGrid, int nColumn)
    {
        std::vector<std::string> vTexts;
        for (int n = 0; n < rGrid.RowCount(); ++n)
            vTexts.push_back(rGrid.ItemText(n, nColumn).c_str());
        return vTexts;
    }

    CTBKDB m_oDB;
    std::unique_ptr<QWidget> m_pParent;   // the dialogs' parent window
    CWnd m_oParentWnd;                    // its wrapper
};

TEST_F(TableGridTest, FillsSortsAndFormats)
{
    CGridDlg oDlg(nullptr);
    ASSERT_TRUE(Run(oDlg));
    CTableGrid& rGrid = oDlg.m_oGrid;
    EXPECT_EQ(rGrid.ColumnCount(), 2);
    // The arguments are the table, whether to sort, and the item to select afterwards.
    rGrid.Fill(m_oDB.m_oReferees, true, 0);
    EXPECT_EQ(Column(rGrid, 0), (std::vector<std::string>{"Adams", "Moss", "Young"}));
    EXPECT_EQ(Column(rGrid, 1), (std::vector<std::string>{"#2", "#3", "#1"}));
    EXPECT_EQ(rGrid.Selection(), 0);
    // Addresses are compared, not texts: item 2 of the sorted grid is Young, the table's row 0, so
    // the grid must hand out the table's own row and not a copy.
    EXPECT_EQ(&rGrid.Row(2), &m_oDB.m_oReferees.Row(0));
    EXPECT_EQ(rGrid.ExtendedStyle() & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
              LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Unsorted, in table order; -1 selects nothing.
    rGrid.Fill(m_oDB.m_oReferees, false, -1);
    EXPECT_EQ(Column(rGrid, 0), (std::vector<std::string>{"Young", "Adams", "Moss"}));
    EXPECT_EQ(rGrid.Selection(), -1);
    oDlg.Destroy();
}

TEST_F(TableGridTest, EmptyTableSelectsNothing)
{
    CGridDlg oDlg(nullptr);
    ASSERT_TRUE(Run(oDlg));
    // No opponent was ever inserted, so the request to select item 0 has nothing to act on and the
    // selection must read -1.
    oDlg.m_oGrid.Fill(m_oDB.m_oOpponents, true, 0);
    EXPECT_EQ(oDlg.m_oGrid.RowCount(), 0);
    EXPECT_EQ(oDlg.m_oGrid.Selection(), -1);
    oDlg.Destroy();
}

TEST_F(TableGridTest, CallbacksGiveTextsAndOrder)
{
    CShouting oShouting;
    CGridDlg oDlg(&oShouting);
    ASSERT_TRUE(Run(oDlg));
    oDlg.m_oGrid.Fill(m_oDB.m_oReferees, true, 0);
    // Both overrides show here: the upper case comes from GetCellText and the reverse order from
    // Compare.
    EXPECT_EQ(Column(oDlg.m_oGrid, 0), (std::vector<std::string>{"YOUNG", "MOSS", "ADAMS"}));
    oDlg.Destroy();
}

TEST_F(TableGridTest, DeletingMovesTheSelectionOnlyWhenItWasSelected)
{
    CGridDlg oDlg(nullptr);
    ASSERT_TRUE(Run(oDlg));
    CTableGrid& rGrid = oDlg.m_oGrid;
    struct Case
    {
        const char* pszName;
        int nSelect;
        int nDelete;
        int nSelected;   // afterwards
    } aCases[] = {
        {"the selected middle item: the next takes its place", 1, 1, 1},
        {"the selected last item: the one before", 2, 2, 1},
        {"an unselected item before the selection: the selection stays", 2, 0, 1},
        {"an unselected item after the selection: the selection stays", 0, 2, 0},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Each case starts from a fresh fill. DeleteItem takes the item off the grid and leaves
        // the table's row, so the next fill brings back three items.
        rGrid.Fill(m_oDB.m_oReferees, true, c.nSelect);
        // The selected name is read before the deletion because the positions shift: with Young
        // selected at 2 and item 0 deleted, Young must still be selected, now at 1.
        const std::string strKept = (c.nSelect == c.nDelete) ? "" : rGrid.ItemText(c.nSelect, 0).c_str();
        rGrid.DeleteItem(c.nDelete);
        EXPECT_EQ(rGrid.RowCount(), 2);
        // An assertion that stops the test, since the selection serves as an item index just
        // below.
        ASSERT_EQ(rGrid.Selection(), c.nSelected);
        if (!strKept.empty())
        {
            EXPECT_EQ(rGrid.ItemText(rGrid.Selection(), 0).c_str(), strKept);
        }
    }
    oDlg.Destroy();
}

TEST_F(TableGridTest, AddAndUpdateSortAndSelect)
{
    CGridDlg oDlg(nullptr);
    ASSERT_TRUE(Run(oDlg));
    CTableGrid& rGrid = oDlg.m_oGrid;
    rGrid.Fill(m_oDB.m_oReferees, true, 0);
    CRow& rYoung = m_oDB.m_oReferees.Row(0);
    rYoung[CReferees::SURNAME] = "Brown";
    // The row was renamed in the table behind the grid's back. UpdateRow on item 2 rereads it,
    // moves it between Adams and Moss and returns its new position, 1.
    EXPECT_EQ(rGrid.UpdateRow(2, true, true), 1);
    EXPECT_EQ(rGrid.Selection(), 1);
    EXPECT_EQ(Column(rGrid, 0), (std::vector<std::string>{"Adams", "Brown", "Moss"}));
    oDlg.Destroy();
}

TEST_F(TableGridTest, NewColumnsReplaceTheOldOnes)
{
    CGridDlg oDlg(nullptr);
    ASSERT_TRUE(Run(oDlg));
    CTableGrid& rGrid = oDlg.m_oGrid;
    rGrid.Fill(m_oDB.m_oReferees, true, 0);
    // No second Fill follows: the grid must keep its rows and show them again through the new
    // column.
    rGrid.SetColumns(1, s_aByPhone);
    EXPECT_EQ(rGrid.ColumnCount(), 1);
    EXPECT_EQ(Column(rGrid, 0), (std::vector<std::string>{"0161 Adams", "0161 Moss", "0161 Young"}));
    oDlg.Destroy();
}

TEST_F(TableGridTest, MisuseIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CTableGrid oGrid;
    CReportCapture oCapture;
    // The grid has no window, so the argument check has to report the bad count by itself; the
    // expected string is the failed condition as reported.
    oGrid.SetColumns(0, s_aByName);
    EXPECT_TRUE(oCapture.Failed("nColumns > 0"));
    oGrid.SetColumns(1, nullptr);
    EXPECT_TRUE(oCapture.Failed("pColumns != NULL"));
}
}   // namespace
