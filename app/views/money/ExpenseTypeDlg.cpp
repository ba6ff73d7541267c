/*
 * Shows the name and default amount of one expense type and stores them again on OK. OnInitDialog
 * loads both controls from the row; OnOk checks the name first, then the amount, and writes only
 * when both are accepted.
 */
#include "app/views/money/ExpenseTypeDlg.h"

#include "app/club/ExpenseTypes.h"
#include "app/views/common/TextFields.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "Name:", 10, 10, 100, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ETYPE_NAME, "", 10, 20, 100, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "Default Value:", 10, 40, 100, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ETYPE_DEFAULT, "", 10, 50, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 129, 7, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 129, 24, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_EXPENSE_TYPE, "Expense Properties", 186, 76, DS_MODALFRAME, s_aItems};
}   // namespace

CExpenseTypeDlg::CExpenseTypeDlg(CRow& rType) : CDialog(IDD_EXPENSE_TYPE), m_rType(rType), m_abDefault(false)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {{IDC_ETYPE_NAME, &m_ebName}, {IDC_ETYPE_DEFAULT, &m_abDefault}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CExpenseTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTextFields::Show(m_ebName, m_rType, CExpenseTypes::NAME);
    m_abDefault.Pence(m_rType[CExpenseTypes::DEFAULT].GetInt());
}

bool CExpenseTypeDlg::OnOk()
{
    const CString strName = m_ebName.Text();
    // Only an empty text is refused here; a name made of spaces passes this test.
    if (strName.Empty())
    {
        AlertMsg("You must provide a name.");
        m_ebName.Focus();
        return false;
    }
    // ReadPence shows its own message and takes the focus when it fails, so returning false is
    // enough to keep the dialog open. Nothing has been stored by then, so the row never holds a
    // new name with an old default.
    int nDefault = 0;
    if (!m_abDefault.ReadPence(nDefault))
        return false;
    CTextFields::Store(m_rType, CExpenseTypes::NAME, strName);
    m_rType[CExpenseTypes::DEFAULT] = nDefault;
    return true;
}
