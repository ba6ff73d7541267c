#include "app/views/team/TeamSelDlg.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/common/DlgSize.h"
#include "app/views/common/TextFields.h"
#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

#include <QWidget>

#include <cstdint>

namespace
{
constexpr int NOTES_LIMIT = 512;
constexpr int OPPONENTS_LIMIT = 50;

constexpr UINT PICK_LIST = CBS_DROPDOWNLIST;

constexpr DlgItem TEAMSEL_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Date:", 10, 13, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_FIX_DATE, nullptr, 40, 10, 75, 15, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&Opponents:", 124, 13, 40, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TS_OPPONENTS, nullptr, 165, 10, 125, 100, CBS_DROPDOWN | CBS_SORT, nullptr},
    {DlgItemKind::LABEL, -1, "Team &Filter:", 10, 35, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TEAM_FILTER, nullptr, 10, 45, 80, 70, PICK_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "&Position Filter:", 10, 65, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_POS_FILTER, nullptr, 10, 75, 80, 80, PICK_LIST, nullptr},
    {DlgItemKind::LABEL, -1, "P&layers:", 10, 95, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_BOX, IDC_PLAYERS, nullptr, 10, 105, 80, 125,
     LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, nullptr},
    {DlgItemKind::LABEL, IDC_FORMATION_LABEL, "For&mation:", 10, 240, 80, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_FORMATION, nullptr, 10, 250, 80, 50, PICK_LIST, nullptr},
    {DlgItemKind::CUSTOM, IDC_PITCH, nullptr, 105, 35, 230, 230, 0, "PitchCtrl"},
    {DlgItemKind::BUTTON, IDOK, "OK", 345, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 345, 27, 50, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_NOTES, "No&tes...", 345, 50, 50, 15, 0, nullptr},
};
constexpr DlgTemplate TEAMSEL_DLG{IDD_TEAMSEL_DLG, "Team Selection", 402, 276, WS_THICKFRAME, TEAMSEL_ITEMS};

constexpr CDialog::GravEntry Grav(int iID, int iLeft, int iTop, int iRight, int iBottom)
{
    return {iID, nullptr, iLeft, iTop, iRight, iBottom, {}};
}
constexpr int L = CDialog::LEFT_EDGE;
constexpr int T = CDialog::TOP_EDGE;
constexpr int R = CDialog::RIGHT_EDGE;
constexpr int B = CDialog::BOTTOM_EDGE;
const CDialog::GravEntry TEAMSEL_GRAVITY[] = {
    Grav(IDC_PLAYERS, L, T, L, B),   Grav(IDC_FORMATION_LABEL, L, B, L, B),
    Grav(IDC_FORMATION, L, B, L, B), Grav(IDC_PITCH, L, T, R, B),
    Grav(IDOK, R, T, R, T),          Grav(IDCANCEL, R, T, R, T),
    Grav(IDC_NOTES, R, T, R, T),     Grav(0, 0, 0, 0, 0),
};

// Indexed by the UsualTeam and UsualPosition codes of a member.
constexpr const char* TEAM_FILTERS[] = {"Any", "1st Team", "2nd Team", "3rd Team"};
constexpr const char* POSITION_FILTERS[] = {"All", "Goalkeepers", "Defenders", "Midfielders", "Attackers"};
constexpr const char* FORMATIONS[] = {"4-4-2", "5-3-2"};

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
    const int nItem = rList.CurSel();
    return nItem < 0 ? nDefault : nItem;
}
}   // namespace

const CMsgWnd::CtrlMsg CTeamSelDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_TEAM_FILTER, CBN_SELCHANGE, &CTeamSelDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_POS_FILTER, CBN_SELCHANGE, &CTeamSelDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_FORMATION, CBN_SELCHANGE, &CTeamSelDlg::OnFormationChanged),
    CtrlMsg::Command(IDC_PLAYERS, LBN_DBLCLK, &CTeamSelDlg::OnPlayerChosen),
    CtrlMsg::Command(IDC_NOTES, BN_CLICKED, &CTeamSelDlg::OnNotes),
    CtrlMsg::Notify(IDC_PITCH, CPitchCtrl::PCN_CHANGED, &CTeamSelDlg::OnPitchChanged),
    CtrlMsg::End(),
};

