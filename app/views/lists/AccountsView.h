// CAccountsView: the club's bank and cash accounts with their balances,
// ordered by name, and the TOTAL row whose balance is their sum. Deleting
// goes through the club's editor, which recomputes the TOTAL row. The
// Accounts table belongs to the club.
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

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    // Every account but TOTAL goes.
    void DeleteAllRows() override;
};
