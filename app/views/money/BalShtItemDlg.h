// CBalShtItemDlg: the balance-sheet item sheet: "Item Details", "Income",
// "Expenses" and "Notes" over one BalanceSheet row, captioned for adding or
// editing. It owns the item's working lines ("#TmpSubs", one line per
// member, and "#TmpExps"), copied from Subs and Expenses when it is made,
// and its pages; the row belongs to the balance-sheet view. Nothing reaches
// Subs or Expenses until the view, after OK (and, for a new item, after
// inserting the row so that it has its ID), calls SaveSubs and
// SaveExpenses; Cancel leaves every line as it was.
#pragma once

#include "app/club/TmpExps.h"
#include "app/club/TmpSubs.h"
#include "app/views/money/BalShtItemPage.h"
#include "app/views/money/ExpensesPage.h"
#include "app/views/money/IncomePage.h"
#include "app/views/sheets/NotesPage.h"
#include "sash/gui/PropertySheet.h"

class CRow;
class CTBKDB;
class CWnd;

class CBalShtItemDlg : public CPropertySheet
{
public:
    // REQUIRES: rRow is a row of rDB's BalanceSheet (a free one when adding)
    CBalShtItemDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

    // Runs the sheet modally; true when OK was pressed and the pages wrote
    // into the row, false when cancelled (the row unchanged).
    bool Run(CWnd& rParent);

    // The working lines in place of the item's lines, when they were
    // changed; otherwise the item's lines stay untouched.
    // REQUIRES: the row is in its table (it has its ID)
    void SaveSubs();
    void SaveExpenses();

private:
    void CopyLines();

    CTBKDB& m_oDB;                   // the club; not owned
    CRow& m_oRow;                    // the item edited; not owned
    bool m_bEdit;                    // editing an item in the table (else adding one)
    int m_nItemID;                   // the row's ID when the sheet was made; 0 for a new item
    CTmpSubs m_oSubs;                // "#TmpSubs"
    CTmpExps m_oExps;                // "#TmpExps"
    CBalShtItemPage m_oItemPage;     // "Item Details"
    CIncomePage m_oIncomePage;       // "Income"
    CExpensesPage m_oExpensesPage;   // "Expenses"
    CNotesPage m_oNotesPage;         // "Notes"
};
