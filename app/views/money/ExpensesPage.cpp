/*
 * Fits the shared amount page to expenses. The base class runs the list, buttons and modes, and
 * calls back here for the texts of a line, the dialog that edits it, the sum of the lines and the
 * final write into the debit columns of the item.
 */
#include "app/views/money/ExpensesPage.h"

#include "app/club/BalSheet.h"
#include "app/club/Display.h"
#include "app/club/ExpenseTypes.h"
#include "app/club/TmpExps.h"
#include "app/views/money/ExpenseItemDlg.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// The closing 0 stands for the fourth button, which this page lacks; the base class then leaves
// out its control and its message entry.
constexpr CItemAmountPage::Ids EXPENSES_IDS = {IDC_EXP_NONE, IDC_EXP_FIXED, IDC_EXP_VARIOUS, IDC_EXP_AMOUNT,
                                               IDC_EXP_LIST, IDC_EXP_ADD,   IDC_EXP_EDIT,    IDC_EXP_DELETE, 0};

constexpr auto EXPENSES_ITEMS =
    CItemAmountPage::Items(EXPENSES_IDS, {"&No Expenditure", "&Fixed Expenditure:", "&Various Expenses"});
constexpr DlgTemplate EXPENSES_PAGE{IDD_EXPENSES_PAGE, "", CItemAmountPage::PAGE_WIDTH, CItemAmountPage::PAGE_HEIGHT,
                                   WS_CHILD, EXPENSES_ITEMS};

constexpr ListColumn EXPENSES_COLUMNS[] = {
    {"Item", 250, LVCFMT_LEFT},
    {"£ Paid", 80, LVCFMT_LEFT},
};
}   // namespace

// The base class gets the lines as a plain table that it can add to and delete from, while
// m_oLines refers to the same table by its own type, for SumPaid and ApplyExpenses.
CExpensesPage::CExpensesPage(CRow& rItem, CTmpExps& rLines, const CExpenseTypes& rTypes)
    : CItemAmountPage(IDD_EXPENSES_PAGE, EXPENSES_IDS, rItem, CBalSheet::DEBIT_TYPE, CBalSheet::DEBIT_TOTAL, rLines,
                      EXPENSES_COLUMNS),
      m_oLines(rLines), m_oTypes(rTypes)
{
    CDlgTemplates::Add(EXPENSES_PAGE);
}

std::vector<CString> CExpensesPage::LineTexts(const CRow& rLine) const
{
    // The working lines are made only with types that exist.
    const CRow* pType = m_oTypes.SelectRow(CExpenseTypes::ID, rLine[CTmpExps::TYPE_ID]);
    ASSERT(pType != nullptr);
    // Where the assertion does not stop the program, a line whose type is not found is listed with
    // an empty name and still shows its amount.
    const CString strName = (pType != nullptr) ? CString((*pType)[CExpenseTypes::NAME].GetString()) : CString();
    return {strName, FormatMoney(rLine, CTmpExps::PAID)};
}

bool CExpensesPage::RunLineDlg(CRow& rLine, bool bEdit)
{
    CExpenseItemDlg oDlg(m_oTypes, rLine, bEdit);
    return oDlg.RunModal(*this) == IDOK;
}

int CExpensesPage::LinesSum() const
{
    return m_oLines.SumPaid();
}

void CExpensesPage::Apply(CRow& rItem, int nType, int nTyped) const
{
    CBalSheet::ApplyExpenses(rItem, nType, nTyped, m_oLines);
}
