// CAddMembersDlg: subscription lines for many members at once (a season's
// subscriptions): the members who have no line on the item yet, narrowed by
// usual team, seniority and status, chosen several at a time or all shown
// with "Select All", and one fee and one paid amount for all of them. On OK
// it holds the chosen members and the two amounts; the caller adds the
// lines. The members belong to the club and outlive the dialog.
#pragma once

#include "app/club/MemberFilter.h"
#include "app/views/money/AmountBox.h"
#include "sash/gui/Button.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"
#include "sash/gui/ListView.h"

#include <set>
#include <vector>

class CMembers;

class CAddMembersDlg : public CDialog
{
public:
    // setExcluded: the IDs of the members who have a line already.
    CAddMembersDlg(const CMembers& rMembers, const std::set<int>& setExcluded);

    void OnInitDialog() override;
    // Needs at least one member chosen and two amounts.
    bool OnOk() override;

    // After OK: the chosen members' IDs in list order, and the amounts.
    const std::vector<int>& MemberIDs() const { return m_vMemberIDs; }
    int Fee() const { return m_nFee; }
    int Paid() const { return m_nPaid; }

    void OnFilterChanged();
    void OnSelectAll();
    LRESULT OnListChanged(NMHDR& rNMHdr);

private:
    CMemberFilter Filter() const;
    // The members the filter lets through, keeping the chosen ones chosen.
    void FillList();
    void ShowCount();

    const CMembers& m_rMembers;    // the club's members; not owned
    std::set<int> m_setExcluded;   // members with a line already
    std::vector<int> m_vMemberIDs;
    int m_nFee = 0;    // pence
    int m_nPaid = 0;   // pence
    CComboBox m_cbTeam;
    CComboBox m_cbAge;
    CComboBox m_cbStatus;
    CListView m_lvMembers;   // each item's data word is the member's ID
    CButton m_btnAll;
    CLabel m_lblCount;
    CAmountBox m_abFee;
    CAmountBox m_abPaid;

    static const CtrlMsg s_aCtrlMsgs[];
};
