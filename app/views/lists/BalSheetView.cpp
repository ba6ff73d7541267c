/*
 * Shows the balance sheet and keeps the sums that depend on it in step. Adding and editing run the
 * item sheet and then go through ItemSaved, which saves the item's lines and has CClubEditor
 * recompute. Deleting goes to the editor directly. Both paths end in ShowSums with the members
 * whose balances changed, so that TOTAL and the members list show the new figures.
 */
#include "app/views/lists/BalSheetView.h"

#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewCmds.h"
#include "app/views/ViewHost.h"
#include "app/views/lists/MembersView.h"
#include "app/views/money/BalShtItemDlg.h"
#include "app/views/money/ExpenseTypesDlg.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"

#include <iterator>
#include <set>

namespace
{
// The club's balance sheet, as the list titles and aligns it; the printed
// list has the same columns, the widths serving as weights.
constexpr GridColumn s_aColumns[] = {
    {"Item", 150, LVCFMT_LEFT, CBalSheet::NAME, true},
    {"Date", 100, LVCFMT_LEFT, CBalSheet::DATE, true},
    {"£ Credit", 75, LVCFMT_RIGHT, CBalSheet::CREDIT_TOTAL, true},
    {"£ Debit", 75, LVCFMT_RIGHT, CBalSheet::DEBIT_TOTAL, true},
    {"£ Balance", 75, LVCFMT_RIGHT, CBalSheet::BALANCE, true},
};
}   // namespace

CBalSheetView::CBalSheetView(CViewHost& rHost, CTBKDB& rDB)
    : CTotalRowView(rHost, rDB, rDB.m_oBalanceSheet, CListSheet::Kind::BALANCE_SHEET,
                    static_cast<int>(std::size(s_aColumns)), s_aColumns)
{
}

void CBalSheetView::OnPrint()
{
    Print("Balance Sheet", static_cast<int>(std::size(s_aColumns)), s_aColumns);
}

void CBalSheetView::OnAdd()
{
    std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
    CBalShtItemDlg oDlg(*m_pDB, *pRow, false);
    // Cancel leaves the free row to go with pRow.
    if (!oDlg.Run(*this))
        return;
    // The item must be in the table before ItemSaved stores its lines. If the insertion gives
    // null, no lines are saved and nothing is listed.
    CRow* pItem = m_pTable->InsertRow(std::move(pRow), true);
    if (pItem == nullptr)
        return;
    ItemSaved(oDlg);
    Added(*pItem);
}

void CBalSheetView::OnEdit()
{
    const int nItem = Selection();
    if ((nItem < 0) || !NotTotal(Row(nItem), "edit"))
        return;
    CBalShtItemDlg oDlg(*m_pDB, Row(nItem), true);
    if (!oDlg.Run(*this))
        return;
    ItemSaved(oDlg);
    Edited(nItem);
}

void CBalSheetView::ItemSaved(CBalShtItemDlg& rDlg)
{
    // Both kinds of lines are saved before ItemChanged, so that the recomputed sums take them in.
    rDlg.SaveSubs();
    rDlg.SaveExpenses();
    ShowSums(CClubEditor(*m_pDB).ItemChanged());
}

void CBalSheetView::ShowSums(const CResultSet& rChangedMembers)
{
    UpdateTotalItem();
    // The cast gives null when the host has no members view to offer, and the update is then
    // skipped; the balances themselves have been recomputed by this time.
    if (auto* pMembers = dynamic_cast<CMembersView*>(Host().DataView(MEMBERS_VIEW)))
        pMembers->UpdateRows(rChangedMembers);
}

void CBalSheetView::OnTypes()
{
    // A set keeps each ID once: expense lines of types 3, 3 and 5 give {3, 5}. The dialog refuses
    // to delete the types listed here.
    std::set<int> setUsed;
    const CExpenses& oExpenses = m_pDB->m_oExpenses;
    for (int n = 0; n < oExpenses.RowCount(); ++n)
        setUsed.insert(oExpenses.Row(n)[CExpenses::TYPE_ID].GetInt());
    CExpenseTypesDlg oDlg(m_pDB->m_oExpenseTypes, setUsed);
    Host().NameStep("Edit Expense Types");
    // The result is not needed, because the dialog writes its changes straight into the types
    // table.
    oDlg.RunModal(*this);
}

CString CBalSheetView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the item: %s? This will also delete its income and expense lines and change the "
                       "members' balances.",
                       rRow[CBalSheet::NAME].GetString());
    return strQuestion;
}

void CBalSheetView::DeleteRecordRow(CRow& rRow)
{
    // Starts as a result set over the members table and is handed to DeleteItem to receive the
    // members whose balances changed.
    CResultSet oChanged(m_pDB->m_oMembers);
    CClubEditor(*m_pDB).DeleteItem(rRow, oChanged);
    ShowSums(oChanged);
}

void CBalSheetView::OnDeleteAll()
{
    DeleteAllRecords("Delete ALL items? This will also delete their income and expense lines and change the "
                     "members' balances.");
}

void CBalSheetView::DeleteAllRows()
{
    // The editor returns the changed members here, where DeleteItem fills a set passed to it.
    const CResultSet oChanged = CClubEditor(*m_pDB).DeleteAllItems();
    m_pTable->SetModified(true);
    // The list is filled again afterwards, TOTAL with it.
    ShowSums(oChanged);
}
