// CFixtureDlg: the fixture sheet: "Details", "Statistics" and "Notes" over
// one Fixtures row, captioned for adding or editing. Owns its pages; the
// row belongs to the fixtures view.
#pragma once

#include "app/views/sheets/FixturePage.h"
#include "app/views/sheets/RecordSheet.h"

class CFixtureDlg : public CRecordSheet
{
public:
    // REQUIRES: rRow is a row of rDB's Fixtures (a free one when adding)
    CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit);

private:
    CFixturePage m_oDetailsPage;   // "Details"
};
