// CTeamSelDlg: the team sheet dialog (resizable): the fixture the sheet is
// for, if any, among those with no other sheet (choosing one fills the date
// and the opponents, as it does when a new sheet comes for a fixture; the
// date is stored at the fixture's kick-off when it has one, and the
// fixture's ID with it), the match's date and
// opponents, the players list narrowed by usual team and position and, as
// the box below it says (ticked at first), to the members who can play, the
// pitch with the sixteen places of the chosen formation, and the notes. A
// member who cannot play goes on a place only after the question "Holroyd
// is marked Injured. Pick him anyway?" is answered Yes. The
// row's Player1-Player11 and Subs1-Subs5 are put on places 0 to 15 when it
// opens and written back on OK; Cancel changes nothing; Preview shows the
// page as it would print with what the dialog shows. Its outer size is
// kept by the host from one use to the next. The row, the club and the host
// belong to the caller; the dialog owns its controls and its notes dialog.
#pragma once

#include "app/views/sheets/NotesDlg.h"
#include "app/views/team/PitchCtrl.h"
#include "app/views/team/PlayersList.h"
#include "sash/gui/CheckBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"

class CRow;
class CTBKDB;
class CViewHost;

class CTeamSelDlg : public CDialog
{
public:
    // The filters' "Any" and "All" entries.
    static constexpr int ANY_TEAM = 0;
    static constexpr int ALL_POSITIONS = 0;

    // REQUIRES: rRow is a row of rDB's TeamSels (a free one when adding)
    CTeamSelDlg(CTBKDB& rDB, CRow& rRow, bool bEdit, CViewHost& rHost);

    // Runs the dialog modally; true on OK.
    bool Run(CWnd& rParent);
    // After an Add has inserted the row: nothing more to store.
    void Inserted(CRow& /*rRow*/) {}

    const CPitchCtrl& Pitch() const { return m_oPitch; }

    void OnInitDialog() override;
    bool OnOk() override;
    bool OnCancel() override;

private:
    // The fixtures in date order after "(none)", each item's data its row.
    void FillFixtures();
    // The fixture chosen, or null for none.
    const CRow* ChosenFixture() const;
    // The sheet's own fixture chosen, if it has one.
    void SelectStoredFixture();
    // The chosen fixture's kick-off beside it.
    void ShowFixture();
    void FillLists();
    void FillPlayers();
    // Whether the filters let the member into the players list.
    bool PassesFilters(const CRow& rMember) const;
    // Whether the member may go on a place: one who cannot play after the
    // question only.
    bool MayPick(int nID) const;
    // Puts the member on the place, if he may go there.
    void Pick(int nPos, int nID);
    void LoadPlaces();
    // What the dialog shows, into a team sheet's row (the edited one on OK).
    void Store(CRow& rSheet) const;
    void StorePlaces(CRow& rSheet) const;
    void RememberSize();

    // A fixture chosen: its day and opponents fill the boxes.
    void OnFixtureChosen();
    void OnFilterChanged();
    void OnFormationChanged();
    void OnPlayerChosen();
    void OnNotes();
    // The sheet as shown, as it will print.
    void OnPreview();
    LRESULT OnPitchChanged(NMHDR& rNMHdr);
    // Enter on a place of the pitch: the list's selected member goes there.
    LRESULT OnPlaceChosen(NMHDR& rNMHdr);

    CTBKDB& m_rDB;          // the club; not owned
    CRow& m_rRow;           // the team sheet; not owned
    CViewHost& m_rHost;     // keeps the dialog's size; not owned
    bool m_bEdit;           // editing a stored sheet, not adding one
    CNotesDlg m_dlgNotes;   // holds the sheet's notes while the dialog runs
    int m_nTeamFilter;      // the usual-team filter's entry (a UsualTeam code)
    int m_nPosFilter;       // the position filter's entry (a UsualPosition code)
    int m_nFormation;       // the formation's entry

    CComboBox m_cbFixture;
    CLabel m_lblKickOff;
    CDateTimePicker m_dtpDate;
    CComboBox m_cbOpponents;
    CComboBox m_cbTeamFilter;
    CComboBox m_cbPosFilter;
    CComboBox m_cbFormation;
    CCheckBox m_chkHideUnavailable;
    CPlayersList m_lbPlayers;
    CPitchCtrl m_oPitch;

    static const CtrlMsg s_aCtrlMsgs[];
};
