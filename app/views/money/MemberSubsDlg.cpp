/*
 * Fills a list with members, lets one be chosen, and copies the choice and the two amounts into
 * the caller's line. OnInitDialog loads the controls from the line and the Members table, and OnOk
 * reads them back. The list sorts itself by name, so an entry's position says nothing about the
 * member's row; OnOk goes from the entry to its row index and from there to the member's ID. The
 * Members table must therefore keep its row order while the dialog is open.
 */
#include "app/views/money/MemberSubsDlg.h"

#include "app/club/Display.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem SUBS_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Member:", 5, 12, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_SUBS_MEMBER, nullptr, 45, 10, 136, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
     nullptr},
    {DlgItemKind::LABEL, -1, "&Fee £", 5, 32, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_SUBS_FEE, "", 45, 30, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LABEL, -1, "&Paid £", 98, 32, 31, 8, SS_RIGHT, nullptr},
    {DlgItemKind::EDIT, IDC_LINE_PAID, "", 131, 30, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 190, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 190, 27, 50, 14, 0, nullptr},
};
constexpr DlgTemplate SUBS_DLG{IDD_MEMBER_SUBS, "Members Subs", 247, 55, DS_MODALFRAME, SUBS_ITEMS};
}   // namespace

CMemberSubsDlg::CMemberSubsDlg(const CMembers& rMembers, const std::set<int>& setExcluded, CRow& rLine, bool bEdit)
    : CDialog(IDD_MEMBER_SUBS), m_rMembers(rMembers), m_setExcluded(setExcluded), m_rLine(rLine), m_bEdit(bEdit),
      m_abFee(true), m_abPaid(false)
{
    CDlgTemplates::Add(SUBS_DLG);
    const CtrlEntry aCtrls[] = {
        {IDC_SUBS_MEMBER, &m_cbMember}, {IDC_SUBS_FEE, &m_abFee}, {IDC_LINE_PAID, &m_abPaid}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CMemberSubsDlg::AddMember(int nIndex)
{
    // Add returns the place where the sorted list put the name, and the index goes on that entry.
    // If row 1 sorts before row 0, it becomes entry 0 carrying 1.
    const CString strName = FormatName(m_rMembers.Row(nIndex), CMembers::FORENAME, CMembers::SURNAME, true);
    m_cbMember.ItemData(m_cbMember.Add(strName), nIndex);
}

void CMemberSubsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_bEdit ? "Edit Members Subs" : "Add A Members Subs");
    if (m_bEdit)
    {
        // A line is made only for a member who exists.
        const int iMemberID = m_rLine[CTmpSubs::MEMBER_ID].GetInt();
        for (int n = 0; n < m_rMembers.RowCount(); ++n)
            if (m_rMembers.Row(n)[CMembers::ID].GetInt() == iMemberID)
                AddMember(n);
        // Entry 0, selected below, has to be the line's own member; a missing or repeated ID would
        // trip this.
        ASSERT(m_cbMember.Count() == 1);
        m_cbMember.Enable(false);
    }
    else
    {
        for (int n = 0; n < m_rMembers.RowCount(); ++n)
            if (m_setExcluded.count(m_rMembers.Row(n)[CMembers::ID].GetInt()) == 0)
                AddMember(n);
    }
    m_cbMember.CurSel(0);
    m_abFee.Pence(m_rLine[CTmpSubs::FEE].GetInt());
    m_abPaid.Pence(m_rLine[CTmpSubs::PAID].GetInt());
}

bool CMemberSubsDlg::OnOk()
{
    const int nEntry = m_cbMember.CurSel();
    // The income page opens the dialog only while some member has no line.
    GUARD(m_bEdit || (nEntry >= 0), false);
    int nFee = 0;
    int nPaid = 0;
    // Both amounts are read before the line is touched, so a refused amount leaves the line as it
    // was and the dialog open.
    if (!m_abFee.ReadPence(nFee) || !m_abPaid.ReadPence(nPaid))
        return false;
    // An edited line keeps the member ID it came with.
    if (!m_bEdit)
        m_rLine[CTmpSubs::MEMBER_ID] =
            m_rMembers.Row(static_cast<int>(m_cbMember.ItemData(nEntry)))[CMembers::ID].GetInt();
    m_rLine[CTmpSubs::FEE] = nFee;
    m_rLine[CTmpSubs::PAID] = nPaid;
    return true;
}
