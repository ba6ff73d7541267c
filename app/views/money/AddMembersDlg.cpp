/*
 * Lets the user pick several members at once and give them one fee and one paid amount. The three
 * combo boxes make up a filter, and any change to them rebuilds the list through FillList, which
 * leaves out the excluded IDs and keeps the choices that are still listed. Each item's data word
 * is the member's ID, which ties the list to the table whatever the sorting or filter. Nothing is
 * written to the members: OnOk just keeps the chosen IDs and the amounts in the dialog.
 */
#include "app/views/money/AddMembersDlg.h"

#include "app/club/Display.h"
#include "app/club/MemberCodes.h"
#include "app/club/MemberFilter.h"
#include "app/club/Members.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

#include <algorithm>

namespace
{
constexpr UINT DROP_DOWN = CBS_DROPDOWNLIST | WS_VSCROLL;
// The list has no LVS_SINGLESEL, so Ctrl and Shift can select several members.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "&Team:", 7, 9, 22, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_ADDM_TEAM, nullptr, 30, 7, 70, 80, DROP_DOWN, nullptr},
    {DlgItemKind::LABEL, -1, "&Age:", 107, 9, 20, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_ADDM_AGE, nullptr, 128, 7, 95, 80, DROP_DOWN, nullptr},
    {DlgItemKind::LABEL, -1, "St&atus:", 230, 9, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_ADDM_STATUS, nullptr, 259, 7, 80, 80, DROP_DOWN, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_ADDM_LIST, nullptr, 7, 25, 332, 120, LVS_REPORT | LVS_SHOWSELALWAYS, nullptr},
    {DlgItemKind::BUTTON, IDC_ADDM_ALL, "&Select All", 7, 150, 60, 14, 0, nullptr},
    {DlgItemKind::LABEL, IDC_ADDM_COUNT, "", 72, 153, 267, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "&Fee £", 7, 173, 26, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ADDM_FEE, "", 35, 171, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LABEL, -1, "&Paid £", 95, 173, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ADDM_PAID, "", 125, 171, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 232, 171, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 289, 171, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_ADD_MEMBERS, "Add Members", 346, 192, DS_MODALFRAME, s_aItems};

// The order must match the column numbers in FillList's switch, where the last column is the
// default case.
constexpr ListColumn s_aColumns[] = {
    {"Name", 160, LVCFMT_LEFT},
    {"Usual Team", 80, LVCFMT_LEFT},
    {"Senior", 55, LVCFMT_LEFT},
    {"Registered", 75, LVCFMT_LEFT},
    {"Available", 110, LVCFMT_LEFT},
};

// With pszFirst given, the texts start at index 1 instead of 0, and whoever reads the selection
// has to allow for that. The first entry is selected, so a filled box starts with a choice.
void FillCombo(CComboBox& rCombo, const char* pszFirst, std::span<const char* const> vTexts)
{
    if (pszFirst != nullptr)
        rCombo.Add(pszFirst);
    for (const char* pszText : vTexts)
        rCombo.Add(pszText);
    rCombo.CurSel(0);
}
}   // namespace

const CMsgWnd::CtrlMsg CAddMembersDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ADDM_TEAM, CBN_SELCHANGE, &CAddMembersDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_ADDM_AGE, CBN_SELCHANGE, &CAddMembersDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_ADDM_STATUS, CBN_SELCHANGE, &CAddMembersDlg::OnFilterChanged),
    CtrlMsg::Command(IDC_ADDM_ALL, BN_CLICKED, &CAddMembersDlg::OnSelectAll),
    CtrlMsg::Notify(IDC_ADDM_LIST, LVN_ITEMCHANGED, &CAddMembersDlg::OnListChanged),
    CtrlMsg::End(),
};

CAddMembersDlg::CAddMembersDlg(const CMembers& rMembers, const std::set<int>& setExcluded)
    : CDialog(IDD_ADD_MEMBERS), m_rMembers(rMembers), m_setExcluded(setExcluded), m_abFee(true), m_abPaid(false)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_ADDM_TEAM, &m_cbTeam},    {IDC_ADDM_AGE, &m_cbAge},       {IDC_ADDM_STATUS, &m_cbStatus},
        {IDC_ADDM_LIST, &m_lvMembers}, {IDC_ADDM_ALL, &m_btnAll},      {IDC_ADDM_COUNT, &m_lblCount},
        {IDC_ADDM_FEE, &m_abFee},      {IDC_ADDM_PAID, &m_abPaid},     {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

// The combo boxes are filled before FillList runs, because the filter is read from their
// selections.
void CAddMembersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The first team code is "Any": no usual team, which is a team to pick too.
    FillCombo(m_cbTeam, "All teams", CMemberCodes::Teams());
    FillCombo(m_cbAge, nullptr, CMemberFilter::AgeTexts());
    FillCombo(m_cbStatus, nullptr, CMemberFilter::StatusTexts());
    m_lvMembers.InsertColumns(s_aColumns, static_cast<int>(std::size(s_aColumns)));
    m_lvMembers.FullRowSelect(true);
    m_lvMembers.GridLines(true);
    m_abFee.Pence(0);
    m_abPaid.Pence(0);
    FillList();
}

// Turns the selections into a filter. Team entry 0, "All teams", becomes -1 and entry 1 becomes
// team code 0. The age and status entries are cast directly, so their texts must stay in the order
// of the enums; no selection (-1) counts as the first entry.
CMemberFilter CAddMembersDlg::Filter() const
{
    // "All teams" comes before the team codes.
    return CMemberFilter(m_cbTeam.CurSel() - 1, static_cast<CMemberFilter::Age>(std::max(m_cbAge.CurSel(), 0)),
                         static_cast<CMemberFilter::Status>(std::max(m_cbStatus.CurSel(), 0)));
}

