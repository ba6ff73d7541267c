#include "app/views/sheets/NotesPage.h"

#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// Posted to the page when it becomes the active one: the toolkit selects a
// text box's text as it takes the focus, after the activation, so the
// selection is cleared once that has happened.
constexpr UINT WM_CLEAR_SELECTION = WM_USER + 1;

constexpr DlgItem NOTES_ITEMS[] = {
    {DlgItemKind::EDIT, IDC_NOTES, "", 5, 5, 240, 140, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL,
     nullptr},
};
constexpr DlgTemplate NOTES_PAGE{IDD_NOTES_PAGE, "", 251, 151, WS_CHILD, NOTES_ITEMS};

const CDialog::GravEntry NOTES_GRAVITY[] = {
    {IDC_NOTES, nullptr, CDialog::LEFT_EDGE, CDialog::TOP_EDGE, CDialog::RIGHT_EDGE, CDialog::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};
}   // namespace

CNotesPage::CNotesPage(CRow& rRow, int nColumn, int nMaxLen)
    : CPropertyPage(IDD_NOTES_PAGE), m_oRow(rRow), m_nColumn(nColumn), m_nMaxLen(nMaxLen),
      m_strNotes(rRow[nColumn].GetString())
{
    CDlgTemplates::Add(NOTES_PAGE);
    const CtrlEntry aCtrls[] = {{IDC_NOTES, &m_ebNotes}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    SetGravTable(NOTES_GRAVITY);
}

void CNotesPage::OnInitDialog()
{
    ASSERT(m_nMaxLen > 0);
    m_ebNotes.Text(m_strNotes);
    m_ebNotes.LimitText(m_nMaxLen);
}

void CNotesPage::OnActivate(bool bActivating)
{
    if (bActivating)
        PostMessage(WM_CLEAR_SELECTION);
}

void CNotesPage::OnUserMsg(UINT nMsg, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (nMsg == WM_CLEAR_SELECTION && m_ebNotes.Exists())
        m_ebNotes.Select(-1, 0);
}

bool CNotesPage::OnValidate()
{
    m_strNotes = m_ebNotes.Text();
    return true;
}

bool CNotesPage::OnOk()
{
    // The page on screen when OK is pressed has been validated; one left
    // earlier was validated as it was left.
    m_oRow[m_nColumn] = static_cast<const char*>(m_strNotes);
    return true;
}
