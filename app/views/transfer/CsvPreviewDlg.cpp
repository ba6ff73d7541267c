#include "app/views/transfer/CsvPreviewDlg.h"

#include "app/club/CsvImport.h"
#include "app/views/print/ReportRsc.h"
#include "sash/gui/DlgTemplates.h"

#include <algorithm>

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, IDC_CSV_SUMMARY, "", 7, 7, 406, 10, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "Columns of the file:", 7, 22, 150, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_COLUMNS, nullptr, 7, 32, 150, 110, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Refused lines:", 163, 22, 250, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_REFUSED, nullptr, 163, 32, 250, 110, 0, nullptr},
    {DlgItemKind::LABEL, -1, "The records as they will be stored:", 7, 148, 406, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_CSV_ROWS, nullptr, 7, 158, 406, 96, 0, nullptr},
    {DlgItemKind::BUTTON, IDOK, "&Import", 273, 260, 80, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 357, 260, 56, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_CSV_PREVIEW, "Import from CSV", 420, 281, WS_THICKFRAME, s_aItems};

using G = CDialog;
const CDialog::GravEntry s_aGravity[] = {
    {IDC_CSV_SUMMARY, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_COLUMNS, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::LEFT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_REFUSED, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::TOP_EDGE, {}},
    {IDC_CSV_ROWS, nullptr, G::LEFT_EDGE, G::TOP_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDOK, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {IDCANCEL, nullptr, G::RIGHT_EDGE, G::BOTTOM_EDGE, G::RIGHT_EDGE, G::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};
}   // namespace

CCsvPreviewDlg::CCsvPreviewDlg(const CCsvImport& rImport, const char* pszFile)
    : CDialog(IDD_CSV_PREVIEW), m_rImport(rImport), m_strFile(pszFile)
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
}

void CCsvPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int nGood = m_rImport.GoodCount();
    const char* pszKind = CCsvImport::KindName(m_rImport.TheKind());
    CString strSummary;
    strSummary.Format("%s: %d %s to import, %d lines refused.", m_strFile.c_str(), nGood, pszKind,
                      static_cast<int>(m_rImport.Refusals().size()));
    m_lblSummary.Text(strSummary);
    CString strImport;
    strImport.Format("&Import %d %s", nGood, nGood == 1 ? "record" : "records");
    m_btnImport.Title(strImport);
    m_btnImport.Enable(nGood > 0);
    FillColumns();
    FillRefused();
    FillRows();
}

void CCsvPreviewDlg::FillColumns()
{
    m_lvColumns.FullRowSelect(true);
    m_lvColumns.InsertColumn(0, "Column", 110);
    m_lvColumns.InsertColumn(1, "Imported as", 150);
    int nItem = 0;
    for (const CCsvImport::Match& rMatch : m_rImport.Columns())
    {
        m_lvColumns.InsertItem(nItem, rMatch.strHeader.c_str());
        const std::string strAs = rMatch.strField.empty()  ? "(" + rMatch.strNote + ")"
                                  : rMatch.strNote.empty() ? rMatch.strField
                                                           : rMatch.strField + " (" + rMatch.strNote + ")";
        m_lvColumns.ItemText(nItem++, 1, strAs.c_str());
    }
}

void CCsvPreviewDlg::FillRefused()
{
    m_lvRefused.FullRowSelect(true);
    m_lvRefused.InsertColumn(0, "Reason", 600);
    int nItem = 0;
    for (const CCsvImport::Refusal& rRefusal : m_rImport.Refusals())
        m_lvRefused.InsertItem(nItem++, rRefusal.strReason.c_str());
}

void CCsvPreviewDlg::FillRows()
{
    m_lvRows.FullRowSelect(true);
    m_lvRows.GridLines(true);
    m_lvRows.InsertColumn(0, "Line", 40, LVCFMT_RIGHT);
    const std::vector<std::string> vHeaders = m_rImport.PreviewHeaders();
    for (size_t n = 0; n < vHeaders.size(); ++n)
        m_lvRows.InsertColumn(static_cast<int>(n) + 1, vHeaders[n].c_str(), 100);
    const int nRows = std::min(m_rImport.GoodCount(), MAX_ROWS);
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        m_lvRows.InsertItem(nRow, std::to_string(m_rImport.PreviewLine(nRow)).c_str());
        const std::vector<std::string> vCells = m_rImport.PreviewCells(nRow);
        for (size_t n = 0; n < vCells.size(); ++n)
            m_lvRows.ItemText(nRow, static_cast<int>(n) + 1, vCells[n].c_str());
    }
}
