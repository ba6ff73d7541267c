// CMemberDlg: the member sheet: "Name && Address", "Status", "Payments",
// "Statistics" and "Notes" over one Members row, captioned for adding or
// editing. Owns its pages; the row belongs to the members view.
#pragma once

#include "app/views/sheets/MemberDetailsPage.h"
#include "app/views/sheets/MemberStatusPage.h"
#include "app/views/sheets/PaymentsPage.h"
#include "app/views/sheets/RecordSheet.h"

class CMemberDlg : public CRecordSheet
{
public:
    // REQUIRES: rRow is a row of rDB's Members (a free one when adding)
    CMemberDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

private:
    CMemberDetailsPage m_oDetailsPage;   // "Name && Address"
    CMemberStatusPage m_oStatusPage;     // "Status"
    CPaymentsPage m_oPaymentsPage;       // "Payments"
};
