/*
 * The dialog edits a team sheet on its controls and writes to the row only when OK is pressed.
 * OnInitDialog fills the lists, then copies the row into the controls, the pitch and the notes
 * dialog, and Store takes the same values back, into the edited row for OnOk or a temporary one
 * for OnPreview. Members reach the pitch through Pick, from a double click in the list or Enter on
 * a place, and MayPick guards both. The players list is rebuilt from the filters and the pitch
 * whenever either changes, so the pitch must be loaded before the list is first filled.
 */
#include "app/views/team/TeamSelDlg.h"

#include "app/club/Match.h"
#include "app/club/TBKDB.h"
#include "app/views/common/DlgSize.h"
#include "app/views/common/TextFields.h"
#include "app/views/sheets/SheetRsc.h"
#include "app/views/team/TeamSheetPrint.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/PrintPreview.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace
{
constexpr int NOTES_LIMIT = 512;
constexpr int OPPONENTS_LIMIT = 50;

// The fixture picker's first entry, for a sheet of no fixture.
constexpr const char* NO_FIXTURE = "(none)";

// CBS_SORT is left out on purpose: the entries must stay in the order they are added, because
// entry 0 of the fixtures means none and the filter and formation entries are used as codes by
// their index.
constexpr UINT PICK_LIST = CBS_DROPDOWNLIST;

// A label with an & stands directly before its control, as its letter moves the focus to the next
// control in the table. The letters (x, d, o, f, p, l, u, m, t, v) are all different, so a new
// caption needs one not yet taken.
constexpr DlgItem TEAMSEL_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "Fi&xture:", 10, 13, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TS_FIXTURE, nullptr, 40, 10, 250, 150, PICK_LIST, nullptr},
    {DlgItemKind::LABEL, IDC_TS_KICKOFF, nullptr, 297, 13, 90, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "&Date:", 10, 33, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_FIX_DATE, nullptr, 40, 30, 75, 15, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&Opponents:", 124, 33, 40, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TS_OPPONENTS, nullptr, 165, 30, 125, 100, CBS_DROPDOWN | CBS_SORT, nullptr},
    {DlgItemKind::LABEL, -1, "Team &Filter:", 10, 55, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TEAM_FILTER, nullptr, 10, 65, 80, 70, PICK_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "&Position Filter:", 10, 85, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_POS_FILTER, nullptr, 10, 95, 80, 80, PICK_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "P&layers:", 10, 115, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_BOX, IDC_PLAYERS, nullptr, 10, 125, 80, 112,
     LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_TS_HIDE_UNAVAILABLE, "Hide &unavailable", 10, 241, 80, 10, 0, nullptr},
    {DlgItemKind::LABEL, IDC_FORMATION_LABEL, "For&mation:", 10, 260, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FORMATION, nullptr, 10, 270, 80, 50, PICK_LIST, nullptr},
    // Wide enough that the bench's names ("Greenwood") fit their room whole.
    {DlgItemKind::CUSTOM, IDC_PITCH, nullptr, 105, 55, 280, 230, 0, "PitchCtrl"},
    {DlgItemKind::BUTTON, IDOK, "OK", 395, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 395, 27, 50, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_NOTES, "No&tes...", 395, 50, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_TS_PREVIEW, "Pre&view...", 395, 70, 50, 15, 0, nullptr},
};
// The right-hand buttons end at 395 + 50 = 445 and the pitch at 55 + 230 = 285, so a size of 452
// by 296 leaves 7 units beside and 11 below them. A control moved or widened may need these two
// numbers raised.
constexpr DlgTemplate TEAMSEL_DLG{IDD_TEAMSEL_DLG, "Team Selection", 452, 296, WS_THICKFRAME, TEAMSEL_ITEMS};