CTeamSelDlg::CTeamSelDlg(CTBKDB& rDB, CRow& rRow, bool bEdit, CViewHost& rHost)
    : CDialog(IDD_TEAMSEL_DLG), m_rDB(rDB), m_rRow(rRow), m_rHost(rHost), m_bEdit(bEdit), m_nTeamFilter(0),
      m_nPosFilter(0), m_nFormation(CTeamSels::FormationOf(rRow)), m_oPitch(rDB.m_oMembers)
{
    CDlgTemplates::Add(TEAMSEL_DLG);
    const CtrlEntry aCtrls[] = {
        {IDC_FIX_DATE, &m_dtpDate},
        {IDC_TS_OPPONENTS, &m_cbOpponents},
        {IDC_TEAM_FILTER, &m_cbTeamFilter},
        {IDC_POS_FILTER, &m_cbPosFilter},
        {IDC_PLAYERS, &m_lbPlayers},
        {IDC_FORMATION, &m_cbFormation},
        {IDC_PITCH, &m_oPitch},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    SetGravTable(TEAMSEL_GRAVITY);
    CtrlMsgTable(s_aCtrlMsgs);
    m_lbPlayers.DropTarget(m_oPitch);
}

bool CTeamSelDlg::Run(CWnd& rParent)
{
    return RunModal(rParent) == IDOK;
}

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
    CTextFields::Select(m_cbOpponents, m_rRow, CTeamSels::OPPONENTS);
    LoadPlaces();
    FillPlayers();
    m_dlgNotes.Notes(m_rRow[CTeamSels::NOTES].GetString());
    m_dlgNotes.NotesLen(NOTES_LIMIT);
}

void CTeamSelDlg::FillLists()
{
    const COpponents& rOpponents = m_rDB.m_oOpponents;
    for (int n = 0; n < rOpponents.RowCount(); ++n)
        m_cbOpponents.Add(rOpponents.Row(n)[COpponents::NAME].GetString());
    FillFixed(m_cbTeamFilter, TEAM_FILTERS, m_nTeamFilter);
    FillFixed(m_cbPosFilter, POSITION_FILTERS, m_nPosFilter);
    FillFixed(m_cbFormation, FORMATIONS, m_nFormation);
    m_oPitch.SetFormation(m_nFormation);
}

bool CTeamSelDlg::PassesFilters(const CRow& rMember) const
{
    const int nTeam = rMember[CMembers::USUAL_TEAM].GetInt();
    const int nPosition = rMember[CMembers::USUAL_POSITION].GetInt();
    // A member who plays for any team or in any position suits every filter.
    const bool bTeam = m_nTeamFilter == ANY_TEAM || nTeam == ANY_TEAM || nTeam == m_nTeamFilter;
    const bool bPosition = m_nPosFilter == ALL_POSITIONS || nPosition == ALL_POSITIONS || nPosition == m_nPosFilter;
    return bTeam && bPosition;
}

void CTeamSelDlg::FillPlayers()
{
    // The list keeps its place, so that the next member can be sent on at once.
    const int nSelected = m_lbPlayers.CurSel();
    m_lbPlayers.Handle()->setUpdatesEnabled(false);
    m_lbPlayers.Reset();
    const CMembers& rMembers = m_rDB.m_oMembers;
    for (int n = 0; n < rMembers.RowCount(); ++n)
    {
        CRow& rMember = rMembers.Row(n);
        if (!PassesFilters(rMember) || m_oPitch.IsPlaced(rMember[CMembers::ID].GetInt()))
            continue;
        const int nItem = m_lbPlayers.Add(FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, true));
        m_lbPlayers.ItemData(nItem, reinterpret_cast<LPARAM>(&rMember));
    }
    m_lbPlayers.Handle()->setUpdatesEnabled(true);
    if (nSelected >= 0)
        m_lbPlayers.Select(nSelected);
}

void CTeamSelDlg::LoadPlaces()
{
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        const CField& rPlace = m_rRow[CTeamSels::FIRST_PLACE + nPos];
        m_oPitch.SetPlayer(nPos, rPlace.IsNull() ? -1 : rPlace.GetInt());
    }
}

void CTeamSelDlg::StorePlaces()
{
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        CField& rPlace = m_rRow[CTeamSels::FIRST_PLACE + nPos];
        const int nID = m_oPitch.Player(nPos);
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

bool CTeamSelDlg::OnOk()
{
    m_rRow[CTeamSels::DATE] = static_cast<time_t>(m_dtpDate.DateValue());
    CTextFields::Store(m_rRow, CTeamSels::OPPONENTS, m_cbOpponents.Text());
    StorePlaces();
    m_rRow[CTeamSels::FORMATION] = m_nFormation;
    CTextFields::Store(m_rRow, CTeamSels::NOTES, m_dlgNotes.Notes());
    RememberSize();
    return true;
}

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

void CTeamSelDlg::OnFormationChanged()
{
    m_nFormation = Choice(m_cbFormation, CPitchDrawing::FORMATION_442);
    m_oPitch.SetFormation(m_nFormation);
}

void CTeamSelDlg::OnPlayerChosen()
{
    const int nItem = m_lbPlayers.CurSel();
    const int nPos = m_oPitch.FirstEmpty();
    if (nItem >= 0 && nPos >= 0)
        m_oPitch.PutPlayer(nPos, m_lbPlayers.MemberID(nItem));
}

void CTeamSelDlg::OnNotes()
{
    m_dlgNotes.RunModal(*this);
}

LRESULT CTeamSelDlg::OnPitchChanged(NMHDR& /*rNMHdr*/)
{
    FillPlayers();
    return 0;
}
