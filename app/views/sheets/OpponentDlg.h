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
    // REQUIRES: rRow is a row of rDB's Opponents (a free one when adding)
    COpponentDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

private:
    COpponentPage m_oClubPage;         // "Club Details"
    CSecretaryPage m_oSecretaryPage;   // "Secretary Details"
};
