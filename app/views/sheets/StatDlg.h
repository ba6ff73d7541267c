// CStatDlg: the dialog that adds or edits one statistic: its date, its type
// and its value. It works on one line of a statistics page's working table
// and writes into it only on OK; the line and the types table belong to
// the caller and outlive the dialog. Each entry of the type list carries
// the index of its type in the types table.
#pragma once

#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/DecimalBox.h"
#include "sash/gui/Dialog.h"

class CRow;
class CStatTypes;

class CStatDlg : public CDialog
{
public:
    // REQUIRES: rLine is a line of a "#TmpStats" table over rTypes
    CStatDlg(CStatTypes& rTypes, CRow& rLine, bool bEdit);

    void OnInitDialog() override;
    // Takes the picked day, the chosen type and the value. Without a type to
    // choose (a kind with no types yet) it says so and stays open, so that
    // no statistic is ever stored without a type.
    bool OnOk() override;

private:
    int TypeEntry(int iTypeID) const;

    CStatTypes& m_rTypes;        // the kind's types; not owned
    CRow& m_rLine;               // the line edited; not owned
    bool m_bEdit;                // editing an existing line (else adding one)
    CDateTimePicker m_dtpDate;   // the day
    CComboBox m_cbType;          // the types by name
    CDecimalBox m_dbValue;       // the value, up to 99999.99
};
