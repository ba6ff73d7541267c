// CAccountPage: the "Name && Transactions" page of the account sheet: the
// account's name, its kind (fixed or transactional) and its balance. A
// fixed account's balance is typed; a transactional one keeps the balance
// it has, since transactions are not kept: its list and buttons are shown
// but disabled. The page keeps copies of the three values and writes them
// into the row only when the sheet's OK applies it. The row belongs to the
// caller and must outlive the page.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/core/String.h"
#include "sash/gui/Button.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/ListView.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/RadioBtn.h"

class CRow;

class CAccountPage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of Accounts
    explicit CAccountPage(CRow& rRow);

    void OnInitDialog() override;
    // A name is required ("You must provide at least a name for the
    // account"); a balance that is no amount keeps the user too.
    bool OnValidate() override;
    bool OnOk() override;

    void OnKindClicked();

private:
    // The box for a fixed balance, nothing for a transactional one.
    void ApplyKind(int nType);

    CRow& m_oRow;   // the account; not owned
    CString m_strName;
    int m_nType;      // CAccounts::FIXED or TRANSACTIONAL
    int m_nBalance;   // pence
    CEditBox m_ebName;
    CAmountBox m_abBalance;   // signed
    CRadioBtn m_rbFixed;
    CRadioBtn m_rbTransactional;
    CListView m_lvTrans;   // transactions: none are kept
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;

    static const CtrlMsg s_aCtrlMsgs[];   // the two kinds
};
