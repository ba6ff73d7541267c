#include "app/views/money/AccountDlg.h"

#include "app/club/TBKDB.h"
#include "app/views/common/TextFields.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

CAccountDlg::CAccountDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CPropertySheet(bEdit ? "Edit Account" : "Add An Account"), m_oAccountPage(rRow),
      m_oNotesPage(rRow, CAccounts::NOTES, CTextFields::Length(rRow, CAccounts::NOTES))
{
    ASSERT(&rRow.Table() == &rDB.m_oAccounts);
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
