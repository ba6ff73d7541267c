/*
 * Supplies the generic type list dialog with the expense types, their ID and name columns, and an
 * editor for one row.
 */
#include "app/views/money/ExpenseTypesDlg.h"

#include "app/club/ExpenseTypes.h"
#include "app/views/money/ExpenseTypeDlg.h"
#include "app/views/money/MoneyRsc.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
const DlgTemplate s_oTemplate = {IDD_EXPENSE_TYPES, "Expense Types", 212, 121, DS_MODALFRAME, CTypeListDlg::Items()};
}   // namespace

CExpenseTypesDlg::CExpenseTypesDlg(CExpenseTypes& rTypes, const std::set<int>& setUsed)
    : CTypeListDlg(IDD_EXPENSE_TYPES, rTypes, CExpenseTypes::ID, CExpenseTypes::NAME, setUsed)
{
    CDlgTemplates::Add(s_oTemplate);
}

// The result tells whether the row was changed: on Cancel the editor has written nothing into it.
bool CExpenseTypesDlg::EditType(CRow& rType)
{
    CExpenseTypeDlg oDlg(rType);
    return oDlg.RunModal(*this) == IDOK;
}