constexpr CDialog::GravEntry Grav(int iID, int iLeft, int iTop, int iRight, int iBottom)
{
    return {iID, nullptr, iLeft, iTop, iRight, iBottom, {}};
}
constexpr int L = CDialog::LEFT_EDGE;
constexpr int T = CDialog::TOP_EDGE;
constexpr int R = CDialog::RIGHT_EDGE;
constexpr int B = CDialog::BOTTOM_EDGE;
// Each entry names the dialog edge that the control's left, top, right and bottom sides follow.
// The players list holds its width and grows downwards, so the tick box and the formation under it
// follow the bottom edge on both their top and bottom, or the list would grow over them. Only the
// pitch grows both ways. The entry of zeros ends the table.
const CDialog::GravEntry TEAMSEL_GRAVITY[] = {
    Grav(IDC_PLAYERS, L, T, L, B),
    Grav(IDC_TS_HIDE_UNAVAILABLE, L, B, L, B),
    Grav(IDC_FORMATION_LABEL, L, B, L, B),
    Grav(IDC_FORMATION, L, B, L, B),
    Grav(IDC_PITCH, L, T, R, B),
    Grav(IDOK, R, T, R, T),
    Grav(IDCANCEL, R, T, R, T),
    Grav(IDC_NOTES, R, T, R, T),
    Grav(IDC_TS_PREVIEW, R, T, R, T),
    Grav(0, 0, 0, 0, 0),
};

// Indexed by the UsualTeam and UsualPosition codes of a member.
constexpr const char* TEAM_FILTERS[] = {"Any", "1st Team", "2nd Team", "3rd Team"};
constexpr const char* POSITION_FILTERS[] = {"All", "Goalkeepers", "Defenders", "Midfielders", "Attackers"};

// N is taken from the array itself, so a text added to it is added to the list too. The texts go
// in by index, which makes the chosen entry's number the code that PassesFilters compares.
template <size_t N>
void FillFixed(CComboBox& rList, const char* const (&apszTexts)[N], int nSelect)
{
    for (const char* pszText : apszTexts)
        rList.Add(pszText);
    rList.CurSel(nSelect);
}

// A list's choice, or nDefault when none is made.
int Choice(const CComboBox& rList, int nDefault)
{
    // A negative index means that nothing is chosen, and must not get through as a code.
    const int nItem = rList.CurSel();
    return nItem < 0 ? nDefault : nItem;
}
}   // namespace

// The two filter lists go through OnFilterChanged, which copies their choice into members first.
// The tick box can call FillPlayers directly because PassesFilters reads it from the control.
const CMsgWnd::CtrlMsg CTeamSelDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_TS_FIXTURE, CBN_SELCHANGE, &CTeamSelDlg::OnFixtureChosen),
    CtrlMsg::Command(IDC_TEAM_FILTER, CBN_SELCHANGE, &CTeamSelDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_POS_FILTER, CBN_SELCHANGE, &CTeamSelDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_FORMATION, CBN_SELCHANGE, &CTeamSelDlg::OnFormationChanged),
    CtrlMsg::Command(IDC_PLAYERS, LBN_DBLCLK, &CTeamSelDlg::OnPlayerChosen),
    CtrlMsg::Command(IDC_TS_HIDE_UNAVAILABLE, BN_CLICKED, &CTeamSelDlg::FillPlayers),
    CtrlMsg::Command(IDC_NOTES, BN_CLICKED, &CTeamSelDlg::OnNotes),
    CtrlMsg::Command(IDC_TS_PREVIEW, BN_CLICKED, &CTeamSelDlg::OnPreview),
    CtrlMsg::Notify(IDC_PITCH, CPitchCtrl::PCN_CHANGED, &CTeamSelDlg::OnPitchChanged),
    CtrlMsg::Notify(IDC_PITCH, CPitchCtrl::PCN_CHOOSE, &CTeamSelDlg::OnPlaceChosen),
    CtrlMsg::End(),
};

