// CStatTypeDlg: the dialog that names one statistic type ("Statistic
// Properties"). It edits a copy of the name and writes it into the type's
// row only on OK; the row belongs to its caller (a free row or a row of the
// types table) and must outlive the dialog.
#pragma once

#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CRow;

class CStatTypeDlg : public CDialog
{
public:
    static constexpr int NAME_LEN = 50;   // the Name column's length

    // REQUIRES: rType is a row of a statistic types table
    explicit CStatTypeDlg(CRow& rType);

    void OnInitDialog() override;
    // A name is required ("You must provide a name.").
    bool OnOk() override;

private:
    CRow& m_rType;       // the type edited; not owned
    CString m_strName;   // the name shown
    CEditBox m_ebName;   // its box
};
