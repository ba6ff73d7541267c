// CBalShtItemPage: the "Item Details" page of the balance-sheet item sheet:
// the item's name, day and type. It keeps copies of the three from
// construction and writes them into the row only when the sheet's OK
// applies it. The row and the item types belong to the caller.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertyPage.h"

#include <ctime>

class CBalanceSheetItemTypes;
class CRow;

class CBalShtItemPage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of the balance sheet whose item types are rTypes
    CBalShtItemPage(CRow& rRow, const CBalanceSheetItemTypes& rTypes);

    void OnInitDialog() override;
    // A name is required ("You must provide at least a name for the item").
    bool OnValidate() override;
    bool OnOk() override;

private:
    CRow& m_oRow;                             // the item; not owned
    const CBalanceSheetItemTypes& m_oTypes;   // its kinds, in table order; not owned
    CString m_strName;
    time_t m_tDate;   // local midnight of the item's day
    int m_iTypeID;
    CEditBox m_ebName;
    CDateTimePicker m_dtpDate;
    CComboBox m_cbType;   // entry n is the type of row n
};
