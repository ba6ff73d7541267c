/*
 * Lets the user tick and order a list's print columns, choose the printer and preview the pages.
 * The caller fills the columns and the range first, because OnInitDialog builds the controls from
 * them. While the dialog runs, item n of the list view stands for m_vColumns[n]; moving a column
 * changes both together, and reading the ticks relies on that match. OK replaces the vector with
 * the ticked columns, while Preview passes a copy of them to the page painter.
 */
#include "app/views/print/PrintDlg.h"

#include "app/views/print/ListPrinter.h"
#include "app/views/print/PrintRsc.h"
#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/PrintPreview.h"
#include "sash/gui/Printer.h"

namespace
{
// The labels that have an id but no text are filled in by OnInitDialog.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::GROUP_BOX, -1, "Printer", 10, 10, 225, 40, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Name:", 20, 25, 24, 8, 0, nullptr},
    {DlgItemKind::LABEL, IDC_PRINTER_NAME, nullptr, 45, 25, 125, 8, 0, nullptr},
    {DlgItemKind::LABEL, -1, "On:", 20, 35, 24, 8, 0, nullptr},
    {DlgItemKind::LABEL, IDC_PRINTER_PORT, nullptr, 45, 35, 125, 8, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_SELECT_PRINTER, "&Select...", 175, 20, 50, 14, 0, nullptr},
    {DlgItemKind::GROUP_BOX, -1, "Columns", 10, 60, 225, 115, 0, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_PRINT_COLUMNS, nullptr, 20, 75, 205, 65,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, nullptr},
    {DlgItemKind::BUTTON, IDC_MOVE_UP, "Move &Up  ^", 60, 150, 60, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_MOVE_DOWN, "Move &Down  v", 130, 150, 60, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 245, 15, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 245, 32, 50, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_PREVIEW, "Pre&view...", 245, 56, 50, 14, 0, nullptr},
    {DlgItemKind::LABEL, IDC_PRINT_RANGE, nullptr, 10, 181, 225, 8, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_PRINT, "Print", 307, 196, DS_MODALFRAME, s_aItems};
}   // namespace

const CMsgWnd::CtrlMsg CPrintDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_SELECT_PRINTER, BN_CLICKED, &CPrintDlg::OnSelect),
    CtrlMsg::Command(IDC_MOVE_UP, BN_CLICKED, &CPrintDlg::OnMoveUp),
    CtrlMsg::Command(IDC_MOVE_DOWN, BN_CLICKED, &CPrintDlg::OnMoveDown),
    CtrlMsg::Command(IDC_PREVIEW, BN_CLICKED, &CPrintDlg::OnPreview),
    CtrlMsg::End(),
};

CPrintDlg::CPrintDlg(const char* pszTitle, CPrinter& rPrinter, CListPrinter& rPages)
    : CDialog(IDD_PRINT), m_strTitle(pszTitle), m_rPrinter(rPrinter), m_rPages(rPages)
{
    ASSERT(pszTitle != nullptr);
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_PRINTER_NAME, &m_lblName},    {IDC_PRINTER_PORT, &m_lblPort},     {IDC_PRINT_RANGE, &m_lblRange},
        {IDC_PRINT_COLUMNS, &m_lvColumns}, {IDC_SELECT_PRINTER, &m_btnSelect}, {IDC_MOVE_UP, &m_btnMoveUp},
        {IDC_MOVE_DOWN, &m_btnMoveDown},   {IDC_PREVIEW, &m_btnPreview},       {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

// Without an application, or with an untitled one, the list's title stands alone, so the name
// never begins with the dash.
CString CPrintDlg::JobName() const
{
    const CString strApp = CApp::Exists() ? CApp::This().Title() : CString();
    return strApp.Empty() ? m_strTitle : strApp + " - " + m_strTitle;
}

void CPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString strCaption;
    strCaption.Format("Print %s", m_strTitle.c_str());
    Title(strCaption);
    ShowPrinter();
    m_lblRange.Text(m_strRange);
    // Items need a column to sit in; its caption does not show, as the template sets
    // LVS_NOCOLUMNHEADER.
    m_lvColumns.InsertColumn(0, "Column Name", 100);
    for (const PrintColumn& rColumn : m_vColumns)
    {
        // Inserting at the current count appends, which gives each item the same index as its
        // column in the vector.
        const int nItem = m_lvColumns.InsertItem(m_lvColumns.ItemCount(), rColumn.oColumn.pszTitle);
        m_lvColumns.ItemData(nItem, rColumn.nListColumn);
        m_lvColumns.Check(nItem, rColumn.oColumn.bIncluded);
    }
    // A first selection lets the Move buttons work at once.
    m_lvColumns.Select(0);
}

