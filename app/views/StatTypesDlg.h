// CStatTypesDlg: the list of one kind's statistic types ("Member Statistic
// Types" and so on), where types are added, renamed and deleted; a type
// that statistics use cannot be deleted. Every change goes straight into
// the types table, which belongs to the club and outlives the dialog; the
// list's items carry their rows. The set of types in use is a copy taken
// when the dialog is made.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/ListBox.h"

#include <set>

class CRow;
class CStatTypes;

class CStatTypesDlg : public CDialog
{
public:
    // pszNoun: the kind in the singular ("Member"); setUsed: the IDs of the
    // types its statistics use.
    // REQUIRES: pszNoun != nullptr
    CStatTypesDlg(const char* pszNoun, CStatTypes& rTypes, const std::set<int>& setUsed);

    void OnInitDialog() override;

    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Edit needs a selected type, Delete a selected type no statistic uses.
    void UpdateButtons();

private:
    CRow& ItemRow(int nItem) const;
    // Lists the type; returns its item.
    int AddItem(CRow& rType);

    CString m_strNoun;       // the kind, for the caption
    CStatTypes& m_rTypes;    // the types; not owned
    std::set<int> m_setUsed; // IDs of the types in use
    CListBox m_lbTypes;      // the types by name; each item's data is its row
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;

    static const CtrlMsg s_aCtrlMsgs[]; // the buttons and the list's selection
};
