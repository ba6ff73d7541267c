// CFixturesView: the list of the club's fixtures: date, type, home team,
// result, away team, referee and a tick for a fixture that has its team
// sheet, in date order. It opens the fixture sheet, makes and opens a
// fixture's team sheet (from its command or the fixture sheet's button),
// deletes fixtures (their statistics stay; their team sheets stay, for no
// fixture, or go with them, as the user answers), exports and imports the
// fixtures list ("TBKX") and opens the fixture statistic types. The
// Fixtures table belongs to the club.
#pragma once

#include "app/club/ClubEditor.h"
#include "app/views/lists/RecordView.h"
#include "app/views/sheets/FixtureDlg.h"

class CFixturesView : public TRecordView<CFixtureDlg, CFixtures>
{
public:
    CFixturesView(CViewHost& rHost, CTBKDB& rDB);

    // The fixture sheet, offering "New Team Sheet...": when pressed, the
    // fixture is stored and its team sheet made or opened.
    void OnAdd() override;
    void OnEdit() override;
    // Writes to the opposition's secretary and the referee of the selected
    // fixture.
    void OnEmail() override;
    // The selected fixture's team sheet: made in the team sheet dialog from
    // the fixture (opened instead when it has one); opened for editing.
    void OnNewTeamSheet() override;
    void OnTeamSheet() override;

protected:
    // After the delete question, for a fixture with a team sheet: keep the
    // sheet (Yes), delete it too (No), or delete nothing (Cancel).
    bool DeleteAsked(const CRow& rRow) override;
    bool DeleteAllAsked(const char* pszQuestion) override;
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    void DeleteAllRows() override;
    // A team sheet whose fixture the imported list lacks keeps no fixture.
    void Imported() override;

private:
    // The team sheet of the selected fixture, nItem, in the team sheet
    // dialog; its tick shown again after OK.
    void EditTeamSheet(int nItem, CRow& rSheet);
    // The question after Delete or Delete All when a sheet would be touched:
    // false on Cancel, else the sheets' fate is kept for the deletion.
    bool SheetsAsked(const char* pszQuestion);

    CClubEditor::TeamSheets m_eSheets;   // what the deletion under way does with team sheets
};
