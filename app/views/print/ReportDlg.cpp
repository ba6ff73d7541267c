/*
 * Shows a report in a resizable grid window that can print it, export it and run up to three
 * actions on it. The constructor notes each row's place in the report's table under the row's
 * address; Compare uses these places for the report's own order, and SelectedRow uses them to tell
 * an action which row is meant. The report must therefore outlive the dialog, and its rows must
 * stay where they are meanwhile. Printing and exporting read the rows through the grid, so they
 * follow the order on screen.
 */
#include "app/views/print/ReportDlg.h"

#include "app/club/Report.h"
#include "app/views/ViewHost.h"
#include "app/views/common/ClubFileNames.h"
#include "app/views/common/DlgSize.h"
#include "app/views/print/PrintJob.h"
#include "app/views/print/ReportRsc.h"
#include "app/views/transfer/SheetExport.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace
{
// The three action buttons have consecutive ids and no text; OnInitDialog gives them their titles
// or hides them.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, IDC_REPORT_TITLE, "", 7, 7, 466, 10, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_REPORT_GRID, nullptr, 7, 20, 466, 252, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_PRINT, "&Print...", 7, 278, 60, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_CSV, "Export &CSV...", 71, 278, 70, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_XLSX, "Export &Spreadsheet...", 145, 278, 90, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_ACTION, "", 239, 278, 55, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_ACTION + 1, "", 298, 278, 45, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_REPORT_ACTION + 2, "", 347, 278, 62, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Close", 417, 278, 56, 14, BS_DEFPUSHBUTTON, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_REPORT, "Report", 480, 299, WS_THICKFRAME, s_aItems};

using G = CDialog;
// Each entry names the window edges that the control's left, top, right and bottom follow. The
// title stretches sideways and the grid both ways; the buttons keep their size along the bottom,
// with Close at the right.
const CDialog::GravEntry s_aGravity[] = {
    {IDC_REPORT_TITLE, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_REPORT_GRID, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_PRINT, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_CSV, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_XLSX, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_ACTION, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_ACTION + 1, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_REPORT_ACTION + 2, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::LEFT_EDGE, G::BOTTOM_EDGE, {}},
    {IDCANCEL, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};

constexpr int TEXT_WIDTH = 160;    // pixels of a text column, and its print weight
constexpr int NUMBER_WIDTH = 80;   // of a number or money column
constexpr int MAX_WIDTH = 360;     // the widest a column grows to show its texts

}   // namespace

const CMsgWnd::CtrlMsg CReportDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_REPORT_PRINT, BN_CLICKED, &CReportDlg::OnPrint),
    CtrlMsg::Command(IDC_REPORT_CSV, BN_CLICKED, &CReportDlg::OnExportCsv),
    CtrlMsg::Command(IDC_REPORT_XLSX, BN_CLICKED, &CReportDlg::OnExportXlsx),
    CtrlMsg::Command(IDC_REPORT_ACTION, BN_CLICKED, &CReportDlg::OnAction1),
    CtrlMsg::Command(IDC_REPORT_ACTION + 1, BN_CLICKED, &CReportDlg::OnAction2),
    CtrlMsg::Command(IDC_REPORT_ACTION + 2, BN_CLICKED, &CReportDlg::OnAction3),
    CtrlMsg::Notify(IDC_REPORT_GRID, LVN_ITEMCHANGED, &CReportDlg::OnSelChanged),
    CtrlMsg::End(),
};

