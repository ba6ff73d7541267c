// CAccountDlg: the account sheet: "Name && Transactions" and "Notes" over
// one Accounts row, captioned for adding or editing. Owns its pages; the
// row belongs to the accounts view.
#pragma once

#include "app/views/money/AccountPage.h"
#include "app/views/sheets/NotesPage.h"
#include "sash/gui/PropertySheet.h"

class CRow;
class CTBKDB;
class CWnd;

class CAccountDlg : public CPropertySheet
{
public:
    // REQUIRES: rRow is a row of rDB's Accounts (a free one when adding)
    CAccountDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

    // Runs the sheet modally; true when OK was pressed and the pages wrote
    // into the row, false when cancelled (the row unchanged).
    bool Run(CWnd& rParent);

    // After OK (and the insertion of a new account): transactions are not
    // kept, so there is nothing to save.
    void SaveTransactions() {}

private:
    CAccountPage m_oAccountPage;   // "Name && Transactions"
    CNotesPage m_oNotesPage;       // "Notes"
};
