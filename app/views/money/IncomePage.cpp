#include "app/views/money/IncomePage.h"

#include "app/club/BalSheet.h"
#include "app/club/Display.h"
#include "app/club/Members.h"
#include "app/club/TmpSubs.h"
#include "app/views/money/MemberSubsDlg.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

#include <set>

namespace
{
constexpr CItemAmountPage::Ids INCOME_IDS = {IDC_INC_NONE, IDC_INC_FIXED, IDC_INC_PLAYERS, IDC_INC_AMOUNT,
                                             IDC_INC_LIST, IDC_INC_ADD,   IDC_INC_EDIT,    IDC_INC_DELETE};

constexpr auto INCOME_ITEMS =
    CItemAmountPage::Items(INCOME_IDS, {"&No Income", "&Fixed Income:", "&Income From Players:"});
constexpr DlgTemplate INCOME_PAGE{IDD_INCOME_PAGE, "", 171, 136, WS_CHILD, INCOME_ITEMS};

constexpr ListColumn INCOME_COLUMNS[] = {
    {"Name", 125, LVCFMT_LEFT},
    {"£ Fee", 50, LVCFMT_LEFT},
    {"£ Paid", 50, LVCFMT_LEFT},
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

bool CIncomePage::CanAdd() const
{
    return m_oLines.RowCount() != m_oMembers.RowCount();
}

bool CIncomePage::RunLineDlg(CRow& rLine, bool bEdit)
{
    std::set<int> setExcluded;
    for (int n = 0; n < m_oLines.RowCount(); ++n)
        setExcluded.insert(m_oLines.Row(n)[CTmpSubs::MEMBER_ID].GetInt());
    CMemberSubsDlg oDlg(m_oMembers, setExcluded, rLine, bEdit);
    return oDlg.RunModal(*this) == IDOK;
}

int CIncomePage::LinesSum() const
{
    return m_oLines.SumPaid();
}

void CIncomePage::Apply(CRow& rItem, int nType, int nTyped) const
{
    CBalSheet::ApplyIncome(rItem, nType, nTyped, m_oLines);
}
