/*
 * Shows one record's statistics in a grid and lets the user add, edit and delete them on copies.
 * The constructor fills the working table from the club's table, OnInitDialog fills the grid from
 * the working table, and the button handlers keep the two together, since the grid's items stand
 * for the working table's rows. Store then replaces the record's rows in the club's table with the
 * working ones. After a change ShowValues writes the texts again, because how a value is shown
 * depends on the other values of its type.
 */
#include "app/views/sheets/StatsPage.h"

#include "app/club/StatTypes.h"
#include "app/club/Stats.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/StatDlg.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

#include <cmath>
#include <iterator>

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LIST_VIEW, IDC_STATS_GRID, nullptr, 5, 5, 240, 120, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
    {DlgItemKind::BUTTON, IDC_ADD, "&Add...", 10, 130, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_EDIT, "&Edit...", 65, 130, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_DELETE, "&Delete", 120, 130, 50, 15, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_STATS_PAGE, "", 251, 151, WS_CHILD, s_aItems};

// Ordered by the first column's field, the date.
constexpr TableGridColumn s_aColumns[] = {
    {"Date", 75, LVCFMT_LEFT, CTmpStats::DATE, nullptr},
    {"Statistic", 150, LVCFMT_LEFT, CTmpStats::NAME, nullptr},
    {"Value", 50, LVCFMT_RIGHT, CTmpStats::VALUE, nullptr},
};
}   // namespace

const CMsgWnd::CtrlMsg CStatsPage::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ADD, BN_CLICKED, &CStatsPage::OnAdd),
    CtrlMsg::Command(IDC_EDIT, BN_CLICKED, &CStatsPage::OnEdit),
    CtrlMsg::Command(IDC_DELETE, BN_CLICKED, &CStatsPage::OnDelete),
    CtrlMsg::Notify(IDC_STATS_GRID, NM_DBLCLK, &CStatsPage::OnGridDblClk),
    CtrlMsg::Notify(IDC_STATS_GRID, LVN_ITEMCHANGED, &CStatsPage::OnGridChanged),
    CtrlMsg::End(),
};

// The sheets hand over their tables as tables; a table of another kind is a
// programming error that the casts refuse.
CStatsPage::CStatsPage(CQRDB& rDB, CTable& rTypes, CTable& rStats, int iOwnerID)
    : CPropertyPage(IDD_STATS_PAGE), m_rTypes(dynamic_cast<CStatTypes&>(rTypes)),
      m_rStats(dynamic_cast<CStats&>(rStats)), m_iOwnerID(iOwnerID), m_oLines(rDB, m_rTypes), m_oGrid(this)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_STATS_GRID, &m_oGrid}, {IDC_ADD, &m_btnAdd}, {IDC_EDIT, &m_btnEdit},
        {IDC_DELETE, &m_btnDelete}, {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    // The grid is tied to all four edges and grows with the page, while the buttons hang on the
    // bottom left corner and keep their size. On a page 20 pixels taller the grid is 20 taller and
    // the buttons sit 20 lower.
    const GravEntry aGravity[] = {
        {IDC_STATS_GRID, nullptr, LEFT_EDGE, TOP_EDGE, RIGHT_EDGE, BOTTOM_EDGE, CRect()},
        {IDC_ADD, nullptr, LEFT_EDGE, BOTTOM_EDGE, LEFT_EDGE, BOTTOM_EDGE, CRect()},
        {IDC_EDIT, nullptr, LEFT_EDGE, BOTTOM_EDGE, LEFT_EDGE, BOTTOM_EDGE, CRect()},
        {IDC_DELETE, nullptr, LEFT_EDGE, BOTTOM_EDGE, LEFT_EDGE, BOTTOM_EDGE, CRect()},
        {0, nullptr, 0, 0, 0, 0, CRect()},
    };
    SetGravTable(aGravity);
    CtrlMsgTable(s_aCtrlMsgs);
    m_oGrid.SetColumns(static_cast<int>(std::size(s_aColumns)), s_aColumns);
    // Copied here and not in OnInitDialog, so that Lines and Store work on a page without a
    // window.
    CopyLines();
}

CStatsPage::~CStatsPage() = default;

// Copies of the record's statistics, each named after its type (looked up
// now, so a renamed type shows its new name), inserted as unchanged lines
// so that an untouched page stores nothing.
void CStatsPage::CopyLines()
{
    if (m_iOwnerID == 0)
        return;
    for (int n = 0; n < m_rStats.RowCount(); ++n)
    {
        const CRow& rStat = m_rStats.Row(n);
        if (rStat[CStats::OWNER_ID].GetInt() != m_iOwnerID)
            continue;
        const CRow* pType = m_rTypes.SelectRow(CStatTypes::ID, rStat[CStats::TYPE_ID]);
        if (!CHECKED(pType != nullptr))
            continue;
        std::unique_ptr<CRow> pLine = m_oLines.CreateRow();
        (*pLine)[CTmpStats::OWNER_ID] = m_iOwnerID;
        (*pLine)[CTmpStats::DATE] = rStat[CStats::DATE].GetTimeT();
        (*pLine)[CTmpStats::TYPE_ID] = rStat[CStats::TYPE_ID].GetInt();
        (*pLine)[CTmpStats::VALUE] = rStat[CStats::VALUE].GetDouble();
        (*pLine)[CTmpStats::NAME] = (*pType)[CStatTypes::NAME].GetString();
        m_oLines.InsertRow(std::move(pLine), false);
    }
}

int CStatsPage::Compare(const CRow& rRow1, const CRow& rRow2)
{
    return rRow1[CTmpStats::DATE].Compare(rRow2[CTmpStats::DATE]);
}

