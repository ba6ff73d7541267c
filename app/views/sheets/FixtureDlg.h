// CFixtureDlg: the fixture sheet: "Details", "Statistics" and "Notes" over
// one Fixtures row, captioned for adding or editing. Given a flag, it offers
// "New Team Sheet..." on its Details page, which ends the sheet as OK does
// and raises the flag, so that its caller makes the match's team sheet.
// Owns its pages; the row and the flag belong to the fixtures view.
#pragma once

#include "app/views/sheets/FixturePage.h"
#include "app/views/sheets/RecordSheet.h"

class CFixtureDlg : public CRecordSheet
{
public:
    // REQUIRES: rRow is a row of rDB's Fixtures (a free one when adding)
    CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);
    // With "New Team Sheet...", which sets rbTeamSheetAsked when it ends the
    // sheet (and clears it when it opens).
    CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit, bool& rbTeamSheetAsked);

private:
    void NewTeamSheet();

    CFixturePage m_oDetailsPage;   // "Details"
    bool* m_pbTeamSheetAsked;      // raised by "New Team Sheet...", or null; not owned
};
