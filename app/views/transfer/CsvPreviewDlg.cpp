/*
 * Shows a prepared CSV import and lets the user correct how its columns are matched before
 * accepting it. The import holds all the state: the lists, the summary and the button are filled
 * from it once when the dialog opens and again after each choice in a drop-down. A choice travels
 * from the column list to OnColumnChoice, which changes the import through MapColumn and then has
 * every part read it again. The dialog adds no records itself; it only ends with IDOK or not, and
 * the choices stay in the import either way.
 */
#include "app/views/transfer/CsvPreviewDlg.h"

#include "app/club/CsvImport.h"
#include "app/views/print/ReportRsc.h"
#include "sash/gui/DlgTemplates.h"

#include <algorithm>

namespace
{
// Positions share a margin of 7: the right-hand list ends at 213 + 240 = 453 of 460, the buttons
// at 268 + 14 = 282 of 289. The texts given here for the summary and the import button are
// replaced by ShowSummary.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, IDC_CSV_SUMMARY, "", 7, 7, 446, 18, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "Columns of the file (choose what an unknown one fills):", 7, 30, 200, 8, SS_LEFT,
     nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_COLUMNS, nullptr, 7, 40, 200, 110, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Refused lines:", 213, 30, 240, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_REFUSED, nullptr, 213, 40, 240, 110, 0, nullptr},
    {DlgItemKind::LABEL, -1, "The records as they will be stored:", 7, 156, 446, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_ROWS, nullptr, 7, 166, 446, 96, 0, nullptr},
    {DlgItemKind::BUTTON, IDOK, "&Import", 313, 268, 80, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 397, 268, 56, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_CSV_PREVIEW, "Import from CSV", 460, 289, WS_THICKFRAME, s_aItems};

// A column fitted to its texts grows no wider than this, in pixels.
constexpr int MAX_COLUMN_WIDTH = 400;

using G = CDialog;
// On resizing, the column list keeps its size, the refused list takes the extra width and the
// record list the extra width and height, while the buttons follow the lower right corner.
const CDialog::GravEntry s_aGravity[] = {
    {IDC_CSV_SUMMARY, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_COLUMNS, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::LEFT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_REFUSED, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_ROWS, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDOK, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDCANCEL, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};

// A column's "Imported as": the field, the field and why it is not taken,
// or only why.
std::string MatchText(const CCsvImport::Match& rMatch)
{
    // With field "Name" and no note this gives "Name", with the note "twice" it gives "Name
    // (twice)", and with the note alone "(twice)".
    if (rMatch.strField.empty())
        return "(" + rMatch.strNote + ")";
    return rMatch.strNote.empty() ? rMatch.strField : rMatch.strField + " (" + rMatch.strNote + ")";
}
}   // namespace

const CMsgWnd::CtrlMsg CCsvPreviewDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Notify(IDC_CSV_COLUMNS, LVN_CELLCHOICE, &CCsvPreviewDlg::OnColumnChoice),
    CtrlMsg::End(),
};

// The choices are fetched once, here: a drop-down reports only an index into m_vChoices, so the
// vector must keep its order while the dialog lives.
CCsvPreviewDlg::CCsvPreviewDlg(CCsvImport& rImport, const char* pszFile)
    : CDialog(IDD_CSV_PREVIEW), m_rImport(rImport), m_strFile(pszFile), m_vChoices(rImport.FieldChoices())
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_CSV_SUMMARY, &m_lblSummary},
        {IDC_CSV_COLUMNS, &m_lvColumns},
        {IDC_CSV_REFUSED, &m_lvRefused},
        {IDC_CSV_ROWS, &m_lvRows},
        {IDOK, &m_btnImport},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    SetGravTable(s_aGravity);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CCsvPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_lvRefused.FullRowSelect(true);
    m_lvRefused.InsertColumn(0, "Reason", 600);
    m_lvRows.FullRowSelect(true);
    m_lvRows.GridLines(true);
    FillColumns();
    ShowSummary();
    FillRefused();
    FillRows();
    // Comes last because the widths are measured from the texts the fills above have put in.
    FitColumns();
}

LRESULT CCsvPreviewDlg::OnColumnChoice(NMHDR& rHdr)
{
    const auto& rChoice = reinterpret_cast<const NMCELLCHOICE&>(rHdr);
    // An index outside the choices, such as -1 for none, is dropped before it can be used on the
    // vector.
    if (rChoice.iChoice < 0 || rChoice.iChoice >= static_cast<int>(m_vChoices.size()))
        return 0;
    // The list item's number serves as the column's number in the import, as FillColumns inserts
    // the items in the order of Columns().
    m_rImport.MapColumn(rChoice.iItem, m_vChoices[static_cast<size_t>(rChoice.iChoice)]);
    // The drop-down that told this stays: the lists only show the import again.
    ShowColumns();
    ShowSummary();
    FillRefused();
    FillRows();
    FitColumns();
    return 0;
}

