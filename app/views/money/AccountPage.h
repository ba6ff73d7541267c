// CAccountPage: the "Name && Transactions" page of the account sheet: the
// account's name, its kind and its balance. A fixed account's balance is
// typed. A transactional account's is the sum of its transactions, listed
// by day (newest last) with the running balance and their cleared marks;
// Add, Edit (also a double-click or Enter on the list) and Delete change the
// list at once, "Import Statement..." brings a bank statement's lines in and
// "Reconcile..." ticks the lines the bank has shown against its balance.
// Choosing Transactional for a fixed account with a balance records that
// balance as an "Opening balance" line dated today, so the balance stays;
// choosing Fixed for an account with transactions asks first, then deletes
// them, keeping the balance. The page keeps copies of the name, kind and
// balance and writes them into the row only when the sheet's OK applies it;
// the transactions stay in the sheet's working table until the view saves
// them. The row and the working table belong to the caller and outlive the
// page.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/core/String.h"
#include "sash/gui/Button.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/Label.h"
#include "sash/gui/ListView.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/RadioBtn.h"

#include <cstdint>
#include <optional>
#include <vector>

class CRow;
class CTmpTrans;

class CAccountPage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of Accounts; rLines its working transactions
    CAccountPage(CRow& rRow, CTmpTrans& rLines);

    void OnInitDialog() override;
    // A name is required ("You must provide at least a name for the
    // account"); a fixed balance that is no amount keeps the user too.
    bool OnValidate() override;
    bool OnOk() override;

    void OnKindClicked();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnImport();
    void OnReconcile();
    LRESULT OnListDblClk(NMHDR& rNMHdr);
    LRESULT OnListChanged(NMHDR& rNMHdr);

private:
    // The transactions' list: Return on a line edits it, as a double-click
    // does, rather than pressing the sheet's default button.
    class CLinesList : public CListView
    {
    public:
        explicit CLinesList(CAccountPage& rPage) : m_rPage(rPage) {}
        void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    private:
        CAccountPage& m_rPage;   // the page the list is on
    };

    bool Transactional() const { return m_rbTransactional.IsChecked(); }
    // The box for a fixed balance; the list and its buttons for a
    // transactional one.
    void ApplyKind();
    // The list again from the working lines, the line given selected (or
    // the one that was), and the sums.
    void FillList(const CRow* pSelect = nullptr);
    void ShowSums();
    void UpdateButtons();
    // The working line of the selected item, or null.
    CRow* SelectedLine() const;

    CRow& m_oRow;          // the account; not owned
    CTmpTrans& m_rLines;   // its working transactions; not owned
    CString m_strName;
    int m_nType;      // CAccounts::FIXED or TRANSACTIONAL
    int m_nBalance;   // pence
    std::optional<int64_t> m_oStatement;   // the last imported statement's closing balance
    std::vector<CRow*> m_vShown;           // the list's lines, in its order
    CEditBox m_ebName;
    CAmountBox m_abBalance;   // signed
    CRadioBtn m_rbFixed;
    CRadioBtn m_rbTransactional;
    CLinesList m_lvTrans;   // each item's data word is its place in m_vShown
    CLabel m_lblCleared;
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;
    CButton m_btnImport;
    CButton m_btnReconcile;

    static const CtrlMsg s_aCtrlMsgs[];
};
