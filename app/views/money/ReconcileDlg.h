// CReconcileDlg: an account reconciled with the bank's statement: the
// statement's balance typed in, the account's lines ticked as the statement
// shows them (cleared), and beside them the cleared balance, the statement
// balance and the difference, with "Reconciled" only when the difference is
// 0. OK writes the ticks into the lines' cleared marks; Cancel changes
// nothing. The lines belong to the account sheet's working table and
// outlive the dialog.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/gui/Button.h"
#include "sash/gui/CheckListView.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"

#include <cstdint>
#include <optional>
#include <vector>

class CRow;
class CTmpTrans;

class CReconcileDlg : public CDialog
{
public:
    // oStatement: the statement balance to start with (the last imported
    // statement's closing balance), or none.
    CReconcileDlg(CTmpTrans& rLines, std::optional<int64_t> oStatement);

    void OnInitDialog() override;
    bool OnOk() override;

    void OnStatementChange();
    LRESULT OnListChanged(NMHDR& rNMHdr);

    // The cleared balance of the ticked lines.
    int64_t ClearedBalance() const;

private:
    void ShowBalances();

    CTmpTrans& m_rLines;           // the account's lines; not owned
    std::vector<CRow*> m_vRows;    // the list's lines, in its order
    std::optional<int64_t> m_oStatement;
    CAmountBox m_abStatement;      // signed
    CCheckListView m_lvLines;      // each item's data word is its place in m_vRows
    CLabel m_lblCleared;
    CLabel m_lblDifference;
    CLabel m_lblState;

    static const CtrlMsg s_aCtrlMsgs[];
};
