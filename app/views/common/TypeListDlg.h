// CTypeListDlg: the list of one kind of types (statistic types, expense
// types), where types are added, renamed and deleted; a type in use cannot
// be deleted. Every change goes straight into the types table, which
// belongs to the club and outlives the dialog; the list's items carry their
// rows. The set of types in use is a copy taken when the dialog is made.
// The derived dialog gives the template, the caption and the dialog that
// edits one type.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/ListBox.h"

#include <set>
#include <span>

class CRow;
class CTable;

class CTypeListDlg : public CDialog
{
public:
    // The controls every types dialog's template holds (212 x 121): the
    // sorted list, Add, Edit, Delete and Close.
    static std::span<const DlgItem> Items();

    void OnInitDialog() override;

    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Edit needs a selected type, Delete a selected type not in use.
    void UpdateButtons();

protected:
    // nIDColumn and nNameColumn: the types table's ID and name; setUsed:
    // the IDs of the types in use.
    CTypeListDlg(int iRscID, CTable& rTypes, int nIDColumn, int nNameColumn, const std::set<int>& setUsed);

    // Runs the dialog of one type on the row (a free one when adding); true
    // on OK, when it wrote into the row.
    virtual bool EditType(CRow& rType) = 0;

private:
    CRow& ItemRow(int nItem) const;
    // Lists the type; returns its item.
    int AddItem(CRow& rType);

    CTable& m_rTypes;          // the types; not owned
    int m_nIDColumn;           // their ID column
    int m_nNameColumn;         // their name column
    std::set<int> m_setUsed;   // IDs of the types in use
    CListBox m_lbTypes;        // the types by name; each item's data is its row
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;

    static const CtrlMsg s_aCtrlMsgs[];   // the buttons and the list's selection
};
