/*
 * Fits the shared amount page to subscriptions and adds a way to create many lines at once. The
 * base class runs the list, buttons and modes and calls back here for texts, dialogs, the sum and
 * the final write into the credit columns. LinedMembers gives both dialogs the members who already
 * have a line, which keeps a member from getting a second one.
 */
#include "app/views/money/IncomePage.h"

#include "app/club/BalSheet.h"
#include "app/club/Display.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "app/views/money/AddMembersDlg.h"
#include "app/views/money/MemberSubsDlg.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

#include <set>

namespace
{
// The ninth ID belongs to the extra button, whose click the base class sends to OnMore.
constexpr CItemAmountPage::Ids INCOME_IDS = {IDC_INC_NONE,   IDC_INC_FIXED, IDC_INC_PLAYERS,
                                             IDC_INC_AMOUNT, IDC_INC_LIST,  IDC_INC_ADD,
                                             IDC_INC_EDIT,   IDC_INC_DELETE, IDC_INC_ADD_MEMBERS};

constexpr auto INCOME_ITEMS = CItemAmountPage::MoreButton(
    CItemAmountPage::Items(INCOME_IDS, {"&No Income", "&Fixed Income:", "&Income From Players:"}),
    IDC_INC_ADD_MEMBERS, "Add &Members...");
constexpr DlgTemplate INCOME_PAGE{IDD_INCOME_PAGE,           "",       CItemAmountPage::PAGE_WIDTH,
                                  CItemAmountPage::PAGE_HEIGHT, WS_CHILD, INCOME_ITEMS};

constexpr ListColumn INCOME_COLUMNS[] = {
    {"Name", 200, LVCFMT_LEFT},
    {"£ Fee", 70, LVCFMT_LEFT},
    {"£ Paid", 70, LVCFMT_LEFT},
};
}   // namespace

CIncomePage::CIncomePage(CRow& rItem, CTmpSubs& rLines, const CMembers& rMembers)
    : CItemAmountPage(IDD_INCOME_PAGE, INCOME_IDS, rItem, CBalSheet::CREDIT_TYPE, CBalSheet::CREDIT_TOTAL, rLines,
                      INCOME_COLUMNS),
      m_oLines(rLines), m_oMembers(rMembers)
{
    CDlgTemplates::Add(INCOME_PAGE);
}

std::vector<CString> CIncomePage::LineTexts(const CRow& rLine) const
{
    // The working lines are made only for members who exist.
    const CRow* pMember = m_oMembers.SelectRow(CMembers::ID, rLine[CTmpSubs::MEMBER_ID]);
    ASSERT(pMember != nullptr);
    const CString strName =
        (pMember != nullptr) ? FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, true) : CString();
    return {strName, FormatMoney(rLine, CTmpSubs::FEE), FormatMoney(rLine, CTmpSubs::PAID)};
}

// Comparing the counts is enough because a member has at most one line: with 30 members, 29 lines
// leave one to add and 30 leave none. A second line for one member would make this test wrong.
bool CIncomePage::CanAdd() const
{
    return m_oLines.RowCount() != m_oMembers.RowCount();
}

std::set<int> CIncomePage::LinedMembers() const
{
    std::set<int> setLined;
    for (int n = 0; n < m_oLines.RowCount(); ++n)
        setLined.insert(m_oLines.Row(n)[CTmpSubs::MEMBER_ID].GetInt());
    return setLined;
}

// When a line is added, its row is not in the table yet, so the set holds only the other lines'
// members. When one is edited, the set also holds that line's own member.
bool CIncomePage::RunLineDlg(CRow& rLine, bool bEdit)
{
    CMemberSubsDlg oDlg(m_oMembers, LinedMembers(), rLine, bEdit);
    return oDlg.RunModal(*this) == IDOK;
}

void CIncomePage::OnMore()
{
    // The same condition that enables the button is tested again here, as OnAdd does for its own.
    if (!LinesMode() || !CanAdd())
        return;
    CAddMembersDlg oDlg(m_oMembers, LinedMembers());
    // The dialog only collects the choice; on Cancel the working lines have not been touched.
    if (oDlg.RunModal(*this) != IDOK)
        return;
    // One change for all of them: the list, the buttons and the sum move once.
    if (m_oLines.AddLines(oDlg.MemberIDs(), oDlg.Fee(), oDlg.Paid()) > 0)
        LinesChanged();
}

int CIncomePage::LinesSum() const
{
    return m_oLines.SumPaid();
}

void CIncomePage::Apply(CRow& rItem, int nType, int nTyped) const
{
    CBalSheet::ApplyIncome(rItem, nType, nTyped, m_oLines);
}
