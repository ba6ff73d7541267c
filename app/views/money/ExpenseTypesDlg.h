// CExpenseTypesDlg: the list of the expense types ("Expense Types"), where
// types are added, edited and deleted; a type that an expense line uses
// cannot be deleted. Every change goes straight into the ExpenseTypes
// table, which belongs to the club and outlives the dialog.
#pragma once

#include "app/views/common/TypeListDlg.h"

class CExpenseTypes;

class CExpenseTypesDlg : public CTypeListDlg
{
public:
    // setUsed: the IDs of the types expense lines use.
    CExpenseTypesDlg(CExpenseTypes& rTypes, const std::set<int>& setUsed);

protected:
    bool EditType(CRow& rType) override;
};
