// CFixturePage: the "Details" page of the fixture sheet: the match's date
// and, when ticked, its kick-off time, type, home and away sides, referee
// and result, all stored as text, and a button that asks for the match's
// team sheet (the sheet then ends as with OK, and the fixtures view makes
// it). The
// sides and the referee are offered from the opponents and referees but may
// be typed freely, and a stored name that is no longer in those lists is
// offered as it stands. The page reads its controls into the row only when
// the sheet's OK applies it. The row and the club belong to the caller.
#pragma once

#include "sash/gui/CheckBox.h"
#include "sash/gui/Button.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertyPage.h"

#include <functional>

class CRow;
class CTBKDB;

class CFixturePage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of rDB's Fixtures
    CFixturePage(CTBKDB& rDB, CRow& rRow);

    void OnInitDialog() override;
    bool OnOk() override;
    // The fixture's date as the page shows it, or as the row holds it while
    // the page has not been shown.
    time_t ShownDate() const;

    // What "New Team Sheet..." does; without it the button is hidden.
    void OnNewTeamSheet(std::function<void()> fnNewTeamSheet) { m_fnNewTeamSheet = std::move(fnNewTeamSheet); }

    // The kick-off box is usable only while ticked.
    void OnKickOffTicked();
    void OnNewTeamSheetButton();

private:
    void FillLists();
    void FillSideList(CComboBox& rList, int nColumn);

    CTBKDB& m_oDB;   // the club, for the lists; not owned
    CRow& m_oRow;    // the fixture; not owned
    CDateTimePicker m_dtpDate;
    CCheckBox m_chkKickOff;
    CDateTimePicker m_dtpKickOff;
    CComboBox m_cbType;
    CComboBox m_cbHomeTeam;
    CComboBox m_cbAwayTeam;
    CComboBox m_cbReferee;
    CEditBox m_ebResult;
    CButton m_btnNewTeamSheet;
    std::function<void()> m_fnNewTeamSheet;   // the button's action, or empty

    static const CtrlMsg s_aCtrlMsgs[];   // the kick-off tick, the team sheet button
};
