/*
 * Asks for the name of one statistic type: the constructor copies the name from the row,
 * OnInitDialog puts the copy into the box, and OnOk reads the box and writes to the row once the
 * empty check has passed.
 */
#include "app/views/sheets/StatTypeDlg.h"

#include "app/club/StatTypes.h"
#include "app/views/lists/ViewRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "Name:", 10, 10, 100, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TYPE_NAME, "", 10, 20, 100, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 129, 7, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 129, 24, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_STAT_TYPE, "Statistic Properties", 186, 50, DS_MODALFRAME, s_aItems};
}   // namespace

CStatTypeDlg::CStatTypeDlg(CRow& rType)
    : CDialog(IDD_STAT_TYPE), m_rType(rType), m_strName(rType[CStatTypes::NAME].GetString())
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {{IDC_TYPE_NAME, &m_ebName}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CStatTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Typing stops at the column's length, so OnOk has no length left to check.
    m_ebName.LimitText(NAME_LEN);
    m_ebName.Text(m_strName);
}

bool CStatTypeDlg::OnOk()
{
    m_strName = m_ebName.Text();
    if (m_strName.Empty())
    {
        AlertMsg("You must provide a name.");
        m_ebName.Focus();
        // False keeps the dialog open with the row untouched.
        return false;
    }
    m_rType[CStatTypes::NAME] = m_strName.c_str();
    return true;
}