void CStatsPage::GetCellText(CString& rText, const CRow& rRow, int nField)
{
    // With "%.0f" a value of 8.0 shows as 8; a null format leaves the field to its default, as for
    // the other columns.
    const bool bCount = (nField == CTmpStats::VALUE) && WholeType(rRow[CTmpStats::TYPE_ID].GetInt());
    rText = rRow[nField].Format(bCount ? "%.0f" : nullptr);
}

// A value added, changed or gone can make its type's others counts, or not.
void CStatsPage::ShowValues()
{
    for (int nItem = 0; nItem < m_oGrid.RowCount(); ++nItem)
        m_oGrid.UpdateRow(nItem, false, false);
}

bool CStatsPage::WholeType(int iTypeID) const
{
    // One fraction settles it: with 8, 3 and 7.5 under one type, 7.5 differs from its floor 7, and
    // the 8 is then not shown as a count either. A type without values passes as whole.
    const auto IsWhole = [iTypeID](const CTable& rTable, int nType, int nValue) {
        for (int n = 0; n < rTable.RowCount(); ++n)
        {
            const CRow& rRow = rTable.Row(n);
            if (rRow[nType].GetInt() == iTypeID && rRow[nValue].GetDouble() != std::floor(rRow[nValue].GetDouble()))
                return false;
        }
        return true;
    };
    return IsWhole(m_oLines, CTmpStats::TYPE_ID, CTmpStats::VALUE) && IsWhole(m_rStats, CStats::TYPE_ID, CStats::VALUE);
}

void CStatsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_oGrid.Fill(m_oLines, true, 0);
    UpdateButtons();
}

bool CStatsPage::OnOk()
{
    if (m_iOwnerID != 0)
        Store();
    return true;
}

void CStatsPage::Store()
{
    // The sheet also calls this directly, so the ID is checked here and not just in OnOk.
    if ((m_iOwnerID == 0) || !m_oLines.Modified())
        return;
    // The old rows are gathered before the new ones go in, which carry the same owner ID and would
    // match too. They are deleted in one go, so that the loop does not index a table that shrinks
    // under it.
    CResultSet oOld(m_rStats);
    for (int n = 0; n < m_rStats.RowCount(); ++n)
        if (m_rStats.Row(n)[CStats::OWNER_ID].GetInt() == m_iOwnerID)
            oOld.Add(&m_rStats.Row(n));
    m_rStats.DeleteRows(oOld);
    for (int n = 0; n < m_oLines.RowCount(); ++n)
    {
        const CRow& rLine = m_oLines.Row(n);
        std::unique_ptr<CRow> pStat = m_rStats.CreateRow();
        (*pStat)[CStats::OWNER_ID] = m_iOwnerID;
        (*pStat)[CStats::DATE] = rLine[CTmpStats::DATE].GetTimeT();
        (*pStat)[CStats::TYPE_ID] = rLine[CTmpStats::TYPE_ID].GetInt();
        (*pStat)[CStats::VALUE] = rLine[CTmpStats::VALUE].GetDouble();
        m_rStats.InsertRow(std::move(pStat), true);
    }
    // Stored once: storing again would change nothing.
    m_oLines.ResetModified();
}

void CStatsPage::UpdateButtons()
{
    const bool bSelected = m_oGrid.Selection() >= 0;
    m_btnAdd.Enable(true);
    m_btnEdit.Enable(bSelected);
    m_btnDelete.Enable(bSelected);
}

void CStatsPage::OnAdd()
{
    std::unique_ptr<CRow> pLine = m_oLines.CreateRow();
    (*pLine)[CTmpStats::OWNER_ID] = m_iOwnerID;
    // Without a date from the sheet the line keeps the one CreateRow gave it.
    const time_t tDate = m_fnNewStatDate ? m_fnNewStatDate() : 0;
    if (tDate != 0)
        (*pLine)[CTmpStats::DATE] = tDate;
    // The line is still outside the working table while the dialog runs, so Cancel just drops it
    // with pLine.
    CStatDlg oDlg(m_rTypes, *pLine, false);
    if (oDlg.RunModal(*this) == IDOK)
    {
        if (CRow* pInserted = m_oLines.InsertRow(std::move(pLine), true))
            m_oGrid.AddRow(*pInserted, true, true);
        ShowValues();
    }
    UpdateButtons();
}

void CStatsPage::OnEdit()
{
    const int nItem = m_oGrid.Selection();
    if (nItem < 0)
        return;
    // Here the dialog works on the table's own row, but it writes there only on OK, so Cancel
    // needs no undoing.
    CStatDlg oDlg(m_rTypes, m_oGrid.Row(nItem), true);
    if (oDlg.RunModal(*this) == IDOK)
    {
        m_oGrid.UpdateRow(nItem, true, true);
        ShowValues();
    }
    UpdateButtons();
}

void CStatsPage::OnDelete()
{
    const int nItem = m_oGrid.Selection();
    if (nItem < 0)
        return;
    // The row is fetched while the item still leads to it, and the item goes before the row, so
    // that the grid does not refer to a row already deleted.
    CRow& rLine = m_oGrid.Row(nItem);
    m_oGrid.DeleteItem(nItem);
    m_oLines.DeleteRow(rLine);
    ShowValues();
    UpdateButtons();
}

LRESULT CStatsPage::OnGridDblClk(NMHDR& /*rNMHdr*/)
{
    // OnEdit returns at once without a selection, so a double-click with no line selected does
    // nothing.
    OnEdit();
    return 0;
}

LRESULT CStatsPage::OnGridChanged(NMHDR& /*rNMHdr*/)
{
    UpdateButtons();
    return 0;
}
