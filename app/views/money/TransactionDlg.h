// CTransactionDlg: the dialog that adds or edits one transaction of an
// account: its day, description, reference (a cheque or bank reference), the
// amount paid in or paid out, whether the bank has shown it (cleared) and
// notes. It writes into the line only on OK; the line belongs to the
// account sheet's working table and outlives the dialog.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/gui/CheckBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CRow;

class CTransactionDlg : public CDialog
{
public:
    // REQUIRES: rLine is a row with the columns of AcctTrans
    CTransactionDlg(CRow& rLine, bool bEdit);

    void OnInitDialog() override;
    // Needs a description and one amount, paid in or paid out.
    bool OnOk() override;

private:
    CRow& m_rLine;   // the line edited; not owned
    bool m_bEdit;    // editing an existing line (else adding one)
    CDateTimePicker m_dtpDate;
    CEditBox m_ebDescription;
    CEditBox m_ebReference;
    CAmountBox m_abIn;    // not negative
    CAmountBox m_abOut;   // not negative
    CCheckBox m_chkCleared;
    CEditBox m_ebNotes;
};
