/*
 * Edits an account's name, kind and balance on copies, and its transactions directly in the
 * working table. The checked radio button decides the current kind while the page is open: the
 * handlers, the sums and the buttons all ask it. A change to the lines is followed by FillList,
 * which rebuilds m_vShown and the list together, since each item finds its row through that
 * vector. On closing, OnValidate has to run before OnOk: it fills the copies from the controls,
 * and OnOk just writes them into the row.
 */
#include "app/views/money/AccountPage.h"

#include "app/club/Accounts.h"
#include "app/club/AcctTrans.h"
#include "app/club/Display.h"
#include "app/club/Ledger.h"
#include "app/club/Money.h"
#include "app/club/StatementImport.h"
#include "app/club/TmpTrans.h"
#include "app/views/common/TextFields.h"
#include "app/views/money/MoneyRsc.h"
#include "app/views/money/ReconcileDlg.h"
#include "app/views/money/TransactionDlg.h"
#include "app/views/transfer/StatementTransfer.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/VirtualKey.h"

namespace
{
// WS_GROUP on Fixed starts the group that Transactional joins. LVS_SINGLESEL keeps the selection
// to one line, which SelectedLine relies on, and LVS_NOSORTHEADER keeps the headers from acting as
// sort buttons, so the lines stay in ledger order.
constexpr DlgItem ACCOUNT_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 5, 8, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ACCT_NAME, "", 45, 5, 160, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "Balance £", 5, 28, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ACCT_BALANCE, "", 45, 25, 60, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_ACCT_FIXED, "&Fixed", 115, 28, 35, 8, WS_GROUP, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_ACCT_TRANSACTIONAL, "&Transactional", 155, 28, 60, 8, 0, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_ACCT_TRANS, nullptr, 5, 45, 320, 110,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, nullptr},
    {DlgItemKind::LABEL, IDC_ACCT_CLEARED, "", 5, 159, 320, 8, SS_LEFT, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_ADD, "&Add...", 5, 172, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_EDIT, "&Edit...", 58, 172, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_DELETE, "&Delete", 111, 172, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_IMPORT, "Import &Statement...", 181, 172, 75, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_ACCT_RECONCILE, "&Reconcile...", 260, 172, 65, 15, 0, nullptr},
};
constexpr DlgTemplate ACCOUNT_PAGE{IDD_ACCOUNT_PAGE, "", 330, 192, WS_CHILD, ACCOUNT_ITEMS};

// The list's columns, in this order.
enum
{
    COL_DATE,
    COL_DESCRIPTION,
    COL_REFERENCE,
    COL_AMOUNT,
    COL_CLEARED,
    COL_BALANCE
};

// One entry for each COL_ value and in the same order, because FillList addresses the cells by
// those numbers.
constexpr ListColumn s_aColumns[] = {
    {"Date", 70, LVCFMT_LEFT},      {"Description", 180, LVCFMT_LEFT}, {"Reference", 80, LVCFMT_LEFT},
    {"£ Amount", 70, LVCFMT_RIGHT}, {"Cleared", 50, LVCFMT_CENTER},   {"£ Balance", 75, LVCFMT_RIGHT},
};

// Sums are kept in 64 bits, so they pass through Clamp before they are formatted.
CString Pounds(int64_t nPence)
{
    return CMoney::Format(CMoney::Clamp(nPence));
}
}   // namespace

const CMsgWnd::CtrlMsg CAccountPage::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ACCT_FIXED, BN_CLICKED, &CAccountPage::OnKindClicked),
    CtrlMsg::Command(IDC_ACCT_TRANSACTIONAL, BN_CLICKED, &CAccountPage::OnKindClicked),
    CtrlMsg::Command(IDC_ACCT_ADD, BN_CLICKED, &CAccountPage::OnAdd),
    CtrlMsg::Command(IDC_ACCT_EDIT, BN_CLICKED, &CAccountPage::OnEdit),
    CtrlMsg::Command(IDC_ACCT_DELETE, BN_CLICKED, &CAccountPage::OnDelete),
    CtrlMsg::Command(IDC_ACCT_IMPORT, BN_CLICKED, &CAccountPage::OnImport),
    CtrlMsg::Command(IDC_ACCT_RECONCILE, BN_CLICKED, &CAccountPage::OnReconcile),
    CtrlMsg::Notify(IDC_ACCT_TRANS, NM_DBLCLK, &CAccountPage::OnListDblClk),
    CtrlMsg::Notify(IDC_ACCT_TRANS, LVN_ITEMCHANGED, &CAccountPage::OnListChanged),
    CtrlMsg::End(),
};

