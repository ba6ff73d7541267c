#include "app/views/sheets/MemberDlg.h"

#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

CMemberDlg::CMemberDlg(CTBKDB& oDB, CRow& oRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Member Details" : "Add A Member", oDB, oRow, oDB.m_oMemStatTypes, oDB.m_oMemStats,
                   CMembers::NOTES),
      m_oDetailsPage(oRow), m_oStatusPage(oRow), m_oPaymentsPage(oDB, oRow[CMembers::ID].GetInt())
{
    SetPages({{&m_oDetailsPage, "Name && Address"}, {&m_oStatusPage, "Status"}, {&m_oPaymentsPage, "Payments"}});
}
