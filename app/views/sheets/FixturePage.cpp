/*
 * Builds the fixture sheet's Details page, fills its lists from the club's opponents and referees,
 * and moves one fixture between its row and the controls. OnInitDialog fills the lists first and
 * then selects the stored texts; OnOk reads everything back. Day and kick-off share the row's DATE
 * column: they are split when the page opens and joined again by OnOk. The team sheet button only
 * calls the function it was given, which must be set before the page opens.
 */
#include "app/views/sheets/FixturePage.h"

#include "app/club/TBKDB.h"
#include "app/views/common/TextFields.h"
#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Collation.h"
#include "sash/gui/DlgTemplates.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
constexpr UINT NAME_LIST = CBS_DROPDOWN | CBS_SORT;   // typed freely, offered in order
// CBS_SORT is left out because it would move the club's name from the head of the list to its
// alphabetical place.
constexpr UINT SIDE_LIST = CBS_DROPDOWN;              // the club's own name first, then the rest in order

// The Tab key follows the order of this table, so the kick-off tick and time come after the result
// although they are drawn beside the date and type.
constexpr DlgItem FIXTURE_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Date:", 5, 8, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_FIX_DATE, nullptr, 51, 5, 75, 14, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&Type:", 5, 28, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FIX_TYPE, nullptr, 51, 25, 75, 60, NAME_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "&Home Team:", 5, 48, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FIX_HOME, nullptr, 51, 45, 125, 80, SIDE_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "&Away Team:", 5, 68, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FIX_AWAY, nullptr, 51, 65, 125, 80, SIDE_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "Re&feree:", 5, 88, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FIX_REFEREE, nullptr, 51, 85, 125, 80, NAME_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "&Result:", 5, 108, 44, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_FIX_RESULT, "", 51, 105, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_FIX_KICKOFF_SET, "&Kick-off:", 130, 7, 50, 10, 0, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_FIX_KICKOFF, nullptr, 130, 25, 50, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_FIX_NEW_TEAMSHEET, "&New Team Sheet...", 51, 125, 75, 14, 0, nullptr},
};
constexpr DlgTemplate FIXTURE_PAGE{IDD_FIXTURE_PAGE, "", 186, 144, WS_CHILD, FIXTURE_ITEMS};

// What the kick-off box shows while no time is ticked.
const CTime DEFAULT_KICK_OFF(14, 0, 0);

// Only suggestions, since the box also takes typed text. The list sorts itself, so they appear as
// Cup, Friendly, League whatever their order here.
constexpr const char* FIXTURE_TYPES[] = {"League", "Cup", "Friendly"};
}   // namespace

const CMsgWnd::CtrlMsg CFixturePage::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_FIX_KICKOFF_SET, BN_CLICKED, &CFixturePage::OnKickOffTicked),
    CtrlMsg::Command(IDC_FIX_NEW_TEAMSHEET, BN_CLICKED, &CFixturePage::OnNewTeamSheetButton),
    CtrlMsg::End(),
};

