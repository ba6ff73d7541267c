/*
 * Supplies the expenditure side of an item's amount page: the dialog layout, the debit fields, and
 * the handling of expense lines. The base class CItemAmountPage is given the control IDs, the item
 * and the working lines, and this class answers for what is specific to expenses: a line's texts,
 * its dialog, the sum, and storing the result in the item.
 */
#include "app/views/ExpensesPage.h"

#include "app/club/BalSheet.h"
#include "app/club/Display.h"
#include "app/club/ExpenseTypes.h"
#include "app/club/TmpExps.h"
#include "app/views/ExpenseItemDlg.h"
#include "app/views/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// WS_GROUP on the first radio button alone puts the three choices into one group. The list and the
// Delete button both end at 165 across, and the buttons at 130 down, which leaves a margin of 6 in
// the page's 171 by 136.
constexpr DlgItem EXPENSES_ITEMS[] = {
    {DlgItemKind::RADIO_BUTTON, IDC_EXP_NONE, "&No Expenditure", 5, 5, 110, 10, WS_GROUP, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_EXP_FIXED, "&Fixed Expenditure:", 5, 19, 110, 10, 0, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_EXP_VARIOUS, "&Various Expenses", 5, 33, 110, 10, 0, nullptr},
    {DlgItemKind::LABEL, -1, "\xA3", 121, 8, 8, 8, SS_RIGHT, nullptr},
    {DlgItemKind::EDIT, IDC_EXP_AMOUNT, "", 130, 5, 35, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_EXP_LIST, nullptr, 5, 50, 160, 60,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, nullptr},
    {DlgItemKind::BUTTON, IDC_EXP_ADD, "&Add...", 5, 115, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_EXP_EDIT, "&Edit...", 60, 115, 50, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_EXP_DELETE, "&Delete", 115, 115, 50, 15, 0, nullptr},
};
constexpr DlgTemplate EXPENSES_PAGE{IDD_EXPENSES_PAGE, "", 171, 136, WS_CHILD, EXPENSES_ITEMS};

// The IDs are matched by position, so their order is what gives each control its role.
constexpr CItemAmountPage::Ids EXPENSES_IDS = {IDC_EXP_NONE, IDC_EXP_FIXED, IDC_EXP_VARIOUS,
                                               IDC_EXP_AMOUNT, IDC_EXP_LIST, IDC_EXP_ADD,
                                               IDC_EXP_EDIT, IDC_EXP_DELETE};

// "\xA3" is the pound sign of the program's code page.
constexpr ListColumn EXPENSES_COLUMNS[] = {
    {"Item", 125, LVCFMT_LEFT},
    {"\xA3 Paid", 50, LVCFMT_LEFT},
};
}  // namespace

CExpensesPage::CExpensesPage(CRow& oItem, CTmpExps& oLines, const CExpenseTypes& oTypes)
    : CItemAmountPage(IDD_EXPENSES_PAGE, EXPENSES_IDS, oItem, CBalSheet::DEBIT_TYPE,
                      CBalSheet::DEBIT_TOTAL, oLines, EXPENSES_COLUMNS),
      m_oTypes(oTypes)
{
    // The base constructor has run by now with only the template's ID, so it must not look the
    // template up; the template has to be registered before the page's window is created.
    CDlgTemplates::Add(EXPENSES_PAGE);
}

// Returns one text per entry of EXPENSES_COLUMNS, in that order. Where the assertion is compiled
// out, a line with an unknown type gets an empty name instead of a null dereference.
std::vector<CString> CExpensesPage::LineTexts(const CRow& rLine) const
{
    // The working lines are made only with types that exist.
    const CRow* pType = m_oTypes.SelectRow(CExpenseTypes::ID, rLine[CTmpExps::TYPE_ID]);
    ASSERT(pType != nullptr);
    const CString strName = (pType != nullptr) ? CString((*pType)[CExpenseTypes::NAME].GetString()) : CString();
    return {strName, FormatMoney(rLine, CTmpExps::PAID)};
}

bool CExpensesPage::RunLineDlg(CRow& rLine, bool bEdit)
{
    CExpenseItemDlg oDlg(m_oTypes, rLine, bEdit);
    // Any way of closing the dialog other than OK counts as a cancel and gives false.
    return oDlg.RunModal(*this) == IDOK;
}

int CExpensesPage::LinesSum() const
{
    // The cast is unchecked; it holds because the constructor accepts only a CTmpExps as the
    // lines.
    return static_cast<const CTmpExps&>(Lines()).SumPaid();
}

void CExpensesPage::Apply(CRow& rItem, int nType, int nTyped) const
{
    // The type, the typed amount and the lines are all handed over, so the choice between them is
    // not made in this page.
    CBalSheet::ApplyExpenses(rItem, nType, nTyped, static_cast<const CTmpExps&>(Lines()));
}