// The filters start at entry 0, which lets everyone through, and the formation comes from the row,
// so that FillLists can select all three from the members. The row is only read here; its other
// fields wait for OnInitDialog, when the controls exist.
CTeamSelDlg::CTeamSelDlg(CTBKDB& rDB, CRow& rRow, bool bEdit, CViewHost& rHost)
    : CDialog(IDD_TEAMSEL_DLG), m_rDB(rDB), m_rRow(rRow), m_rHost(rHost), m_bEdit(bEdit), m_nTeamFilter(0),
      m_nPosFilter(0), m_nFormation(CTeamSels::FormationOf(rRow)), m_oPitch(rDB.m_oMembers)
{
    CDlgTemplates::Add(TEAMSEL_DLG);
    const CtrlEntry aCtrls[] = {
        {IDC_TS_FIXTURE, &m_cbFixture},
        {IDC_TS_KICKOFF, &m_lblKickOff},
        {IDC_FIX_DATE, &m_dtpDate},
        {IDC_TS_OPPONENTS, &m_cbOpponents},
        {IDC_TEAM_FILTER, &m_cbTeamFilter},
        {IDC_POS_FILTER, &m_cbPosFilter},
        {IDC_PLAYERS, &m_lbPlayers},
        {IDC_FORMATION, &m_cbFormation},
        {IDC_TS_HIDE_UNAVAILABLE, &m_chkHideUnavailable},
        {IDC_PITCH, &m_oPitch},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    SetGravTable(TEAMSEL_GRAVITY);
    CtrlMsgTable(s_aCtrlMsgs);
    m_lbPlayers.DropTarget(m_oPitch);
    // The pitch asks the same question as Pick before it places a member itself. The callback
    // holds this, so the dialog must stay where it was constructed for as long as the pitch may
    // call it.
    m_oPitch.MayPlace([this](int nID) { return MayPick(nID); });
}

bool CTeamSelDlg::Run(CWnd& rParent)
{
    return RunModal(rParent) == IDOK;
}

// The order matters. The minimum size is taken before the remembered size is restored, or a large
// remembered size would become the minimum. The lists are filled before anything is selected in
// them, and the row's own opponents go in before SelectStoredFixture, which may replace them on a
// new sheet.
void CTeamSelDlg::OnInitDialog()
{
    Title(m_bEdit ? "Edit Team Selection" : "Add A Team Selection");
    // The template's size is the smallest the names are laid out for.
    m_hWnd->setMinimumSize(m_hWnd->size());
    CDlgSize::Restore(*this, m_rHost, CViewHost::SizedDlg::TEAM_SHEET);
    FillLists();
    m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    m_dtpDate.DateValue(static_cast<int32_t>(m_rRow[CTeamSels::DATE].GetTimeT()));
    m_cbOpponents.LimitText(OPPONENTS_LIMIT);
    m_cbOpponents.CompleteTyped();
    CTextFields::Select(m_cbOpponents, m_rRow, CTeamSels::OPPONENTS);
    SelectStoredFixture();
    LoadPlaces();
    // Both the tick and the places loaded above are read by FillPlayers, so they have to be set
    // before it runs.
    m_chkHideUnavailable.Check(true);
    FillPlayers();
    m_dlgNotes.Notes(m_rRow[CTeamSels::NOTES].GetString());
    m_dlgNotes.NotesLen(NOTES_LIMIT);
}

// Collects the rows first and sorts them by date before adding them, as the combo box does not
// sort. The sort is stable, so fixtures of the same time stay in the order of the table.
void CTeamSelDlg::FillFixtures()
{
    // A match has one team sheet: the fixtures another sheet is for are not offered.
    std::vector<CRow*> vFixtures;
    const CFixtures& rFixtures = m_rDB.m_oFixtures;
    for (int n = 0; n < rFixtures.RowCount(); ++n)
    {
        const CRow* pSheet = m_rDB.m_oTeamSels.SheetFor(rFixtures.Row(n)[CFixtures::ID].GetInt());
        // The sheet being edited is known by the address of its row, so its own fixture stays on
        // offer.
        if (pSheet == nullptr || pSheet == &m_rRow)
            vFixtures.push_back(&rFixtures.Row(n));
    }
    std::stable_sort(vFixtures.begin(), vFixtures.end(), [](const CRow* p1, const CRow* p2) {
        return (*p1)[CFixtures::DATE].GetTimeT() < (*p2)[CFixtures::DATE].GetTimeT();
    });
    m_cbFixture.ItemData(m_cbFixture.Add(NO_FIXTURE), 0);
    for (CRow* pFixture : vFixtures)
    {
        const CMatch oMatch(m_rDB, *pFixture);
        const CDate oDay = CLocalCalendar::ToDate(static_cast<int32_t>((*pFixture)[CFixtures::DATE].GetTimeT()));
        // An entry reads like "Sat 12/09/2009 v Rovers (Home)"; with no venue text the brackets
        // are left out as well.
        CString strText =
            oDay.Format(CDate::FMT_SHORT_DAY_NAME | CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR) + " v " +
            oMatch.Opponents();
        if (*oMatch.VenueText() != '\0')
            strText += CString(" (") + oMatch.VenueText() + ")";
        // The item carries a pointer to the fixture's row, not its ID. ChosenFixture casts it
        // back, so the fixture rows must stay in place while the dialog is open.
        m_cbFixture.ItemData(m_cbFixture.Add(strText), reinterpret_cast<LPARAM>(pFixture));
    }
    m_cbFixture.CurSel(0);
}

const CRow* CTeamSelDlg::ChosenFixture() const
{
    // Entry 0 is the one for no fixture and a negative index means no choice; both give null, and
    // neither item's data is read as a row.
    const int nItem = m_cbFixture.CurSel();
    return nItem > 0 ? reinterpret_cast<const CRow*>(m_cbFixture.ItemData(nItem)) : nullptr;
}

void CTeamSelDlg::SelectStoredFixture()
{
    const CField& rFixture = m_rRow[CTeamSels::FIXTURE_ID];
    // Starts at 1 because entry 0 has no row behind it. If the ID is null or matches no entry, the
    // selection stays at the 0 that FillFixtures set, and Store will then write a null fixture.
    for (int nItem = 1; nItem < m_cbFixture.Count() && !rFixture.IsNull(); ++nItem)
        if ((*reinterpret_cast<const CRow*>(m_cbFixture.ItemData(nItem)))[CFixtures::ID].GetInt() == rFixture.GetInt())
            m_cbFixture.CurSel(nItem);
    // A new sheet made for a fixture takes its day and opponents; a stored
    // one shows what it holds.
    if (!m_bEdit && ChosenFixture() != nullptr)
        OnFixtureChosen();
    else
        ShowFixture();
}

void CTeamSelDlg::ShowFixture()
{
    const CRow* pFixture = ChosenFixture();
    const std::optional<CTime> oKickOff =
        pFixture != nullptr ? CFixtures::KickOff((*pFixture)[CFixtures::DATE].GetTimeT()) : std::nullopt;
    // Without a fixture or a known kick-off the label is emptied, so that the time of an earlier
    // choice does not stay on show.
    m_lblKickOff.Text(oKickOff ? "Kick-off " + oKickOff->Format(CTime::FMT_HOURS | CTime::FMT_MINS) : CString());
}

void CTeamSelDlg::OnFixtureChosen()
{
    // The match fills the date and the opponents; no fixture leaves them as they are.
    if (const CRow* pFixture = ChosenFixture())
    {
        m_dtpDate.DateValue(static_cast<int32_t>((*pFixture)[CFixtures::DATE].GetTimeT()));
        CTextFields::Select(m_cbOpponents, CMatch(m_rDB, *pFixture).Opponents());
    }
    ShowFixture();
}

// The filters, the formation list and the pitch are all set from the members, so what is shown and
// what Store will write agree from the start.
void CTeamSelDlg::FillLists()
{
    FillFixtures();
    const COpponents& rOpponents = m_rDB.m_oOpponents;
    for (int n = 0; n < rOpponents.RowCount(); ++n)
        m_cbOpponents.Add(rOpponents.Row(n)[COpponents::NAME].GetString());
    FillFixed(m_cbTeamFilter, TEAM_FILTERS, m_nTeamFilter);
    FillFixed(m_cbPosFilter, POSITION_FILTERS, m_nPosFilter);
    for (int nFormation = 0; nFormation < CPitchDrawing::NUM_FORMATIONS; ++nFormation)
        m_cbFormation.Add(CPitchDrawing::FormationName(nFormation));
    m_cbFormation.CurSel(m_nFormation);
    m_oPitch.SetFormation(m_nFormation);
}

bool CTeamSelDlg::PassesFilters(const CRow& rMember) const
{
    const int nTeam = rMember[CMembers::USUAL_TEAM].GetInt();
    const int nPosition = rMember[CMembers::USUAL_POSITION].GetInt();
    // A member who plays for any team or in any position suits every filter.
    const bool bTeam = m_nTeamFilter == ANY_TEAM || nTeam == ANY_TEAM || nTeam == m_nTeamFilter;
    const bool bPosition = m_nPosFilter == ALL_POSITIONS || nPosition == ALL_POSITIONS || nPosition == m_nPosFilter;
    // An empty reason from Unavailability means that the member can play; MayPick uses the same
    // test, so the list and the question agree.
    const bool bAvailable = !m_chkHideUnavailable.IsChecked() || CPlayersList::Unavailability(rMember).Empty();
    return bTeam && bPosition && bAvailable;
}

// An ID with no member row is refused without a question. A member who can play is let through
// silently, and for the others only Yes counts as consent.
bool CTeamSelDlg::MayPick(int nID) const
{
    const CRow* pMember = m_rDB.m_oMembers.SelectRow(CMembers::ID, CValue(nID));
    GUARD(pMember != nullptr, false);
    const CString strWhy = CPlayersList::Unavailability(*pMember);
    if (strWhy.Empty())
        return true;
    const CString strSurname = (*pMember)[CMembers::SURNAME].GetString();
    // The question uses the surname, or the forename for a member stored without one.
    const CString strName = strSurname.Empty() ? CString((*pMember)[CMembers::FORENAME].GetString()) : strSurname;
    return QueryMsg("%s is marked %s. Pick him anyway?", strName.c_str(), strWhy.c_str()) == IDYES;
}

// The place is tested first, so that with no place to fill the user is not asked about a member
// who could not be put on anyway. The list is not refilled here: OnPitchChanged does that when the
// pitch reports a change.
void CTeamSelDlg::Pick(int nPos, int nID)
{
    if (nPos >= 0 && MayPick(nID))
        m_oPitch.PutPlayer(nPos, nID);
}

// Rebuilds the whole list from the members table. Those already on the pitch are left out, so a
// member cannot be picked from the list for a second place.
void CTeamSelDlg::FillPlayers()
{
    // The list keeps its place, so that the next member can be sent on at once.
    const int nSelected = m_lbPlayers.CurSel();
    // Painting is held back while the list is emptied and refilled, and must be turned on again at
    // the end or the list would stay frozen.
    m_lbPlayers.Handle()->setUpdatesEnabled(false);
    m_lbPlayers.Reset();
    const CMembers& rMembers = m_rDB.m_oMembers;
    for (int n = 0; n < rMembers.RowCount(); ++n)
    {
        CRow& rMember = rMembers.Row(n);
        if (!PassesFilters(rMember) || m_oPitch.IsPlaced(rMember[CMembers::ID].GetInt()))
            continue;
        m_lbPlayers.AddMember(rMember);
    }
    m_lbPlayers.Handle()->setUpdatesEnabled(true);
    // At first the first member, so that Enter on the pitch always has one to put on.
    m_lbPlayers.Select(nSelected);
}

// Relies on the place columns following one another from FIRST_PLACE, in the order of the pitch's
// places. A null place becomes -1, the pitch's value for an empty one, and StorePlaces turns it
// back.
void CTeamSelDlg::LoadPlaces()
{
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        const CField& rPlace = m_rRow[CTeamSels::FIRST_PLACE + nPos];
        m_oPitch.SetPlayer(nPos, rPlace.IsNull() ? -1 : rPlace.GetInt());
    }
}

