// CExpenseTypeDlg: the dialog that names one expense type and gives the
// amount an expense of that type starts with ("Expense Properties"). It
// edits copies and writes them into the type's row only on OK; the row
// belongs to its caller (a free row or a row of ExpenseTypes) and must
// outlive the dialog.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CRow;

class CExpenseTypeDlg : public CDialog
{
public:
    // REQUIRES: rType is a row of ExpenseTypes
    explicit CExpenseTypeDlg(CRow& rType);

    void OnInitDialog() override;
    // A name is required ("You must provide a name.").
    bool OnOk() override;

private:
    CRow& m_rType;   // the type edited; not owned
    CEditBox m_ebName;
    CAmountBox m_abDefault;   // not negative
};