CAccountPage::CAccountPage(CRow& rRow, CTmpTrans& rLines)
    : CPropertyPage(IDD_ACCOUNT_PAGE), m_oRow(rRow), m_rLines(rLines), m_strName(rRow[CAccounts::NAME].GetString()),
      m_nType(rRow[CAccounts::TYPE].GetInt()), m_nBalance(rRow[CAccounts::BALANCE].GetInt()), m_abBalance(true),
      m_lvTrans(*this)
{
    CDlgTemplates::Add(ACCOUNT_PAGE);
    const CtrlEntry aCtrls[] = {
        {IDC_ACCT_NAME, &m_ebName},
        {IDC_ACCT_BALANCE, &m_abBalance},
        {IDC_ACCT_FIXED, &m_rbFixed},
        {IDC_ACCT_TRANSACTIONAL, &m_rbTransactional},
        {IDC_ACCT_TRANS, &m_lvTrans},
        {IDC_ACCT_CLEARED, &m_lblCleared},
        {IDC_ACCT_ADD, &m_btnAdd},
        {IDC_ACCT_EDIT, &m_btnEdit},
        {IDC_ACCT_DELETE, &m_btnDelete},
        {IDC_ACCT_IMPORT, &m_btnImport},
        {IDC_ACCT_RECONCILE, &m_btnReconcile},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

// The radio buttons must be set before FillList and ApplyKind, which both read the kind from them,
// and the columns must exist before any line is put in.
void CAccountPage::OnInitDialog()
{
    m_ebName.LimitText(CTextFields::Length(m_oRow, CAccounts::NAME));
    m_lvTrans.InsertColumns(s_aColumns, static_cast<int>(std::size(s_aColumns)));
    m_lvTrans.FullRowSelect(true);
    m_lvTrans.GridLines(true);
    m_ebName.Text(m_strName);
    m_abBalance.Pence(m_nBalance);
    // The only kinds there are; a file's other value counts as fixed.
    ASSERT((m_nType == CAccounts::FIXED) || (m_nType == CAccounts::TRANSACTIONAL));
    const bool bTransactional = (m_nType == CAccounts::TRANSACTIONAL);
    m_rbTransactional.Check(bTransactional);
    m_rbFixed.Check(!bTransactional);
    FillList();
    ApplyKind();
}

void CAccountPage::CLinesList::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Return is marked handled and kept from the base class only when a line is selected;
    // otherwise it takes the list's usual course.
    if (nMsg == WM_KEYDOWN && wParam == VK_RETURN && m_rPage.SelectedLine() != nullptr)
    {
        MsgHandled(true);
        m_rPage.OnEdit();
        return;
    }
    CListView::WndProc(hWnd, nMsg, wParam, lParam);
}

// ---- Kinds ------------------------------------------------------------------

void CAccountPage::OnKindClicked()
{
    // Both radio buttons lead here, with the new choice already checked. Clicking the kind that is
    // already set converts nothing and just refreshes the page.
    const bool bTransactional = Transactional();
    if (bTransactional && m_rLines.RowCount() == 0)
    {
        // The balance typed so far goes on as the first line.
        int nTyped = 0;
        // An amount that can't be read puts the buttons back to Fixed and returns before
        // ApplyKind, so the box stays open for correction.
        if (!m_abBalance.ReadPence(nTyped))
        {
            m_rbTransactional.Check(false);
            m_rbFixed.Check(true);
            return;
        }
        // A balance typed as 25.00 is 2500 pence and becomes one line of 2500, so the sum shown
        // afterwards is the same; a zero balance needs no line.
        if (nTyped != 0)
            m_rLines.AddOpening(nTyped);
    }
    else if (!bTransactional && m_rLines.RowCount() > 0)
    {
        // Taken before the lines go, since the question shows it and the balance box gets it after
        // the deletion.
        const int64_t nSum = m_rLines.Sum();
        const int nLines = m_rLines.RowCount();
        if (QueryMsg("Make the account fixed? Its %d %s will be deleted; its balance stays £%s.", nLines,
                     nLines == 1 ? "transaction" : "transactions", Pounds(nSum).c_str()) != IDYES)
        {
            m_rbFixed.Check(false);
            m_rbTransactional.Check(true);
            return;
        }
        // Deleting the last row each time keeps the index valid until the table is empty.
        while (m_rLines.RowCount() > 0)
            m_rLines.DeleteRow(m_rLines.RowCount() - 1);
        m_rLines.SetModified(true);
        m_abBalance.Pence(CMoney::Clamp(nSum));
    }
    FillList();
    ApplyKind();
}

// Sets which controls can be used for the checked kind. Edit and Delete are left to UpdateButtons,
// as they need a selected line as well.
void CAccountPage::ApplyKind()
{
    const bool bTransactional = Transactional();
    m_abBalance.Enable(!bTransactional);
    m_lvTrans.Enable(bTransactional);
    m_btnImport.Enable(bTransactional);
    m_btnReconcile.Enable(bTransactional);
    m_btnAdd.Enable(bTransactional);
    UpdateButtons();
    ShowSums();
}

// ---- The list -----------------------------------------------------------------

void CAccountPage::FillList(const CRow* pSelect)
{
    // The old selection must be read before m_vShown is replaced, because the items still hold
    // places in the old vector. The pointer is only compared by address below and must not be read
    // through: OnDelete comes here after its row has left the table.
    if (pSelect == nullptr)
        pSelect = SelectedLine();
    m_vShown = CLedger::Rows(m_rLines, CLedger::ALL_ROWS);
    // Runs parallel to m_vShown: entry n is the balance shown beside line n.
    const std::vector<int64_t> vBalances = CLedger::RunningBalances(m_vShown);
    m_lvTrans.Redraw(false);
    m_lvTrans.DeleteAll();
    // An empty list gives -1, which the test before Select turns into no selection.
    int nSelect = static_cast<int>(m_vShown.size()) - 1;   // the newest, by default
    for (int n = 0; n < static_cast<int>(m_vShown.size()); ++n)
    {
        const CRow& rLine = *m_vShown[n];
        const int nItem = m_lvTrans.InsertItem(n, FormatDate(rLine, CAcctTrans::DATE));
        m_lvTrans.ItemText(nItem, COL_DESCRIPTION, rLine[CAcctTrans::DESCRIPTION].GetString());
        m_lvTrans.ItemText(nItem, COL_REFERENCE, rLine[CAcctTrans::REFERENCE].GetString());
        m_lvTrans.ItemText(nItem, COL_AMOUNT, FormatMoney(rLine, CAcctTrans::AMOUNT));
        m_lvTrans.ItemText(nItem, COL_CLEARED, rLine[CAcctTrans::CLEARED].GetBool() ? "Yes" : "");
        m_lvTrans.ItemText(nItem, COL_BALANCE, Pounds(vBalances[n]));
        // The item's place in m_vShown, from which SelectedLine gets back to the row.
        m_lvTrans.ItemData(nItem, n);
        if (&rLine == pSelect)
            nSelect = n;
    }
    if (nSelect >= 0)
        m_lvTrans.Select(nSelect);
    m_lvTrans.Redraw(true);
    UpdateButtons();
    ShowSums();
}

void CAccountPage::ShowSums()
{
    if (Transactional())
    {
        // The disabled box follows the lines here; for a fixed account it is left alone, so the
        // typed balance stays. With a sum of 12000 pence of which 9000 are cleared, the label
        // shows 9000 as cleared and 3000 as not cleared, both in pounds.
        m_abBalance.Pence(CMoney::Clamp(m_rLines.Sum()));
        m_lblCleared.Text(CString("Cleared balance: £") + Pounds(m_rLines.ClearedSum()) + "    Not cleared: £" +
                          Pounds(m_rLines.Sum() - m_rLines.ClearedSum()));
    }
    else
        m_lblCleared.Text("");
}

void CAccountPage::UpdateButtons()
{
    const bool bLine = Transactional() && SelectedLine() != nullptr;
    m_btnEdit.Enable(bLine);
    m_btnDelete.Enable(bLine);
}

// Goes from the selected item through its data word to the row. The pointer belongs to the working
// table, so it must not be used once that row is deleted.
CRow* CAccountPage::SelectedLine() const
{
    const int nItem = m_lvTrans.Selection();
    if (nItem < 0)
        return nullptr;
    const auto nShown = static_cast<size_t>(m_lvTrans.ItemData(nItem));
    GUARD(nShown < m_vShown.size(), nullptr);
    return m_vShown[nShown];
}

// ---- The buttons ------------------------------------------------------------

void CAccountPage::OnAdd()
{
    if (!Transactional())
        return;
    // The new line stays outside the table until OK; on Cancel it is destroyed with its pointer.
    std::unique_ptr<CRow> pLine = m_rLines.CreateRow();
    CTransactionDlg oDlg(*pLine, false);
    if (oDlg.RunModal(*this) != IDOK)
        return;
    // The table takes the line over, so the list is refilled with the pointer InsertRow returns,
    // and is left as it is when that is null.
    if (const CRow* pAdded = m_rLines.InsertRow(std::move(pLine), true))
        FillList(pAdded);
}

void CAccountPage::OnEdit()
{
    // Also reached by double-click and by Return, which don't depend on the Edit button being
    // enabled, so the kind and the selection are checked here.
    CRow* pLine = SelectedLine();
    if (!Transactional() || pLine == nullptr)
        return;
    CTransactionDlg oDlg(*pLine, true);
    // A full refill, because a new date can move the line and a new amount changes the running
    // balances after it.
    if (oDlg.RunModal(*this) == IDOK)
        FillList(pLine);
}

LRESULT CAccountPage::OnListDblClk(NMHDR& /*rNMHdr*/)
{
    OnEdit();
    return 0;
}

LRESULT CAccountPage::OnListChanged(NMHDR& /*rNMHdr*/)
{
    UpdateButtons();
    return 0;
}

void CAccountPage::OnDelete()
{
    CRow* pLine = SelectedLine();
    if (!Transactional() || pLine == nullptr)
        return;
    // Read before the refill, which selects a line of its own. Deleting item 2 of 5 leaves 4 lines
    // and selects min(2, 3) = 2, the line that moved up; deleting item 4 selects min(4, 3) = 3,
    // the new last line.
    const int nItem = m_lvTrans.Selection();
    m_rLines.DeleteRow(*pLine);
    FillList(nullptr);
    // The line after the deleted one, as a list does.
    if (m_lvTrans.ItemCount() > 0)
        m_lvTrans.Select(std::min(nItem, m_lvTrans.ItemCount() - 1));
    UpdateButtons();
}

void CAccountPage::OnImport()
{
    if (!Transactional())
        return;
    // The same rows in the same order go to Prepare and then to Apply, so the table must not
    // change between the two calls.
    const std::vector<CRow*> vRows = CLedger::Rows(m_rLines, CLedger::ALL_ROWS);
    CStatementImport oImport;
    if (!CStatementTransfer::Prepare(*this, m_ebName.Text(), vRows, oImport))
        return;
    // The account's ID is given to the lines when the sheet is saved.
    CLedger::Apply(m_rLines, 0, vRows, oImport);
    // Kept for the next OnReconcile; a later import replaces it.
    m_oStatement = oImport.ClosingBalance();
    FillList(nullptr);
}

void CAccountPage::OnReconcile()
{
    if (!Transactional())
        return;
    // The statement balance is empty until a statement has been imported on this page.
    CReconcileDlg oDlg(m_rLines, m_oStatement);
    if (oDlg.RunModal(*this) == IDOK)
        FillList(nullptr);
}

// ---- OK -----------------------------------------------------------------------

bool CAccountPage::OnValidate()
{
    // Fills the copies that OnOk stores. Returning false keeps the sheet open, and the account's
    // row is untouched at this stage whatever the result.
    m_strName = m_ebName.Text();
    if (m_strName.Empty())
    {
        AlertMsg("You must provide at least a name for the account");
        m_ebName.Focus();
        return false;
    }
    const bool bTransactional = Transactional();
    // A transactional account's balance is its transactions' sum.
    if (!bTransactional && !m_abBalance.ReadPence(m_nBalance))
        return false;
    // Summed again from the lines, not read from the box, and clamped because the row's balance is
    // an int while the sum has 64 bits.
    if (bTransactional)
        m_nBalance = CMoney::Clamp(m_rLines.Sum());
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
