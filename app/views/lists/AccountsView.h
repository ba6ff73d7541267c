// CAccountsView: the club's bank and cash accounts with their balances,
// ordered by name, and the TOTAL row whose balance is their sum. Saving an
// account with its transactions, bringing a bank statement into one and
// deleting go through the club's editor, which recomputes the balances and
// the TOTAL row. The Accounts table belongs to the club.
#pragma once

#include "app/views/lists/TotalRowView.h"

class CAccountsView : public CTotalRowView
{
public:
    CAccountsView(CViewHost& rHost, CTBKDB& rDB);

    void OnAdd() override;
    void OnEdit() override;
    void OnDeleteAll() override;
    void OnPrint() override;
    // "Import Statement...": a bank statement brought into the selected
    // transactional account.
    void OnMisc() override;

protected:
    // Import Statement needs an account besides TOTAL.
    bool CmdEnabled(int iCmdID) const override;
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    // Every account but TOTAL goes.
    void DeleteAllRows() override;
};
