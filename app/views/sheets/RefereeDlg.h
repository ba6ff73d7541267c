// CRefereeDlg: the referee sheet: "Name && Address", "Statistics" and
// "Notes" over one Referees row, captioned for adding or editing. Owns its
// pages; the row belongs to the referees view.
#pragma once

#include "app/views/sheets/RecordSheet.h"
#include "app/views/sheets/RefereeDetailsPage.h"

class CRefereeDlg : public CRecordSheet
{
public:
    // REQUIRES: rRow is a row of rDB's Referees (a free one when adding)
    CRefereeDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

private:
    CRefereeDetailsPage m_oDetailsPage;   // "Name && Address"
};