CReportDlg::CReportDlg(CViewHost& rHost, CReport& rReport, std::vector<Action> vActions)
    : CDialog(IDD_REPORT), m_rHost(rHost), m_rReport(rReport), m_vActions(std::move(vActions)), m_oGrid(this)
{
    ASSERT(m_vActions.size() <= MAX_ACTIONS);
    // There are only MAX_ACTIONS buttons, so further actions are dropped; the loops over
    // m_vActions can then index the buttons directly.
    m_vActions.resize(std::min<size_t>(m_vActions.size(), MAX_ACTIONS));
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_REPORT_TITLE, &m_lblTitle},
        {IDC_REPORT_GRID, &m_oGrid},
        {IDC_REPORT_PRINT, &m_btnPrint},
        {IDC_REPORT_CSV, &m_btnCsv},
        {IDC_REPORT_XLSX, &m_btnXlsx},
        {IDC_REPORT_ACTION, &m_abtnActions[0]},
        {IDC_REPORT_ACTION + 1, &m_abtnActions[1]},
        {IDC_REPORT_ACTION + 2, &m_abtnActions[2]},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    SetGravTable(s_aGravity);
    CtrlMsgTable(s_aCtrlMsgs);
    for (int n = 0; n < m_rReport.ColumnCount(); ++n)
    {
        const bool bNumeric = m_rReport.Numeric(n);
        // The column keeps only a pointer to the title's characters, which is good as long as the
        // report's title strings are.
        m_vColumns.push_back({m_rReport.Titles()[n].c_str(), bNumeric ? NUMBER_WIDTH : TEXT_WIDTH,
                              bNumeric ? LVCFMT_RIGHT : LVCFMT_LEFT, n, nullptr});
    }
    // Passed on only once the vector is complete, since a later push_back could move its storage.
    m_oGrid.SetColumns(static_cast<int>(m_vColumns.size()), m_vColumns.data());
    const CTable& rRows = m_rReport.Table();
    // Keyed by address, so a row is found again wherever sorting puts it in the grid.
    for (int n = 0; n < rRows.RowCount(); ++n)
        m_mapOrder[&rRows.Row(n)] = n;
}

CReportDlg::~CReportDlg() = default;

void CReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_rReport.Title());
    // A notice, if the report has one, takes the title's place above the grid; the window caption
    // still shows the title.
    m_lblTitle.Text(m_rReport.Notice().Empty() ? m_rReport.Title() : m_rReport.Notice());
    // The template's size is the smallest the buttons are laid out for.
    m_hWnd->setMinimumSize(m_hWnd->size());
    // Follows the minimum size on purpose: restored first, a larger remembered size would become
    // the minimum.
    const bool bKept = CDlgSize::Restore(*this, m_rHost, CViewHost::SizedDlg::REPORT);
    for (int n = 0; n < MAX_ACTIONS; ++n)
    {
        if (n < static_cast<int>(m_vActions.size()))
            m_abtnActions[n].Title(m_vActions[n].pszText);
        else
            m_abtnActions[n].Show(SW_HIDE);
    }
    m_oGrid.Fill(m_rReport.Table(), true, 0);
    auto* pList = qobject_cast<QTreeWidget*>(m_oGrid.Handle());
    // A report with a fixed order gets a header that ignores clicks, so the user cannot re-sort
    // it.
    if (pList != nullptr && !m_rReport.Sortable())
        pList->header()->setSectionsClickable(false);
    m_oGrid.FitColumnsToTexts(MAX_WIDTH);
    // A size the user left behind wins over the automatic width.
    if (!bKept)
        WidenToTexts();
    EnableActions();
}

// The first time, the window opens as wide as its texts need, as far as the
// screen has room: a debtor's unpaid items are read whole.
void CReportDlg::WidenToTexts()
{
    auto* pList = qobject_cast<QTreeWidget*>(m_oGrid.Handle());
    GUARD(pList != nullptr);
    const CRect rcRoom = CWnd::ScreenArea(m_hWnd);
    // Room for the vertical scroll bar is added so that it does not cover the last column's texts.
    const int nWanted = m_oGrid.TextsWidth(rcRoom.Width()) + pList->verticalScrollBar()->sizeHint().width();
    const int nMore = nWanted - pList->viewport()->width();
    if (nMore <= 0)
        return;
    // Example: texts of 700 and a bar of 16 in a viewport of 600 lack 116, so a window 640 wide
    // becomes 756. The limit is the screen's width less the frame, because resize() sets the size
    // without the frame.
    m_hWnd->resize(std::min(m_hWnd->width() + nMore, rcRoom.Width() - CDlgSize::Frame(*this).cx), m_hWnd->height());
    Centre();
}

// Close carries IDCANCEL, so this is its way out too; the size is noted while the window is still
// open.
bool CReportDlg::OnCancel()
{
    CDlgSize::Remember(*this, m_rHost, CViewHost::SizedDlg::REPORT);
    return CDialog::OnCancel();
}

