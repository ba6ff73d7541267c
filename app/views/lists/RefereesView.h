// CRefereesView: the list of the league's referees: name (surname first)
// and phones, ordered by surname and then forename. It opens the referee
// sheet, deletes referees (their statistics stay), exports and imports the
// referees list ("TBKR") and opens the referee statistic types. The
// Referees table belongs to the club.
#pragma once

#include "app/views/lists/RecordView.h"
#include "app/views/sheets/RefereeDlg.h"

class CRefereesView : public TRecordView<CRefereeDlg, CReferees>
{
public:
    CRefereesView(CViewHost& rHost, CTBKDB& rDB);

    // The name column as the list's own order has it.
    int CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2) override;

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
};
