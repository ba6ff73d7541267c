/*
 * Edits one transaction whose amount is stored as a single signed number but shown as two boxes,
 * one for money in and one for money out. OnInitDialog splits the amount by its sign and OnOk
 * joins it again. OnOk makes all its checks before its first write, so a refused entry leaves the
 * caller's line unchanged and the dialog open.
 */
#include "app/views/money/TransactionDlg.h"

#include "app/club/AcctTrans.h"
#include "app/views/common/TextFields.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// ES_WANTRETURN lets Enter start a new line in the notes; without it Enter would press the default
// OK button.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "&Date:", 7, 10, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_TRANS_DATE, nullptr, 55, 7, 80, 15, 0, nullptr},
    {DlgItemKind::LABEL, -1, "De&scription:", 7, 30, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TRANS_DESCRIPTION, "", 55, 27, 180, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Reference:", 7, 50, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TRANS_REFERENCE, "", 55, 47, 90, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "Paid &in £", 7, 70, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TRANS_IN, "", 55, 67, 55, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LABEL, -1, "Paid &out £", 125, 70, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TRANS_OUT, "", 175, 67, 55, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_TRANS_CLEARED, "&Cleared: the bank has shown it", 55, 87, 180, 10, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&Notes:", 7, 104, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_TRANS_NOTES, "", 55, 102, 180, 40,
     ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 245, 7, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 245, 24, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_TRANSACTION, "Transaction", 302, 150, DS_MODALFRAME, s_aItems};
}   // namespace

// Neither amount box is signed: the box that is filled decides the sign, so a minus is not typed.
CTransactionDlg::CTransactionDlg(CRow& rLine, bool bEdit)
    : CDialog(IDD_TRANSACTION), m_rLine(rLine), m_bEdit(bEdit), m_abIn(false), m_abOut(false)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_TRANS_DATE, &m_dtpDate},       {IDC_TRANS_DESCRIPTION, &m_ebDescription},
        {IDC_TRANS_REFERENCE, &m_ebReference}, {IDC_TRANS_IN, &m_abIn},
        {IDC_TRANS_OUT, &m_abOut},          {IDC_TRANS_CLEARED, &m_chkCleared},
        {IDC_TRANS_NOTES, &m_ebNotes},      {0, nullptr},
    };
    SetCtrlTable(aCtrls);
}

void CTransactionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_bEdit ? "Edit Transaction" : "Add A Transaction");
    m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    m_dtpDate.DateValue(static_cast<int32_t>(m_rLine[CAcctTrans::DATE].GetTimeT()));
    CTextFields::Show(m_ebDescription, m_rLine, CAcctTrans::DESCRIPTION);
    CTextFields::Show(m_ebReference, m_rLine, CAcctTrans::REFERENCE);
    CTextFields::Show(m_ebNotes, m_rLine, CAcctTrans::NOTES);
    // A stored -1250 hands 1250 to the paid-out box and leaves the other alone; 1250 goes to the
    // paid-in box.
    const int nAmount = m_rLine[CAcctTrans::AMOUNT].GetInt();
    // A new line offers both boxes empty; a stored one shows its side.
    if (nAmount > 0)
        m_abIn.Pence(nAmount);
    else if (nAmount < 0)
        m_abOut.Pence(-nAmount);
    m_chkCleared.Check(m_rLine[CAcctTrans::CLEARED].GetBool());
}

bool CTransactionDlg::OnOk()
{
    const CString strDescription = m_ebDescription.Text();
    if (strDescription.Empty())
    {
        AlertMsg("You must provide a description of the transaction.");
        m_ebDescription.Focus();
        return false;
    }
    int nIn = 0;
    int nOut = 0;
    // The paid-in box is read first, and if it fails the other is not read, so one bad amount is
    // dealt with at a time.
    if (!m_abIn.ReadPence(nIn) || !m_abOut.ReadPence(nOut))
        return false;
    // The two tests are equal when both amounts are 0 or when neither is, and both cases are
    // refused. 2500 in and 0 out passes; 2500 in and 1200 out does not. The message then tells the
    // cases apart by nIn alone.
    if ((nIn == 0) == (nOut == 0))
    {
        AlertMsg(nIn == 0 ? "Give the amount paid in or the amount paid out."
                          : "Give either the amount paid in or the amount paid out, not both.");
        m_abIn.Focus();
        return false;
    }
    // From here on nothing can refuse, so the fields are written together.
    m_rLine[CAcctTrans::DATE] = static_cast<time_t>(m_dtpDate.DateValue());
    CTextFields::Store(m_rLine, CAcctTrans::DESCRIPTION, strDescription);
    CTextFields::Store(m_rLine, CAcctTrans::REFERENCE, m_ebReference.Text());
    CTextFields::Store(m_rLine, CAcctTrans::NOTES, m_ebNotes.Text());
    // Exactly one side is non-zero by now: 2500 in is stored as 2500, and 1200 out as -1200. A
    // stored amount is therefore never 0.
    m_rLine[CAcctTrans::AMOUNT] = nIn != 0 ? nIn : -nOut;
    m_rLine[CAcctTrans::CLEARED] = m_chkCleared.IsChecked();
    return true;
}