CFixturePage::CFixturePage(CTBKDB& rDB, CRow& rRow) : CPropertyPage(IDD_FIXTURE_PAGE), m_oDB(rDB), m_oRow(rRow)
{
    CDlgTemplates::Add(FIXTURE_PAGE);
    // Each control the page reads or fills needs its line here, under the number it has in
    // FIXTURE_ITEMS; the entry with number 0 ends the table.
    const CtrlEntry aCtrls[] = {{IDC_FIX_DATE, &m_dtpDate},
                                {IDC_FIX_KICKOFF_SET, &m_chkKickOff},
                                {IDC_FIX_KICKOFF, &m_dtpKickOff},
                                {IDC_FIX_TYPE, &m_cbType},
                                {IDC_FIX_HOME, &m_cbHomeTeam},
                                {IDC_FIX_AWAY, &m_cbAwayTeam},
                                {IDC_FIX_REFEREE, &m_cbReferee},
                                {IDC_FIX_RESULT, &m_ebResult},
                                {IDC_FIX_NEW_TEAMSHEET, &m_btnNewTeamSheet},
                                {0, nullptr}};
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

// The club plays in every fixture: its own name heads the side list, the
// opponents follow in order of name, and with them the side the fixture
// names when no opponent is called so any longer.
void CFixturePage::FillSideList(CComboBox& rList, int nColumn)
{
    std::vector<CString> vSides;
    const COpponents& oOpponents = m_oDB.m_oOpponents;
    for (int n = 0; n < oOpponents.RowCount(); ++n)
        vSides.emplace_back(oOpponents.Row(n)[COpponents::NAME].GetString());
    // The stored side is added only when no opponent has that name, so it is not listed twice. It
    // may be the club's own name, which the step after the sort takes care of.
    const CString strStored = m_oRow[nColumn].GetString();
    if (!strStored.Empty() && (std::find(vSides.begin(), vSides.end(), strStored) == vSides.end()))
        vSides.push_back(strStored);
    // Sorted by the program's own collation; names that compare equal keep the order they were
    // added in.
    std::stable_sort(vSides.begin(), vSides.end(),
                     [](const CString& str1, const CString& str2) { return CCollation::Compare(str1, str2) < 0; });
    const CClubDetails& oDetails = m_oDB.m_oClubDetails;
    // With no ClubDetails row, or an empty name in it, the list simply has no club at its head.
    const CString strClub = (oDetails.RowCount() > 0) ? oDetails.Row(0)[CClubDetails::NAME].GetString() : "";
    if (!strClub.Empty())
    {
        // Takes out every copy before putting one in front, so the club is listed once. With
        // opponents Albion and United and the club Rovers stored as this side, the sorted list
        // Albion, Rovers, United becomes Rovers, Albion, United.
        std::erase(vSides, strClub);
        vSides.insert(vSides.begin(), strClub);
    }
    for (const CString& strSide : vSides)
        rList.Add(strSide);
}

void CFixturePage::FillLists()
{
    // The two lists are filled separately because each adds the side stored in its own column: a
    // former opponent stored as the away team is offered under Away Team only.
    FillSideList(m_cbHomeTeam, CFixtures::HOME_TEAM);
    FillSideList(m_cbAwayTeam, CFixtures::AWAY_TEAM);
    const CReferees& oReferees = m_oDB.m_oReferees;
    for (int n = 0; n < oReferees.RowCount(); ++n)
    {
        const CRow& oReferee = oReferees.Row(n);
        // Forename and surname always with the space between, as fixtures
        // have always stored a referee's name.
        const CString strName =
            CString(oReferee[CReferees::FORENAME].GetString()) + " " + oReferee[CReferees::SURNAME].GetString();
        // A referee without a forename is therefore offered with a leading space; trimming it
        // would no longer match the names fixtures already hold.
        m_cbReferee.Add(strName);
    }
    for (const char* pszType : FIXTURE_TYPES)
        m_cbType.Add(pszType);
}

void CFixturePage::OnInitDialog()
{
    // Must come before the Select calls below, which look to lists that are already filled.
    FillLists();
    // The quoted parts are literal, so 7 September 2024 shows as "Sat 07/09/2024" where Windows
    // uses English day names.
    m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    // The limits keep a typed text within the length of the column that OnOk stores it in.
    m_cbType.LimitText(CTextFields::Length(m_oRow, CFixtures::TYPE));
    m_cbHomeTeam.LimitText(CTextFields::Length(m_oRow, CFixtures::HOME_TEAM));
    m_cbAwayTeam.LimitText(CTextFields::Length(m_oRow, CFixtures::AWAY_TEAM));
    m_cbReferee.LimitText(CTextFields::Length(m_oRow, CFixtures::REFEREE));
    CTextFields::Show(m_ebResult, m_oRow, CFixtures::RESULT);
    m_dtpDate.DateValue(static_cast<int32_t>(m_oRow[CFixtures::DATE].GetTimeT()));
    m_dtpKickOff.Format("HH':'mm");
    // Empty when the stored date carries no kick-off. The time box then shows 14:00, greyed and
    // unticked, so that ticking it offers a likely time at once while leaving it alone stores
    // none.
    const std::optional<CTime> oKickOff = CFixtures::KickOff(m_oRow[CFixtures::DATE].GetTimeT());
    m_dtpKickOff.Time(oKickOff.value_or(DEFAULT_KICK_OFF));
    m_chkKickOff.Check(oKickOff.has_value());
    m_dtpKickOff.Enable(oKickOff.has_value());
    CTextFields::Select(m_cbType, m_oRow, CFixtures::TYPE);
    CTextFields::Select(m_cbHomeTeam, m_oRow, CFixtures::HOME_TEAM);
    CTextFields::Select(m_cbAwayTeam, m_oRow, CFixtures::AWAY_TEAM);
    CTextFields::Select(m_cbReferee, m_oRow, CFixtures::REFEREE);
    // Decided only here, so a function set after the page has opened would not bring the button
    // up.
    m_btnNewTeamSheet.Show(m_fnNewTeamSheet ? SW_SHOW : SW_HIDE);
}

// The picker wins over the row once it exists, so a statistic added after the date was changed,
// but before OK, gets the new day. The row's value serves while the picker has not been created.
time_t CFixturePage::ShownDate() const
{
    if (m_dtpDate.Exists())
        return static_cast<time_t>(m_dtpDate.DateValue());
    return m_oRow[CFixtures::DATE].GetTimeT();
}

void CFixturePage::OnNewTeamSheetButton()
{
    // Calling an empty std::function would throw.
    if (m_fnNewTeamSheet)
        m_fnNewTeamSheet();
}

void CFixturePage::OnKickOffTicked()
{
    // Only greys the box or frees it; its time is kept, so unticking and ticking again brings back
    // what was set.
    m_dtpKickOff.Enable(m_chkKickOff.IsChecked());
}

bool CFixturePage::OnOk()
{
    // No check: every text is the user's to choose.
    const std::optional<CTime> oKickOff =
        m_chkKickOff.IsChecked() ? std::optional<CTime>(m_dtpKickOff.Time()) : std::nullopt;
    // Day and time go back as one value. Without the tick an empty time is passed, whatever the
    // greyed box still shows, so the 14:00 put there by OnInitDialog is not stored by accident.
    m_oRow[CFixtures::DATE] = CFixtures::MatchDate(m_dtpDate.Date(), oKickOff);
    CTextFields::Store(m_oRow, CFixtures::TYPE, m_cbType.Text());
    CTextFields::Store(m_oRow, CFixtures::HOME_TEAM, m_cbHomeTeam.Text());
    CTextFields::Store(m_oRow, CFixtures::AWAY_TEAM, m_cbAwayTeam.Text());
    CTextFields::Store(m_oRow, CFixtures::REFEREE, m_cbReferee.Text());
    CTextFields::Store(m_oRow, CFixtures::RESULT, m_ebResult.Text());
    return true;
}
