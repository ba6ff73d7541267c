/*
 * Compares the sum of the ticked lines with a typed statement balance and keeps the result on show
 * while either changes. OnInitDialog collects the row pointers, fills the list from them and sets
 * each tick from the line's cleared mark. From then on the ticks live in the list alone: both
 * change handlers call ShowBalances, which sums afresh through ClearedBalance. OnOk copies the
 * ticks back to the rows. The pointers are held throughout, so the table must keep those rows in
 * place while the dialog is open.
 */
#include "app/views/money/ReconcileDlg.h"

#include "app/club/AcctTrans.h"
#include "app/club/Display.h"
#include "app/club/Ledger.h"
#include "app/club/Money.h"
#include "app/club/TmpTrans.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "The bank statement's &balance £", 7, 10, 110, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_REC_STATEMENT, "", 120, 7, 60, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::LABEL, -1, "Tick the lines the statement shows:", 7, 27, 300, 8, SS_LEFT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_REC_LIST, nullptr, 7, 37, 316, 130, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
    {DlgItemKind::LABEL, IDC_REC_CLEARED, "", 7, 173, 316, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, IDC_REC_DIFFERENCE, "", 7, 185, 316, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, IDC_REC_STATE, "", 7, 197, 200, 8, SS_LEFT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 216, 212, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 273, 212, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_RECONCILE, "Reconcile", 330, 233, DS_MODALFRAME, s_aItems};

// OnInitDialog fills these by position: the date is the item's own text and columns 1 to 3 are
// written by number, so a new order here needs the same order there.
constexpr ListColumn s_aColumns[] = {
    {"Date", 85, LVCFMT_LEFT},
    {"Description", 230, LVCFMT_LEFT},
    {"Reference", 90, LVCFMT_LEFT},
    {"£ Amount", 80, LVCFMT_RIGHT},
};

// The clamp serves the display only; sums and the difference are worked out in 64 bits before they
// come here.
CString Pounds(int64_t nPence)
{
    return CString("£") + CMoney::Format(CMoney::Clamp(nPence));
}
}   // namespace

const CMsgWnd::CtrlMsg CReconcileDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_REC_STATEMENT, EN_CHANGE, &CReconcileDlg::OnStatementChange),
    CtrlMsg::Notify(IDC_REC_LIST, LVN_ITEMCHANGED, &CReconcileDlg::OnListChanged),
    CtrlMsg::End(),
};

CReconcileDlg::CReconcileDlg(CTmpTrans& rLines, std::optional<int64_t> oStatement)
    : CDialog(IDD_RECONCILE), m_rLines(rLines), m_oStatement(oStatement), m_abStatement(true)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_REC_STATEMENT, &m_abStatement},  {IDC_REC_LIST, &m_lvLines}, {IDC_REC_CLEARED, &m_lblCleared},
        {IDC_REC_DIFFERENCE, &m_lblDifference}, {IDC_REC_STATE, &m_lblState}, {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CReconcileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_lvLines.InsertColumns(s_aColumns, static_cast<int>(std::size(s_aColumns)));
    m_lvLines.FullRowSelect(true);
    m_lvLines.GridLines(true);
    // The rows must be in place before the first item goes in, because list changes can call
    // ClearedBalance, which looks them up here.
    m_vRows = CLedger::Rows(m_rLines, CLedger::ALL_ROWS);
    for (int n = 0; n < static_cast<int>(m_vRows.size()); ++n)
    {
        const CRow& rLine = *m_vRows[n];
        const int nItem = m_lvLines.InsertItem(n, FormatDate(rLine, CAcctTrans::DATE));
        m_lvLines.ItemText(nItem, 1, rLine[CAcctTrans::DESCRIPTION].GetString());
        m_lvLines.ItemText(nItem, 2, rLine[CAcctTrans::REFERENCE].GetString());
        m_lvLines.ItemText(nItem, 3, FormatMoney(rLine, CAcctTrans::AMOUNT));
        // The data word is set before the tick, since ticking raises LVN_ITEMCHANGED and the sum
        // it starts must already find this item's own row.
        m_lvLines.ItemData(nItem, n);
        m_lvLines.Check(nItem, rLine[CAcctTrans::CLEARED].GetBool());
    }
    if (m_oStatement)
        m_abStatement.Pence(CMoney::Clamp(*m_oStatement));
    // With no lines and no starting statement, no change message would fill the three labels, so
    // they are filled here.
    ShowBalances();
}

// The sum starts from 0 and adds signed amounts, so money paid out lowers it; with nothing ticked
// it is 0. The 64-bit total keeps many int amounts from overflowing.
int64_t CReconcileDlg::ClearedBalance() const
{
    int64_t nCleared = 0;
    for (int nItem = 0; nItem < m_lvLines.ItemCount(); ++nItem)
        if (m_lvLines.IsChecked(nItem))
            nCleared += (*m_vRows[static_cast<size_t>(m_lvLines.ItemData(nItem))])[CAcctTrans::AMOUNT].GetInt();
    return nCleared;
}

void CReconcileDlg::ShowBalances()
{
    const int64_t nCleared = ClearedBalance();
    int nStatement = 0;
    // Read quietly while it is typed: a half-typed amount is not yet a fault.
    const bool bStatement = CMoney::ParseWritten(m_abStatement.Text().c_str(), nStatement);
    m_lblCleared.Text(CString("Cleared balance: ") + Pounds(nCleared) + "    Statement balance: " +
                      (bStatement ? Pounds(nStatement) : CString("(none typed)")));
    // With 12000 pence typed and lines of 15000 and -2500 ticked, the cleared balance is 12500 and
    // the difference -500. Ticking a further line of -500 brings it to 0. Without a readable
    // statement this number is not shown and the state stays "Not reconciled".
    const int64_t nDifference = nStatement - nCleared;
    m_lblDifference.Text(bStatement ? CString("Difference: ") + Pounds(nDifference) : CString("Difference: -"));
    m_lblState.Text(bStatement && nDifference == 0 ? "Reconciled" : "Not reconciled");
}

void CReconcileDlg::OnStatementChange()
{
    ShowBalances();
}

LRESULT CReconcileDlg::OnListChanged(NMHDR& /*rNMHdr*/)
{
    ShowBalances();
    return 0;
}

// OK is accepted whether or not the balances agree, so a half-finished reconciliation keeps its
// ticks. The typed statement balance is not stored.
bool CReconcileDlg::OnOk()
{
    for (int nItem = 0; nItem < m_lvLines.ItemCount(); ++nItem)
    {
        CRow& rLine = *m_vRows[static_cast<size_t>(m_lvLines.ItemData(nItem))];
        const bool bTicked = m_lvLines.IsChecked(nItem);
        // Only a line whose mark differs from its tick is written.
        if (rLine[CAcctTrans::CLEARED].GetBool() != bTicked)
            rLine[CAcctTrans::CLEARED] = bTicked;
    }
    return true;
}
