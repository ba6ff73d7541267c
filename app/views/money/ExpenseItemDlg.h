// CExpenseItemDlg: the dialog that adds or edits one expense line of a
// balance-sheet item: its expense type and what was paid. Adding offers
// every type, and choosing one puts its default into Paid; editing shows
// the line's type only. It writes into the line only on OK; the types and
// the line belong to the caller and outlive the dialog. Each entry of the
// type list carries the type's index in the ExpenseTypes table.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/Dialog.h"

class CExpenseTypes;
class CRow;

class CExpenseItemDlg : public CDialog
{
public:
    // REQUIRES: rLine is a line of a "#TmpExps" table over rTypes
    CExpenseItemDlg(const CExpenseTypes& rTypes, CRow& rLine, bool bEdit);

    void OnInitDialog() override;
    // Takes the chosen type (adding) and Paid. Without a type to choose it
    // says so and stays, so that no expense is stored without a type.
    bool OnOk() override;
    // Adding: the chosen type's default in Paid.
    void OnTypeChanged();

private:
    // The type row of a list entry.
    const CRow& EntryType(int nEntry) const;
    void AddType(int nIndex);

    const CExpenseTypes& m_rTypes;   // the club's expense types; not owned
    CRow& m_rLine;                   // the line edited; not owned
    bool m_bEdit;                    // editing an existing line (else adding one)
    CComboBox m_cbType;              // the types by name
    CAmountBox m_abPaid;             // not negative

    static const CtrlMsg s_aCtrlMsgs[];   // the type list's choice
};
