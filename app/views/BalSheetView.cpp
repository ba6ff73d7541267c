/*
 * Shows the balance sheet as a sorted list and supplies the parts the generic list leaves open:
 * cell texts, row order, the delete question and the deletion itself. Cells are chosen by list
 * column, while the field to read comes from the column table. Deletions go through CClubEditor
 * rather than straight to the table, because other rows depend on an item.
 */
#include "app/views/BalSheetView.h"

#include "app/club/Display.h"
#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    COL_NAME,
    COL_DATE,
    COL_CREDIT,
    COL_DEBIT,
    COL_BALANCE
};

// The rows must stand in the order of the COL_ values, since GetCellText picks its case by list
// position.
constexpr GridColumn s_aColumns[] = {
    {"Item", 150, LVCFMT_LEFT, CBalSheet::NAME, true},
    {"Date", 100, LVCFMT_LEFT, CBalSheet::DATE, true},
    {"\xA3 Credit", 75, LVCFMT_RIGHT, CBalSheet::CREDIT_TOTAL, true},
    {"\xA3 Debit", 75, LVCFMT_RIGHT, CBalSheet::DEBIT_TOTAL, true},
    {"\xA3 Balance", 75, LVCFMT_RIGHT, CBalSheet::BALANCE, true},
};

// An amount the item has no kind of: an empty cell rather than 0.00.
CString AmountOf(const CRow& rRow, int nTypeField, int nField)
{
    // The type decides, not the amount: an item with CREDIT_TYPE 0 shows a blank credit, while one
    // with another type shows its total even when that is zero.
    return (rRow[nTypeField].GetInt() == 0) ? CString() : FormatMoney(rRow, nField);
}
} // namespace

CBalSheetView::CBalSheetView(CTBKDB& rDB)
    : CTotalRowView(rDB, rDB.m_oBalanceSheet, static_cast<int>(std::size(s_aColumns)), s_aColumns)
{
}

CString CBalSheetView::GetCellText(int nColumn, const CRow& rRow, int nField)
{
    switch (nColumn)
    {
    case COL_DATE:
        return IsTotal(rRow) ? CString() : FormatDate(rRow, nField);
    case COL_CREDIT:
        return AmountOf(rRow, CBalSheet::CREDIT_TYPE, nField);
    case COL_DEBIT:
        return AmountOf(rRow, CBalSheet::DEBIT_TYPE, nField);
    case COL_BALANCE:
        return FormatMoney(rRow, nField);
    default:
        return CGridViewDlg::GetCellText(nColumn, rRow, nField);
    }
}

int CBalSheetView::Compare(const CRow& rRow1, const CRow& rRow2)
{
    // Nothing here tests for the TOTAL row, so its place in the list rests on its date alone.
    return CompareTime(rRow1, rRow2, CBalSheet::DATE);
}

void CBalSheetView::OnAdd()
{
    // The item sheet comes with its own pages; until then Add opens nothing.
}

void CBalSheetView::OnEdit()
{
    const int nItem = Selection();
    if (nItem >= 0)
        NotTotal(Row(nItem), "edit");
}

void CBalSheetView::OnTypes()
{
    // The expense types dialog comes with the item sheet.
}

CString CBalSheetView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the item: %s?", rRow[CBalSheet::NAME].GetString());
    return strQuestion;
}

void CBalSheetView::DeleteRecordRow(CRow& rRow)
{
    CResultSet oChanged(m_pDB->m_oMembers);
    CClubEditor(*m_pDB).DeleteItem(rRow, oChanged);
    // The deletion changes the TOTAL row's amounts, so its item in the list needs its texts set
    // again.
    UpdateTotalItem();
}

void CBalSheetView::OnDeleteAll()
{
    DeleteAllRecords("Delete ALL items?");
}

void CBalSheetView::DeleteAllRows()
{
    // Replaces the default, which empties the table, because the TOTAL row has to stay.
    CClubEditor(*m_pDB).DeleteAllItems();
    m_pTable->SetModified(true);
}
