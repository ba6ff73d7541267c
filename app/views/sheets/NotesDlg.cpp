#include "app/views/sheets/NotesDlg.h"

#include "app/views/sheets/SheetRsc.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem NOTES_ITEMS[] = {
    {DlgItemKind::EDIT, IDC_NOTES, "", 10, 10, 125, 100, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL,
     nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 150, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 150, 27, 50, 14, 0, nullptr},
};
constexpr DlgTemplate NOTES_DLG{IDD_NOTES_DLG, "Additional Notes", 212, 122, DS_MODALFRAME, NOTES_ITEMS};
}   // namespace

CNotesDlg::CNotesDlg() : CDialog(IDD_NOTES_DLG), m_nNotesLen(0)
{
    CDlgTemplates::Add(NOTES_DLG);
    const CtrlEntry aCtrls[] = {{IDC_NOTES, &m_ebNotes}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CNotesDlg::OnInitDialog()
{
    ASSERT(m_nNotesLen > 0);
    m_ebNotes.Text(m_strNotes);
    m_ebNotes.LimitText(m_nNotesLen);
}

bool CNotesDlg::OnOk()
{
    m_strNotes = m_ebNotes.Text();
    return true;
}
