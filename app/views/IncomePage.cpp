/*
 * Fills in a page on which an income is set as none, a fixed sum or the payments of chosen
 * members. The constructor hands the base page the control numbers, the credit columns of the
 * item's row and the list columns. The other methods supply what depends on members: the texts of
 * a line, whether one more can be added, the line dialog, the sum and the final store. They reach
 * the working lines through Lines().
 */
#include "app/views/IncomePage.h"

#include "app/club/BalSheet.h"
#include "app/club/Display.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "app/views/MemberSubsDlg.h"
#include "app/views/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

#include <set>

namespace
{
constexpr DlgItem INCOME_ITEMS[] = {
    {DlgItemKind::RADIO_BUTTON, IDC_INC_NONE, "&No Income", 5, 5, 110, 10, WS_GROUP, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_INC_FIXED, "&Fixed Income:", 5, 19, 110, 10, 0, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_INC_PLAYERS, "&Income From Players:", 5, 33, 110, 10, 0, nullptr},
    {DlgItemKind::LABEL, -1, "\xA3", 121, 8, 8, 8, SS_RIGHT, nullptr},
    {DlgItemKind::EDIT, IDC_INC_AMOUNT, "", 130, 5, 35, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_INC_LIST, nullptr, 5, 50, 160, 60,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, nullptr},
    {DlgItemKind::BUTTON, IDC_INC_ADD, "&Add...", 5, 115, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_INC_EDIT, "&Edit...", 60, 115, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_INC_DELETE, "&Delete", 115, 115, 50, 15, 0, nullptr},
};
// The list ends at 5 + 160 = 165 across and the buttons at 115 + 15 = 130 down, so 171 by 136
// leaves 6 units beyond both.
constexpr DlgTemplate INCOME_PAGE{IDD_INCOME_PAGE, "", 171, 136, WS_CHILD, INCOME_ITEMS};

constexpr CItemAmountPage::Ids INCOME_IDS = {IDC_INC_NONE, IDC_INC_FIXED, IDC_INC_PLAYERS,
                                             IDC_INC_AMOUNT, IDC_INC_LIST, IDC_INC_ADD,
                                             IDC_INC_EDIT, IDC_INC_DELETE};

// "\xA3" is the pound sign of the program's code page.
constexpr ListColumn INCOME_COLUMNS[] = {
    {"Name", 125, LVCFMT_LEFT},
    {"\xA3 Fee", 50, LVCFMT_LEFT},
    {"\xA3 Paid", 50, LVCFMT_LEFT},
};
}  // namespace

CIncomePage::CIncomePage(CRow& oItem, CTmpSubs& oLines, const CMembers& oMembers)
    : CItemAmountPage(IDD_INCOME_PAGE, INCOME_IDS, oItem, CBalSheet::CREDIT_TYPE,
                      CBalSheet::CREDIT_TOTAL, oLines, INCOME_COLUMNS),
      m_oMembers(oMembers)
{
    CDlgTemplates::Add(INCOME_PAGE);
}

std::vector<CString> CIncomePage::LineTexts(const CRow& rLine) const
{
    // The working lines are made only for members who exist.
    const CRow* pMember = m_oMembers.SelectRow(CMembers::ID, rLine[CTmpSubs::MEMBER_ID]);
    ASSERT(pMember != nullptr);
    // Without a member row the name stays empty, and the two amounts are still shown.
    const CString strName =
        (pMember != nullptr) ? FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, true) : CString();
    // The texts must keep the order of INCOME_COLUMNS: name, fee, paid.
    return {strName, FormatMoney(rLine, CTmpSubs::FEE), FormatMoney(rLine, CTmpSubs::PAID)};
}

bool CIncomePage::CanAdd() const
{
    // RunLineDlg excludes members who have a line, so equal counts mean nobody is left: 20 lines
    // for 20 members gives false.
    return Lines().RowCount() != m_oMembers.RowCount();
}

bool CIncomePage::RunLineDlg(CRow& rLine, bool bEdit)
{
    // Collected afresh for each dialog, since the lines change between calls.
    std::set<int> setExcluded;
    for (int n = 0; n < Lines().RowCount(); ++n)
        setExcluded.insert(Lines().Row(n)[CTmpSubs::MEMBER_ID].GetInt());
    CMemberSubsDlg oDlg(m_oMembers, setExcluded, rLine, bEdit);
    return oDlg.RunModal(*this) == IDOK;
}

int CIncomePage::LinesSum() const
{
    // The cast holds because the constructor accepts only a CTmpSubs as the lines.
    return static_cast<const CTmpSubs&>(Lines()).SumPaid();
}

void CIncomePage::Apply(CRow& rItem, int nType, int nTyped) const
{
    CBalSheet::ApplyIncome(rItem, nType, nTyped, static_cast<const CTmpSubs&>(Lines()));
}
