#include "app/views/lists/AccountsView.h"

#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "app/views/money/AccountDlg.h"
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
    CRow* pAccount = CClubEditor(*m_pDB).AddAccount(std::move(pRow));
    if (pAccount == nullptr)
        return;
    oDlg.SaveTransactions();
    Added(*pAccount);
    // TOTAL may sort anywhere among the names.
    UpdateTotalItem();
}

void CAccountsView::OnEdit()
{
    const int nItem = Selection();
    if ((nItem < 0) || !NotTotal(Row(nItem), "edit"))
        return;
    CAccountDlg oDlg(*m_pDB, Row(nItem), true);
    if (!oDlg.Run(*this))
        return;
    oDlg.SaveTransactions();
    m_pDB->m_oAccounts.UpdateTotal();
    Edited(nItem);
    UpdateTotalItem();
}

CString CAccountsView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the account: %s?", rRow[CAccounts::NAME].GetString());
    return strQuestion;
}

void CAccountsView::DeleteRecordRow(CRow& rRow)
{
    CClubEditor(*m_pDB).DeleteAccount(rRow);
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
