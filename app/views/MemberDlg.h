// CMemberDlg: the member sheet: "Name && Address", "Status", "Payments",
// "Statistics" and "Notes" over one Members row, captioned for adding or
// editing. Owns its pages; the row belongs to the members view.
#pragma once

#include "app/views/MemberDetailsPage.h"
#include "app/views/MemberStatusPage.h"
#include "app/views/PaymentsPage.h"
#include "app/views/RecordSheet.h"

class CMemberDlg : public CRecordSheet
{
public:
    // REQUIRES: oRow is a row of oDB's Members (a free one when adding)
    CMemberDlg(CTBKDB& oDB, CRow& oRow, bool bEdit);

private:
    CMemberDetailsPage m_oDetailsPage;   // "Name && Address"
    CMemberStatusPage m_oStatusPage;     // "Status"
    CPaymentsPage m_oPaymentsPage;       // "Payments"
};