// Each column as wide as its texts, as far as the list has room.
void CCsvPreviewDlg::FitColumns()
{
    for (CListView* pList : std::initializer_list<CListView*>{&m_lvColumns, &m_lvRefused, &m_lvRows})
        pList->FitColumnsToTexts(MAX_COLUMN_WIDTH);
}

void CCsvPreviewDlg::ShowSummary()
{
    const int nGood = m_rImport.GoodCount();
    CString strSummary;
    strSummary.Format("%s: %d %s to import, %d lines refused.", m_strFile.c_str(), nGood,
                      CCsvImport::KindName(m_rImport.TheKind()), static_cast<int>(m_rImport.Refusals().size()));
    const std::string strSkipped = m_rImport.SkippedNote();
    if (!strSkipped.empty())
        strSummary += ("\n" + strSkipped).c_str();
    m_lblSummary.Text(strSummary);
    CString strImport;
    // Gives "Import 1 record", but "Import 0 records" and "Import 2 records"; with 0 the button is
    // also disabled below, so an import without a good record cannot be accepted.
    strImport.Format("&Import %d %s", nGood, nGood == 1 ? "record" : "records");
    m_btnImport.Title(strImport);
    m_btnImport.Enable(nGood > 0);
}

void CCsvPreviewDlg::FillColumns()
{
    m_lvColumns.FullRowSelect(true);
    m_lvColumns.InsertColumn(0, "Column", 120);
    m_lvColumns.InsertColumn(1, "Imported as", 210);
    std::vector<CString> vChoices;
    for (const std::string& strChoice : m_vChoices)
        vChoices.emplace_back(strChoice.c_str());
    const std::vector<CCsvImport::Match>& vMatches = m_rImport.Columns();
    for (size_t n = 0; n < vMatches.size(); ++n)
    {
        const int nItem = m_lvColumns.InsertItem(static_cast<int>(n), vMatches[n].strHeader.c_str());
        // Only a column unknown at the start gets a drop-down. The flag is not looked at again, so
        // the column keeps its drop-down after it was pointed at a field and can be changed once
        // more.
        if (vMatches[n].bUnknown)
            m_lvColumns.CellChoices(nItem, 1, vChoices, 0);
    }
    ShowColumns();
}

void CCsvPreviewDlg::ShowColumns()
{
    const std::vector<CCsvImport::Match>& vMatches = m_rImport.Columns();
    for (size_t n = 0; n < vMatches.size() && static_cast<int>(n) < m_lvColumns.ItemCount(); ++n)
    {
        const int nItem = static_cast<int>(n);
        const CCsvImport::Match& rMatch = vMatches[n];
        // A negative choice means the cell has no drop-down, so the column was matched by its
        // name; its text is still written anew, since a choice made for another column may change
        // its note.
        if (m_lvColumns.CellChoice(nItem, 1) < 0)
        {
            m_lvColumns.ItemText(nItem, 1, MatchText(rMatch).c_str());
            continue;
        }
        // If the choices were "(ignore)", "Name" and "Phone", the field "Phone" would select 2; a
        // field not among them, such as an empty one, selects 0, the first choice.
        const auto it = std::find(m_vChoices.begin(), m_vChoices.end(), rMatch.strField);
        m_lvColumns.CellChoice(nItem, 1, it == m_vChoices.end() ? 0 : static_cast<int>(it - m_vChoices.begin()));
    }
}

void CCsvPreviewDlg::FillRefused()
{
    // Emptied first, as every choice fills the list again and the old reasons would otherwise stay
    // among the new.
    m_lvRefused.DeleteAll();
    int nItem = 0;
    for (const CCsvImport::Refusal& rRefusal : m_rImport.Refusals())
        m_lvRefused.InsertItem(nItem++, rRefusal.strReason.c_str());
}

void CCsvPreviewDlg::FillRows()
{
    // The columns are rebuilt too, not just the rows, because the headers are asked of the import
    // afresh at each fill.
    m_lvRows.DeleteAllColumns();
    m_lvRows.InsertColumn(0, "Line", 40, LVCFMT_RIGHT);
    const std::vector<std::string> vHeaders = m_rImport.PreviewHeaders();
    for (size_t n = 0; n < vHeaders.size(); ++n)
        m_lvRows.InsertColumn(static_cast<int>(n) + 1, vHeaders[n].c_str(), 100);
    // With 1000 good records 200 are listed, while the summary and the button still say 1000.
    const int nRows = std::min(m_rImport.GoodCount(), MAX_ROWS);
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        m_lvRows.InsertItem(nRow, std::to_string(m_rImport.PreviewLine(nRow)).c_str());
        // Cell n goes into list column n + 1, under header n, because column 0 holds the line
        // number.
        const std::vector<std::string> vCells = m_rImport.PreviewCells(nRow);
        for (size_t n = 0; n < vCells.size(); ++n)
            m_lvRows.ItemText(nRow, static_cast<int>(n) + 1, vCells[n].c_str());
    }
}