void CTeamSelDlg::StorePlaces(CRow& rSheet) const
{
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        CField& rPlace = rSheet[CTeamSels::FIRST_PLACE + nPos];
        const int nID = m_oPitch.Player(nPos);
        // An emptied place must be written as null too, or the row would keep the member who stood
        // there before.
        if (nID < 0)
            rPlace = null;
        else
            rPlace = nID;
    }
}

void CTeamSelDlg::RememberSize()
{
    CDlgSize::Remember(*this, m_rHost, CViewHost::SizedDlg::TEAM_SHEET);
}

// Writes only to the row it is given and leaves the dialog as it is, so OnPreview can call it as
// often as it likes. The day comes from the date box even if the user moved it away from the
// fixture's; only the time of day comes from the fixture.
void CTeamSelDlg::Store(CRow& rSheet) const
{
    // The picked day, at the fixture's kick-off when it has one.
    const CRow* pFixture = ChosenFixture();
    rSheet[CTeamSels::DATE] = CFixtures::MatchDate(
        m_dtpDate.Date(),
        pFixture != nullptr ? CFixtures::KickOff((*pFixture)[CFixtures::DATE].GetTimeT()) : std::nullopt);
    if (pFixture != nullptr)
        rSheet[CTeamSels::FIXTURE_ID] = (*pFixture)[CFixtures::ID].GetInt();
    else
        rSheet[CTeamSels::FIXTURE_ID] = null;
    CTextFields::Store(rSheet, CTeamSels::OPPONENTS, m_cbOpponents.Text());
    StorePlaces(rSheet);
    rSheet[CTeamSels::FORMATION] = m_nFormation;
    CTextFields::Store(rSheet, CTeamSels::NOTES, m_dlgNotes.Notes());
}

