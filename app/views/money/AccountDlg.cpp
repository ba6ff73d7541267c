/*
 * Builds the two-page sheet over one account row and runs it; both pages work on that row, and the
 * first also on the sheet's own transaction lines.
 */
#include "app/views/money/AccountDlg.h"

#include "app/club/TBKDB.h"
#include "app/views/common/TextFields.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

CAccountDlg::CAccountDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CPropertySheet(bEdit ? "Edit Account" : "Add An Account"), m_oLines(rDB), m_oAccountPage(rRow, m_oLines),
      m_oNotesPage(rRow, CAccounts::NOTES, CTextFields::Length(rRow, CAccounts::NOTES))
{
    ASSERT(&rRow.Table() == &rDB.m_oAccounts);
    // Adding loads nothing: a new account has no transactions yet.
    if (bEdit)
        m_oLines.Load(rDB.m_oAcctTrans, rRow[CAccounts::ID].GetInt());
    const PageEntry aPages[] = {
        {&m_oAccountPage, "Name && Transactions"},
        {&m_oNotesPage, "Notes"},
        {nullptr, nullptr},
    };
    SetPageTable(aPages);
}

bool CAccountDlg::Run(CWnd& rParent)
{
    return RunModal(rParent) == IDOK;
}
