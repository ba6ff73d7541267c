/*
 * Shows the club's accounts and passes each change to CClubEditor. Adding and editing run
 * CAccountDlg on a row and hand its transactions to the editor; importing has CStatementTransfer
 * prepare a statement, which the editor then brings into the account. Since an account's balance
 * counts towards TOTAL, the handlers that add, edit, import or delete one account call
 * UpdateTotalItem once the editor is done.
 */
#include "app/views/lists/AccountsView.h"

#include "app/club/ClubEditor.h"
#include "app/club/Ledger.h"
#include "app/club/StatementImport.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewCmds.h"
#include "app/views/money/AccountDlg.h"
#include "app/views/transfer/StatementTransfer.h"
#include "quire/Field.h"

#include <iterator>

namespace
{
// The club's list of accounts, as the list titles and aligns it; the
// printed list has the same columns, the widths serving as weights.
constexpr GridColumn s_aColumns[] = {
    {"Name", 150, LVCFMT_LEFT, CAccounts::NAME, true},
    {"£ Balance", 75, LVCFMT_RIGHT, CAccounts::BALANCE, true},
};
}   // namespace

CAccountsView::CAccountsView(CViewHost& rHost, CTBKDB& rDB)
    : CTotalRowView(rHost, rDB, rDB.m_oAccounts, CListSheet::Kind::ACCOUNTS, static_cast<int>(std::size(s_aColumns)),
                    s_aColumns)
{
}

void CAccountsView::OnPrint()
{
    Print("Accounts", static_cast<int>(std::size(s_aColumns)), s_aColumns);
}

void CAccountsView::OnAdd()
{
    std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
    CAccountDlg oDlg(*m_pDB, *pRow, false);
    // Cancel leaves the free row to go with pRow.
    if (!oDlg.Run(*this))
        return;
    // The editor takes over the row, so the code goes on with the returned pointer; on null
    // nothing is listed.
    CRow* pAccount = CClubEditor(*m_pDB).AddAccount(std::move(pRow), oDlg.Transactions());
    if (pAccount == nullptr)
        return;
    Added(*pAccount);
    // TOTAL may sort anywhere among the names.
    UpdateTotalItem();
}

void CAccountsView::OnEdit()
{
    const int nItem = Selection();
    // The selection is tested first because Row needs a valid index.
    if ((nItem < 0) || !NotTotal(Row(nItem), "edit"))
        return;
    CAccountDlg oDlg(*m_pDB, Row(nItem), true);
    if (!oDlg.Run(*this))
        return;
    CClubEditor(*m_pDB).SaveAccount(Row(nItem), oDlg.Transactions());
    Edited(nItem);
    UpdateTotalItem();
}

void CAccountsView::OnMisc()
{
    const int nItem = Selection();
    if ((nItem < 0) || !NotTotal(Row(nItem), "import a statement into"))
        return;
    CRow& rAccount = Row(nItem);
    if (rAccount[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL)
    {
        NotifyMsg("A statement is brought into a transactional account: make %s transactional on its sheet first.",
                  rAccount[CAccounts::NAME].GetString());
        return;
    }
    // The same rows go to Prepare and then to ImportStatement. They are pointers to rows of the
    // transactions table, so those rows must stay in place between the two calls.
    const std::vector<CRow*> vRows = CLedger::Rows(m_pDB->m_oAcctTrans, rAccount[CAccounts::ID].GetInt());
    CStatementImport oImport;
    // The account is not changed until Prepare has succeeded; when it returns false the handler
    // ends with the editor not yet called.
    if (!CStatementTransfer::Prepare(*this, rAccount[CAccounts::NAME].GetString(), vRows, oImport))
        return;
    CClubEditor(*m_pDB).ImportStatement(rAccount, vRows, oImport);
    UpdateRow(nItem, false);
    UpdateTotalItem();
    RefreshCmds();
}

bool CAccountsView::CmdEnabled(int iCmdID) const
{
    // The TOTAL row counts as one: a count of 1 means no accounts and disables the command, while
    // 2 enables it.
    if (iCmdID == ID_VIEWCMD_MISC)
        return m_pTable->RowCount() > 1;
    return CTotalRowView::CmdEnabled(iCmdID);
}

CString CAccountsView::DeleteQuestion(const CRow& rRow) const
{
    const int iAccountID = rRow[CAccounts::ID].GetInt();
    int nTransactions = 0;
    const CAcctTrans& rTrans = m_pDB->m_oAcctTrans;
    // The comparison decides between adding 1 and adding 0. One match gives "Its 1 transaction
    // will be deleted with it.", three give "Its 3 transactions", and with none the sentence is
    // left out.
    for (int n = 0; n < rTrans.RowCount(); ++n)
        nTransactions += rTrans.Row(n)[CAcctTrans::ACCOUNT_ID].GetInt() == iAccountID ? 1 : 0;
    CString strQuestion;
    strQuestion.Format("Delete the account: %s?", rRow[CAccounts::NAME].GetString());
    if (nTransactions > 0)
    {
        CString strTransactions;
        strTransactions.Format(" Its %d %s will be deleted with it.", nTransactions,
                               nTransactions == 1 ? "transaction" : "transactions");
        strQuestion += strTransactions;
    }
    return strQuestion;
}

void CAccountsView::DeleteRecordRow(CRow& rRow)
{
    CClubEditor(*m_pDB).DeleteAccount(rRow);
    // The sum is shown again after the editor has removed the account.
    UpdateTotalItem();
}

void CAccountsView::OnDeleteAll()
{
    DeleteAllRecords("Delete ALL items?");
}

void CAccountsView::DeleteAllRows()
{
    CClubEditor(*m_pDB).DeleteAllAccounts();
    m_pTable->SetModified(true);
}
