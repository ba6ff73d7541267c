#include "app/views/money/AccountPage.h"

#include "app/club/Accounts.h"
#include "app/views/common/TextFields.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem ACCOUNT_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 5, 8, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ACCT_NAME, "", 45, 5, 150, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "Balance £", 5, 28, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ACCT_BALANCE, "", 45, 25, 40, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_ACCT_FIXED, "&Fixed", 95, 28, 35, 8, WS_GROUP, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_ACCT_TRANSACTIONAL, "&Transactional", 135, 28, 60, 8, 0, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_ACCT_TRANS, nullptr, 5, 50, 190, 75,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_ADD, "&Add...", 20, 130, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_EDIT, "&Edit...", 75, 130, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_DELETE, "&Delete", 130, 130, 50, 15, 0, nullptr},
};
constexpr DlgTemplate ACCOUNT_PAGE{IDD_ACCOUNT_PAGE, "", 201, 151, WS_CHILD, ACCOUNT_ITEMS};
}   // namespace

const CMsgWnd::CtrlMsg CAccountPage::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ACCT_FIXED, BN_CLICKED, &CAccountPage::OnKindClicked),
    CtrlMsg::Command(IDC_ACCT_TRANSACTIONAL, BN_CLICKED, &CAccountPage::OnKindClicked),
    CtrlMsg::End(),
};

CAccountPage::CAccountPage(CRow& rRow)
    : CPropertyPage(IDD_ACCOUNT_PAGE), m_oRow(rRow), m_strName(rRow[CAccounts::NAME].GetString()),
      m_nType(rRow[CAccounts::TYPE].GetInt()), m_nBalance(rRow[CAccounts::BALANCE].GetInt()), m_abBalance(true)
{
    CDlgTemplates::Add(ACCOUNT_PAGE);
    const CtrlEntry aCtrls[] = {
        {IDC_ACCT_NAME, &m_ebName},
        {IDC_ACCT_BALANCE, &m_abBalance},
        {IDC_ACCT_FIXED, &m_rbFixed},
        {IDC_ACCT_TRANSACTIONAL, &m_rbTransactional},
        {IDC_ACCT_TRANS, &m_lvTrans},
        {IDC_ACCT_ADD, &m_btnAdd},
        {IDC_ACCT_EDIT, &m_btnEdit},
        {IDC_ACCT_DELETE, &m_btnDelete},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CAccountPage::OnInitDialog()
{
    m_ebName.LimitText(CTextFields::Length(m_oRow, CAccounts::NAME));
    m_lvTrans.InsertColumn(0, "Transaction", 150, LVCFMT_LEFT);
    m_lvTrans.InsertColumn(1, "£ Amount", 75, LVCFMT_LEFT);
    m_lvTrans.FullRowSelect(true);
    m_lvTrans.GridLines(true);
    m_ebName.Text(m_strName);
    m_abBalance.Pence(m_nBalance);
    // Transactions are not kept: nothing on the list or its buttons does
    // anything, so they are never enabled.
    m_lvTrans.Enable(false);
    m_btnAdd.Enable(false);
    m_btnEdit.Enable(false);
    m_btnDelete.Enable(false);
    // The only kinds there are; a file's other value counts as fixed.
    ASSERT((m_nType == CAccounts::FIXED) || (m_nType == CAccounts::TRANSACTIONAL));
    const bool bTransactional = (m_nType == CAccounts::TRANSACTIONAL);
    m_rbTransactional.Check(bTransactional);
    m_rbFixed.Check(!bTransactional);
    ApplyKind(bTransactional ? CAccounts::TRANSACTIONAL : CAccounts::FIXED);
}

void CAccountPage::OnKindClicked()
{
    ApplyKind(m_rbTransactional.IsChecked() ? CAccounts::TRANSACTIONAL : CAccounts::FIXED);
}

void CAccountPage::ApplyKind(int nType)
{
    m_abBalance.Enable(nType == CAccounts::FIXED);
}

bool CAccountPage::OnValidate()
{
    m_strName = m_ebName.Text();
    if (m_strName.Empty())
    {
        AlertMsg("You must provide at least a name for the account");
        m_ebName.Focus();
        return false;
    }
    const bool bTransactional = m_rbTransactional.IsChecked();
    // A transactional account keeps the balance it has.
    if (!bTransactional && !m_abBalance.ReadPence(m_nBalance))
        return false;
    m_nType = bTransactional ? CAccounts::TRANSACTIONAL : CAccounts::FIXED;
    return true;
}

bool CAccountPage::OnOk()
{
    CTextFields::Store(m_oRow, CAccounts::NAME, m_strName);
    m_oRow[CAccounts::TYPE] = m_nType;
    m_oRow[CAccounts::BALANCE] = m_nBalance;
    return true;
}
