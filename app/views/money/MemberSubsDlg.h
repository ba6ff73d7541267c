// CMemberSubsDlg: the dialog that adds or edits one member's subscription
// line on a balance-sheet item: the member, what he owes (Fee, which may be
// negative) and what he has paid. Adding offers every member who has no
// line on the item yet; editing shows the line's member only. It writes
// into the line only on OK; the members and the line belong to the caller
// and outlive the dialog. Each entry of the member list carries the
// member's index in the Members table.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/Dialog.h"

#include <set>

class CMembers;
class CRow;

class CMemberSubsDlg : public CDialog
{
public:
    // setExcluded: the IDs of the members who have a line already.
    // REQUIRES: rLine is a line of a "#TmpSubs" table over rMembers
    CMemberSubsDlg(const CMembers& rMembers, const std::set<int>& setExcluded, CRow& rLine, bool bEdit);

    void OnInitDialog() override;
    // Takes the chosen member (adding) and the two amounts.
    // REQUIRES: editing, or a member to choose
    bool OnOk() override;

private:
    // Lists the member; the entry carries nIndex.
    void AddMember(int nIndex);

    const CMembers& m_rMembers;    // the club's members; not owned
    std::set<int> m_setExcluded;   // members with a line already
    CRow& m_rLine;                 // the line edited; not owned
    bool m_bEdit;                  // editing an existing line (else adding one)
    CComboBox m_cbMember;          // the members by name
    CAmountBox m_abFee;            // signed: a credit is a negative fee
    CAmountBox m_abPaid;           // not negative
};
