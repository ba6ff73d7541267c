// CFixturesView: the list of the club's fixtures: date, type, home team,
// result, away team and referee, in date order. It opens the fixture
// sheet, deletes fixtures (their statistics stay, and their team sheets,
// for no fixture), exports and imports the fixtures list ("TBKX") and opens
// the fixture statistic types. The Fixtures table belongs to the club.
#pragma once

#include "app/views/lists/RecordView.h"
#include "app/views/sheets/FixtureDlg.h"

class CFixturesView : public TRecordView<CFixtureDlg, CFixtures>
{
public:
    CFixturesView(CViewHost& rHost, CTBKDB& rDB);

    // Writes to the opposition's secretary and the referee of the selected
    // fixture.
    void OnEmail() override;

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    void DeleteAllRows() override;
    // A team sheet whose fixture the imported list lacks keeps no fixture.
    void Imported() override;
};
