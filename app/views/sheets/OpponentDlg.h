// COpponentDlg: the opponent sheet: "Club Details", "Secretary Details",
// "Statistics" and "Notes" over one Opponents row, captioned for adding or
// editing. Owns its pages; the row belongs to the opponents view.
#pragma once

#include "app/views/sheets/OpponentPage.h"
#include "app/views/sheets/RecordSheet.h"
#include "app/views/sheets/SecretaryPage.h"

class COpponentDlg : public CRecordSheet
{
public:
    // REQUIRES: oRow is a row of oDB's Opponents (a free one when adding)
    COpponentDlg(CTBKDB& oDB, CRow& oRow, bool bEdit);

private:
    COpponentPage m_oClubPage;         // "Club Details"
    CSecretaryPage m_oSecretaryPage;   // "Secretary Details"
};