// Only fills the row. Inserting a new one is left to the caller, after Run has returned true.
bool CTeamSelDlg::OnOk()
{
    Store(m_rRow);
    RememberSize();
    return true;
}

void CTeamSelDlg::OnPreview()
{
    // The sheet as the dialog shows it, on a row of its own: the stored one
    // changes only on OK.
    const std::unique_ptr<CRow> pShown = m_rDB.m_oTeamSels.CreateRow();
    Store(*pShown);
    CTeamSheetPrint oPage(m_rDB, *pShown);
    CPrintPreview::Show(*this, m_rHost.Printer(), CTeamSheetPrint::PreviewTitle(), oPage);
}

// The size is remembered here as well, as resizing the window is not part of what Cancel gives up.
bool CTeamSelDlg::OnCancel()
{
    RememberSize();
    return true;
}

void CTeamSelDlg::OnFilterChanged()
{
    m_nTeamFilter = Choice(m_cbTeamFilter, ANY_TEAM);
    m_nPosFilter = Choice(m_cbPosFilter, ALL_POSITIONS);
    FillPlayers();
}

// The places keep their members; only the formation given to the pitch changes. m_nFormation is
// what Store will write.
void CTeamSelDlg::OnFormationChanged()
{
    m_nFormation = Choice(m_cbFormation, CPitchDrawing::FORMATION_442);
    m_oPitch.SetFormation(m_nFormation);
}

// A double click fills the first empty place, while Enter on the pitch, in OnPlaceChosen, fills
// the place selected there.
void CTeamSelDlg::OnPlayerChosen()
{
    const int nItem = m_lbPlayers.CurSel();
    if (nItem >= 0)
        Pick(m_oPitch.FirstEmpty(), m_lbPlayers.MemberID(nItem));
}

LRESULT CTeamSelDlg::OnPlaceChosen(NMHDR& /*rNMHdr*/)
{
    const int nItem = m_lbPlayers.CurSel();
    if (nItem >= 0)
        Pick(m_oPitch.Selected(), m_lbPlayers.MemberID(nItem));
    return 0;
}

// The text stays in the notes dialog after it closes, and reaches a row only when Store reads it.
void CTeamSelDlg::OnNotes()
{
    m_dlgNotes.RunModal(*this);
}

// A member put on or taken off the pitch has to leave or rejoin the list, so it is built again.
LRESULT CTeamSelDlg::OnPitchChanged(NMHDR& /*rNMHdr*/)
{
    FillPlayers();
    return 0;
}
