// CExpensesPage: the "Expenses" page of the balance-sheet item sheet: no
// expenditure, a fixed expenditure, or various expenses, the sum of the
// item's typed expense lines. The lines are the sheet's working table
// "#TmpExps"; the item, that table and the expense types belong to others
// and outlive the page.
#pragma once

#include "app/views/money/ItemAmountPage.h"

class CExpenseTypes;
class CTmpExps;

class CExpensesPage : public CItemAmountPage
{
public:
    // REQUIRES: rItem is a balance-sheet row; rLines its working lines over rTypes
    CExpensesPage(CRow& rItem, CTmpExps& rLines, const CExpenseTypes& rTypes);

protected:
    // The expense type's name; Paid.
    std::vector<CString> LineTexts(const CRow& rLine) const override;
    bool RunLineDlg(CRow& rLine, bool bEdit) override;
    int LinesSum() const override;
    void Apply(CRow& rItem, int nType, int nTyped) const override;

private:
    const CTmpExps& m_oLines;        // the item's working lines; not owned
    const CExpenseTypes& m_oTypes;   // the club's expense types; not owned
};
