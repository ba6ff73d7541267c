// COpponentsView: the list of the league's other clubs: name, ground,
// secretary (surname first) and phones, ordered by name. It opens the
// opponent sheet, deletes clubs (their statistics stay), exports and
// imports the opponents list ("TBKO") and opens the opponent statistic
// types. The Opponents table belongs to the club.
#pragma once

#include "app/views/lists/RecordView.h"
#include "app/views/sheets/OpponentDlg.h"

class COpponentsView : public TRecordView<COpponentDlg, COpponents>
{
public:
    COpponentsView(CViewHost& rHost, CTBKDB& rDB);

    // The secretary by surname, then forename.
    int CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2) override;

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
};
