#include "app/views/sheets/MemberStatusPage.h"

#include "app/club/MemberCodes.h"
#include "app/club/Members.h"
#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr UINT LIST_STYLE = CBS_DROPDOWNLIST;   // unsorted: an item's index is its stored value

constexpr DlgItem STATUS_ITEMS[] = {
    {DlgItemKind::GROUP_BOX, -1, "Player Details", 5, 5, 245, 80, 0, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_REGISTERED, "&Registered With F.A.", 15, 22, 100, 10, 0, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_SENIOR, "Senior P&layer", 15, 42, 100, 10, 0, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_AVAILABLE, "&Available", 15, 62, 100, 10, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Usual &Team:", 122, 23, 50, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_USUAL_TEAM, nullptr, 175, 20, 68, 80, LIST_STYLE, nullptr},
    {DlgItemKind::LABEL, -1, "Usual &Position:", 122, 43, 50, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_USUAL_POS, nullptr, 175, 40, 68, 80, LIST_STYLE, nullptr},
    {DlgItemKind::LABEL, -1, "Reaso&n:", 122, 63, 50, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_REASON, nullptr, 175, 60, 68, 80, LIST_STYLE, nullptr},
};
constexpr DlgTemplate STATUS_PAGE{IDD_STATUS_PAGE, "", 256, 91, WS_CHILD, STATUS_ITEMS};
}   // namespace

CMemberStatusPage::CMemberStatusPage(CRow& rRow)
    : CPropertyPage(IDD_STATUS_PAGE), m_oRow(rRow), m_bRegistered(rRow[CMembers::IS_REGISTERED].GetBool()),
      m_bSenior(rRow[CMembers::IS_SENIOR].GetBool()), m_nUsualTeam(rRow[CMembers::USUAL_TEAM].GetInt()),
      m_nUsualPosition(rRow[CMembers::USUAL_POSITION].GetInt()), m_bAvailable(rRow[CMembers::IS_AVAILABLE].GetBool()),
      m_nUnavailReason(rRow[CMembers::UNAVAIL_REASON].GetInt())
{
    CDlgTemplates::Add(STATUS_PAGE);
    const CtrlEntry aCtrls[] = {{IDC_REGISTERED, &m_ckRegistered},
                                {IDC_SENIOR, &m_ckSenior},
                                {IDC_AVAILABLE, &m_ckAvailable},
                                {IDC_USUAL_TEAM, &m_cbTeam},
                                {IDC_USUAL_POS, &m_cbPosition},
                                {IDC_REASON, &m_cbReason},
                                {0, nullptr}};
    SetCtrlTable(aCtrls);
    static const CtrlMsg s_aMsgs[] = {
        CtrlMsg::Command(IDC_AVAILABLE, BN_CLICKED, &CMemberStatusPage::OnAvailableClicked),
        CtrlMsg::End(),
    };
    CtrlMsgTable(s_aMsgs);
}

void CMemberStatusPage::Fill(CComboBox& rList, std::span<const char* const> vTexts, int nValue)
{
    for (const char* pszText : vTexts)
        rList.Add(pszText);
    rList.CurSel(nValue);   // a value without a text selects nothing
}

int CMemberStatusPage::Selected(const CComboBox& rList, int nValue)
{
    const int nSel = rList.CurSel();
    return (nSel >= 0) ? nSel : nValue;
}

void CMemberStatusPage::OnInitDialog()
{
    Fill(m_cbTeam, CMemberCodes::Teams(), m_nUsualTeam);
    Fill(m_cbPosition, CMemberCodes::Positions(), m_nUsualPosition);
    Fill(m_cbReason, CMemberCodes::Reasons(), m_nUnavailReason);
    m_ckRegistered.Check(m_bRegistered);
    m_ckSenior.Check(m_bSenior);
    m_ckAvailable.Check(m_bAvailable);
    m_cbReason.Enable(!m_bAvailable);
}

void CMemberStatusPage::OnAvailableClicked()
{
    m_cbReason.Enable(!m_ckAvailable.IsChecked());
    m_cbReason.CurSel(0);
}

bool CMemberStatusPage::OnValidate()
{
    m_bRegistered = m_ckRegistered.IsChecked();
    m_bSenior = m_ckSenior.IsChecked();
    m_bAvailable = m_ckAvailable.IsChecked();
    m_nUsualTeam = Selected(m_cbTeam, m_nUsualTeam);
    m_nUsualPosition = Selected(m_cbPosition, m_nUsualPosition);
    m_nUnavailReason = Selected(m_cbReason, m_nUnavailReason);
    return true;
}

bool CMemberStatusPage::OnOk()
{
    m_oRow[CMembers::IS_REGISTERED] = m_bRegistered;
    m_oRow[CMembers::IS_SENIOR] = m_bSenior;
    m_oRow[CMembers::USUAL_TEAM] = m_nUsualTeam;
    m_oRow[CMembers::USUAL_POSITION] = m_nUsualPosition;
    m_oRow[CMembers::IS_AVAILABLE] = m_bAvailable;
    m_oRow[CMembers::UNAVAIL_REASON] = m_bAvailable ? 0 : m_nUnavailReason;
    return true;
}
