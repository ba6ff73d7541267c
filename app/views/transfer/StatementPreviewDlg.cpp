/*
 * Builds and fills a modal preview of an import that was prepared beforehand and is only read
 * here, through a const reference. The constructor registers the layout and ties the members to
 * their control IDs; OnInitDialog then sets the labels and the button and has the three lists
 * filled. Nothing is applied here: the dialog's result tells the caller what the user chose.
 */
#include "app/views/transfer/StatementPreviewDlg.h"

#include "app/club/StatementImport.h"
#include "app/views/money/MoneyRsc.h"
#include "sash/gui/DlgTemplates.h"

#include <algorithm>

namespace
{
// The four numbers are x, y, width and height. Everything keeps a margin of 7 inside the 440 by
// 295 template: the wide lists end at 7 + 426 = 433, the right-hand list at 163 + 270 = 433, and
// the buttons at 274 + 14 = 288. A change to one size has to be carried through to its neighbours.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, IDC_STMT_SUMMARY, "", 7, 7, 426, 10, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "Columns of the file:", 7, 22, 150, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_STMT_COLUMNS, nullptr, 7, 32, 150, 100, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Lines not added, and the balance column's check:", 163, 22, 270, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_STMT_REFUSED, nullptr, 163, 32, 270, 100, 0, nullptr},
    {DlgItemKind::LABEL, -1, "The lines as they will be added, cleared:", 7, 138, 426, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_STMT_LINES, nullptr, 7, 148, 426, 100, 0, nullptr},
    {DlgItemKind::LABEL, IDC_STMT_BALANCE, "", 7, 254, 426, 16, SS_LEFT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "&Import", 293, 274, 80, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 377, 274, 56, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_STATEMENT_PREVIEW, "Import Statement", 440, 295, WS_THICKFRAME, s_aItems};

using G = CDialog;
// Each row ties a control's left, top, right and bottom to an edge of the dialog. Only the list of
// lines hangs from both top and bottom, so it alone takes up extra height; the columns list keeps
// its size. The row with ID 0 ends the table.
const CDialog::GravEntry s_aGravity[] = {
    {IDC_STMT_SUMMARY, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_STMT_COLUMNS, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::LEFT_EDGE, G::TOP_EDGE, {}},
    {IDC_STMT_REFUSED, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_STMT_LINES, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDC_STMT_BALANCE, nullptr, G::LEFT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDOK, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDCANCEL, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};
}   // namespace

CStatementPreviewDlg::CStatementPreviewDlg(const CStatementImport& rImport, const char* pszFile,
                                           const char* pszAccount)
    : CDialog(IDD_STATEMENT_PREVIEW), m_rImport(rImport), m_strFile(pszFile), m_strAccount(pszAccount)
{
    // The base has been given only the ID so far; the template that carries it is registered here,
    // before the caller can run the dialog.
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_STMT_SUMMARY, &m_lblSummary}, {IDC_STMT_COLUMNS, &m_lvColumns}, {IDC_STMT_REFUSED, &m_lvNotes},
        {IDC_STMT_LINES, &m_lvLines},      {IDC_STMT_BALANCE, &m_lblBalance}, {IDOK, &m_btnImport},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    SetGravTable(s_aGravity);
}

void CStatementPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(CString("Import Statement into ") + m_strAccount);
    m_lblSummary.Text((std::string(m_strFile) + ": " + m_rImport.Summary()).c_str());
    m_lblBalance.Text(m_rImport.BalanceText().c_str());
    const int nKept = static_cast<int>(m_rImport.Kept().size());
    // One kept line gives "&Import 1 line", none gives "&Import 0 lines".
    CString strImport;
    strImport.Format("&Import %d %s", nKept, nKept == 1 ? "line" : "lines");
    m_btnImport.Title(strImport);
    // Lines already in the account are cleared even when nothing is added.
    m_btnImport.Enable(nKept > 0 || !m_rImport.ToClear().empty());
    FillColumns();
    FillNotes();
    FillLines();
}

void CStatementPreviewDlg::FillColumns()
{
    m_lvColumns.FullRowSelect(true);
    m_lvColumns.InsertColumn(0, "Column", 110);
    m_lvColumns.InsertColumn(1, "Read as", 150);
    int nItem = 0;
    for (const CStatementImport::Match& rMatch : m_rImport.Columns())
    {
        m_lvColumns.InsertItem(nItem, rMatch.strHeader.c_str());
        // A field alone shows as its name, a field with a note as "field (note)", and a column
        // without a field as "(note)".
        std::string strAs = rMatch.strField.empty() ? "(" + rMatch.strNote + ")" : rMatch.strField;
        if (!rMatch.strField.empty() && !rMatch.strNote.empty())
            strAs += " (" + rMatch.strNote + ")";
        m_lvColumns.ItemText(nItem++, 1, strAs.c_str());
    }
}

void CStatementPreviewDlg::FillNotes()
{
    m_lvNotes.FullRowSelect(true);
    m_lvNotes.InsertColumn(0, "Reason", 700);
    // Gathered into one list first, so that the row numbers run on without gaps across the three
    // sources: the title's note, the refusals, then the balance faults.
    std::vector<std::string> vNotes;
    if (!m_rImport.TitleNote().empty())
        vNotes.push_back(m_rImport.TitleNote());
    for (const CStatementImport::Refusal& rRefusal : m_rImport.Refusals())
        vNotes.push_back(rRefusal.strReason);
    // Both iterators must come from the same vector, so this relies on BalanceFaults() returning a
    // reference; returned by value, the two calls would give ends of different vectors.
    vNotes.insert(vNotes.end(), m_rImport.BalanceFaults().begin(), m_rImport.BalanceFaults().end());
    for (size_t n = 0; n < vNotes.size(); ++n)
        m_lvNotes.InsertItem(static_cast<int>(n), vNotes[n].c_str());
}

void CStatementPreviewDlg::FillLines()
{
    m_lvLines.FullRowSelect(true);
    m_lvLines.GridLines(true);
    m_lvLines.InsertColumn(0, "Line", 40, LVCFMT_RIGHT);
    const std::vector<std::string> vHeaders = CStatementImport::PreviewHeaders();
    for (size_t n = 0; n < vHeaders.size(); ++n)
    {
        // Position decides the look: the last header is taken as the amount and set to the right,
        // and the second gets the wide column. List column 0 holds the line number, so header n
        // goes to column n + 1. Reordering PreviewHeaders() means changing these tests too.
        const bool bAmount = n + 1 == vHeaders.size();
        m_lvLines.InsertColumn(static_cast<int>(n) + 1, vHeaders[n].c_str(), n == 1 ? 220 : 90,
                               bAmount ? LVCFMT_RIGHT : LVCFMT_LEFT);
    }
    // Caps the rows shown, not the import: with 1200 kept lines the list stops at 500 while the
    // button still says 1200.
    const int nLines = std::min(static_cast<int>(m_rImport.Kept().size()), MAX_LINES);
    for (int nLine = 0; nLine < nLines; ++nLine)
    {
        m_lvLines.InsertItem(nLine, std::to_string(m_rImport.Kept()[nLine].nLine).c_str());
        const std::vector<std::string> vCells = m_rImport.PreviewCells(nLine);
        // Cells have to come in the order of PreviewHeaders(), as they are matched by position
        // only.
        for (size_t n = 0; n < vCells.size(); ++n)
            m_lvLines.ItemText(nLine, static_cast<int>(n) + 1, vCells[n].c_str());
    }
}