void CAddMembersDlg::FillList()
{
    // The choices are noted by ID before the items are replaced, since places in the list change
    // with the filter. A member the new filter hides loses the choice and doesn't get it back when
    // shown again.
    std::set<int> setChosen;
    for (int nItem = 0; nItem < m_lvMembers.ItemCount(); ++nItem)
        if (m_lvMembers.ItemState(nItem, LVIS_SELECTED) != 0)
            setChosen.insert(static_cast<int>(m_lvMembers.ItemData(nItem)));
    const CMemberFilter oFilter = Filter();
    std::vector<const CRow*> vShown;
    for (int n = 0; n < m_rMembers.RowCount(); ++n)
    {
        const CRow& rMember = m_rMembers.Row(n);
        if (m_setExcluded.count(rMember[CMembers::ID].GetInt()) == 0 && oFilter.Matches(rMember))
            vShown.push_back(&rMember);
    }
    // The same text as the first column shows, so the list is sorted by what the user sees.
    const auto Name = [](const CRow* pMember) {
        return FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, true);
    };
    // Stable, so members whose names compare equal keep their order in the table.
    std::stable_sort(vShown.begin(), vShown.end(),
                     [&Name](const CRow* p1, const CRow* p2) { return Name(p1).Compare(Name(p2), true) < 0; });
    std::vector<LPARAM> vData;
    for (const CRow* pMember : vShown)
        vData.push_back((*pMember)[CMembers::ID].GetInt());
    // Gives the text of one cell. It looks the member up by the ID in the data word and captures
    // nothing local, so it doesn't depend on vShown. The lookup is expected to find a row, as the
    // IDs were taken from this same table.
    m_lvMembers.ReplaceItems(vData, [this](LPARAM lParam, int iCol) -> CString {
        const CRow& rMember = *m_rMembers.SelectRow(CMembers::ID, CValue(static_cast<int>(lParam)));
        switch (iCol)
        {
        case 0:
            return FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, true);
        case 1:
        {
            const auto vTeams = CMemberCodes::Teams();
            const int nTeam = rMember[CMembers::USUAL_TEAM].GetInt();
            // A team number outside the code list shows as an empty cell instead of indexing past
            // the end.
            return (nTeam >= 0 && nTeam < static_cast<int>(vTeams.size())) ? vTeams[nTeam] : "";
        }
        case 2:
            return rMember[CMembers::IS_SENIOR].GetBool() ? "Yes" : "No";
        case 3:
            return rMember[CMembers::IS_REGISTERED].GetBool() ? "Yes" : "No";
        default:
            return CMemberCodes::AvailableText(rMember[CMembers::IS_AVAILABLE].GetBool(),
                                               rMember[CMembers::UNAVAIL_REASON].GetInt());
        }
    });
    for (int nItem = 0; nItem < m_lvMembers.ItemCount(); ++nItem)
        if (setChosen.count(static_cast<int>(m_lvMembers.ItemData(nItem))) != 0)
            m_lvMembers.ItemState(nItem, LVIS_SELECTED, LVIS_SELECTED);
    // Needed even when nothing was selected again, as the number of listed members may have
    // changed.
    ShowCount();
}

void CAddMembersDlg::ShowCount()
{
    // Counted afresh from the list each time, so there is no separate counter to keep in step. The
    // second number is the members listed under the filter: 3 chosen with 12 listed reads "3 of
    // 12", however many the club has.
    int nChosen = 0;
    for (int nItem = 0; nItem < m_lvMembers.ItemCount(); ++nItem)
        if (m_lvMembers.ItemState(nItem, LVIS_SELECTED) != 0)
            ++nChosen;
    CString strCount;
    strCount.Format("%d of %d members chosen", nChosen, m_lvMembers.ItemCount());
    m_lblCount.Text(strCount);
}

void CAddMembersDlg::OnFilterChanged()
{
    FillList();
}

void CAddMembersDlg::OnSelectAll()
{
    // Reaches just the listed members, so the filter decides who "all" is.
    for (int nItem = 0; nItem < m_lvMembers.ItemCount(); ++nItem)
        m_lvMembers.ItemState(nItem, LVIS_SELECTED, LVIS_SELECTED);
    ShowCount();
    m_lvMembers.Focus();
}

LRESULT CAddMembersDlg::OnListChanged(NMHDR& /*rNMHdr*/)
{
    ShowCount();
    return 0;
}

// Accepts the dialog when at least one member is chosen and both amounts can be read; otherwise it
// returns false and the dialog stays open. Only listed members can be among the chosen.
bool CAddMembersDlg::OnOk()
{
    std::vector<int> vChosen;
    for (int nItem = 0; nItem < m_lvMembers.ItemCount(); ++nItem)
        if (m_lvMembers.ItemState(nItem, LVIS_SELECTED) != 0)
            vChosen.push_back(static_cast<int>(m_lvMembers.ItemData(nItem)));
    if (vChosen.empty())
    {
        AlertMsg("Choose the members to add: click them (Ctrl and Shift choose more), or Select All.");
        m_lvMembers.Focus();
        return false;
    }
    // The fee is read first, and the paid amount is not looked at until the fee is good.
    if (!m_abFee.ReadPence(m_nFee) || !m_abPaid.ReadPence(m_nPaid))
        return false;
    // Stored last, so a refused amount leaves the kept IDs as they were.
    m_vMemberIDs = std::move(vChosen);
    return true;
}
