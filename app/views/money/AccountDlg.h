// CAccountDlg: the account sheet: "Name && Transactions" and "Notes" over
// one Accounts row, captioned for adding or editing. It owns its pages and
// the working table of the account's transactions ("#TmpTrans"), built
// from AcctTrans when the sheet is made; nothing reaches AcctTrans unless
// the sheet closes with OK and the view then saves the lines (through the
// club's editor). The row belongs to the accounts view.
#pragma once

#include "app/club/TmpTrans.h"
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

    // The account's transactions as the sheet left them, for the club's
    // editor to save after OK (and after the insertion of a new account).
    const CTmpTrans& Transactions() const { return m_oLines; }

private:
    CTmpTrans m_oLines;            // the working transactions
    CAccountPage m_oAccountPage;   // "Name && Transactions"
    CNotesPage m_oNotesPage;       // "Notes"
};
