#include "app/views/sheets/MemberDlg.h"

#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

CMemberDlg::CMemberDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Member Details" : "Add A Member", rDB, rRow, rDB.m_oMemStatTypes, rDB.m_oMemStats,
                   CMembers::NOTES),
      m_oDetailsPage(rRow), m_oStatusPage(rRow), m_oPaymentsPage(rDB, rRow[CMembers::ID].GetInt())
{
    SetPages({{&m_oDetailsPage, "Name && Address"}, {&m_oStatusPage, "Status"}, {&m_oPaymentsPage, "Payments"}});
}