// With no printer the list goes to a PDF file, which OK asks for.
void CPrintDlg::ShowPrinter()
{
    m_lblName.Text(m_rPrinter.None() ? CString(NO_PRINTER_NAME) : m_rPrinter.Device());
    m_lblPort.Text(m_rPrinter.None() ? CString(NO_PRINTER_PORT) : m_rPrinter.Port());
}

// The choice is made in the caller's printer object, so it stays even if this dialog is then
// cancelled.
void CPrintDlg::OnSelect()
{
    if (m_rPrinter.Select(*this))
        ShowPrinter();
}

void CPrintDlg::OnMoveUp()
{
    MoveSelected(-1);
}

void CPrintDlg::OnMoveDown()
{
    MoveSelected(+1);
}

// Does nothing without a selection or past either end: of 5 items, item 0 cannot go to -1 nor item
// 4 to 5.
void CPrintDlg::MoveSelected(int nStep)
{
    const int nItem = m_lvColumns.Selection();
    const int nTo = nItem + nStep;
    if ((nItem < 0) || (nTo < 0) || (nTo >= m_lvColumns.ItemCount()))
        return;
    // Text, data and tick are read first because deleting the item loses them.
    const CString strText = m_lvColumns.ItemText(nItem, 0);
    const LPARAM lData = m_lvColumns.ItemData(nItem);
    const bool bChecked = m_lvColumns.IsChecked(nItem);
    m_lvColumns.Delete(nItem);
    // The target index holds in both directions after the deletion. Moving item 2 down: old item 3
    // has become 2, so inserting at 3 lands just behind it.
    m_lvColumns.InsertItem(nTo, strText);
    m_lvColumns.ItemData(nTo, lData);
    m_lvColumns.Check(nTo, bChecked);
    m_lvColumns.Select(nTo);
    // Keeps the vector in step with the items. A swap is enough because the two places are
    // neighbours.
    std::swap(m_vColumns[static_cast<size_t>(nItem)], m_vColumns[static_cast<size_t>(nTo)]);
}

std::vector<PrintColumn> CPrintDlg::TickedColumns() const
{
    std::vector<PrintColumn> vTicked;
    for (int nItem = 0; nItem < m_lvColumns.ItemCount(); ++nItem)
        if (m_lvColumns.IsChecked(nItem))
        {
            vTicked.push_back(m_vColumns[static_cast<size_t>(nItem)]);
            // A column ticked here may have come in unticked, so its flag is brought into line
            // with the tick.
            vTicked.back().oColumn.bIncluded = true;
        }
    if (vTicked.empty())
        AlertMsg("You must include at least one column.");
    return vTicked;
}

// Returning false keeps the dialog open. Once the vector is replaced it may be shorter than the
// list view, so its indexes no longer match the items; nothing may look columns up by item after
// this.
bool CPrintDlg::OnOk()
{
    std::vector<PrintColumn> vTicked = TickedColumns();
    if (vTicked.empty())
        return false;
    m_vColumns = std::move(vTicked);
    return true;
}

// Leaves m_vColumns whole, so columns unticked for a preview can still be ticked again afterwards.
void CPrintDlg::OnPreview()
{
    std::vector<PrintColumn> vTicked = TickedColumns();
    if (vTicked.empty())
        return;
    m_rPages.Columns(std::move(vTicked));
    CPrintPreview::Show(*this, m_rPrinter, JobName(), m_rPages);
}