// ---- Order -------------------------------------------------------------------

int CReportDlg::Compare(const CRow& rRow1, const CRow& rRow2)
{
    return m_mapOrder.at(&rRow1) - m_mapOrder.at(&rRow2);
}

// Compares addresses, not contents, so a null total matches no row. OnPrint uses it as well, to
// mark the TOTAL row.
bool CReportDlg::IsPinned(const CRow& rRow)
{
    return &rRow == m_rReport.TotalRow();
}

void CReportDlg::GetCellText(CString& rText, const CRow& rRow, int nField)
{
    rText = m_rReport.CellText(rRow, nField);
}

// ---- Buttons ----------------------------------------------------------------

CSheet CReportDlg::Sheet() const
{
    std::vector<const CRow*> vRows;
    for (int nItem = 0; nItem < m_oGrid.RowCount(); ++nItem)
        vRows.push_back(&m_oGrid.Row(nItem));
    return m_rReport.Sheet(vRows);
}

void CReportDlg::OnPrint()
{
    std::vector<PrintColumn> vColumns;
    for (int n = 0; n < m_rReport.ColumnCount(); ++n)
    {
        const TableGridColumn& rColumn = m_vColumns[n];
        // The index n serves as both field and list column, because the grid shows the report's
        // columns in their own order. The screen width doubles as the print weight, so a text
        // column weighs twice a number column.
        vColumns.push_back({{rColumn.pszTitle, rColumn.nWidth, rColumn.iFormat, n, true}, n});
    }
    // A named local, because the list below holds only a pointer to the text and needs it until
    // Run returns.
    const CString strFileWord = m_rReport.ShortTitle();
    // The values stand in the order of List's members. Item numbers are grid positions, which both
    // functions turn back into rows; the empty range says that every row prints.
    const CPrintJob::List oList = {
        m_rReport.Title(),
        strFileWord,
        std::move(vColumns),
        m_oGrid.RowCount(),
        [this](int nItem, int /*nListColumn*/, int nField) { return m_rReport.CellText(m_oGrid.Row(nItem), nField); },
        [this](int nItem) { return IsPinned(m_oGrid.Row(nItem)); },
        CString(),
    };
    CPrintJob::Run(*this, m_rHost, oList);
}

void CReportDlg::OnExportCsv()
{
    CSheetExport::Save(*this, Sheet(), CSheetExport::As::CSV,
                       CClubFileNames::Proposed(m_rHost, m_rReport.ShortTitle(), CSheetExport::CSV_EXT));
}

void CReportDlg::OnExportXlsx()
{
    CSheetExport::Save(*this, Sheet(), CSheetExport::As::XLSX,
                       CClubFileNames::Proposed(m_rHost, m_rReport.ShortTitle(), CSheetExport::XLSX_EXT));
}

// Gives the row's place in the report, not in the grid: if sorting has put report row 4 on top,
// selecting the top item gives 4. The TOTAL row counts as no selection, so actions never receive
// it.
int CReportDlg::SelectedRow() const
{
    const int nItem = m_oGrid.Selection();
    if (nItem < 0)
        return -1;
    const CRow& rRow = m_oGrid.Row(nItem);
    return (&rRow == m_rReport.TotalRow()) ? -1 : m_mapOrder.at(&rRow);
}

// Runs once after the grid is filled and again at each selection change. An action that needs no
// row stays enabled throughout.
void CReportDlg::EnableActions()
{
    const bool bRow = SelectedRow() >= 0;
    for (size_t n = 0; n < m_vActions.size(); ++n)
        m_abtnActions[n].Enable(bRow || !m_vActions[n].bNeedsRow);
}

LRESULT CReportDlg::OnSelChanged(NMHDR& /*rNMHdr*/)
{
    EnableActions();
    return 0;
}

void CReportDlg::OnAction(size_t nAction)
{
    GUARD(nAction < m_vActions.size());
    const Action& rAction = m_vActions[nAction];
    const int nRow = SelectedRow();
    // Checks the row again at the moment of the press; an action that needs none may be passed -1.
    if (nRow < 0 && rAction.bNeedsRow)
        return;
    rAction.fnDo(*this, nRow);
}
