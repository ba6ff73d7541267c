/*
 * Shows table rows as list items and keeps them in order. SetColumns supplies the column table,
 * before or after the window is created; AddRow stores the row's address as the item's data, and
 * Row, FindItem and the sort work from that address. Texts come through GetCellText and the final
 * order through Compare, and both turn to the callbacks when there are some. Sorting moves items,
 * so an index taken before a sort has to be looked up again after it.
 */
#include "app/views/common/TableGrid.h"

#include "app/club/Display.h"
#include "app/views/common/GridCallbacks.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

#include <QTreeWidget>

CTableGrid::CTableGrid(CGridCallbacks* pCallbacks)
    : m_nColumns(0), m_pColumns(nullptr), m_pCallbacks(pCallbacks), m_nSortColumn(NO_COLUMN), m_bDescending(false)
{
}

void CTableGrid::SetColumns(int nColumns, const TableGridColumn* pColumns)
{
    GUARD(nColumns > 0);
    GUARD(pColumns != NULL);
    m_nColumns = nColumns;
    m_pColumns = pColumns;
    // Without a window the table is just remembered, and OnCreate inserts the columns later.
    if (!Exists())
        return;
    // The list view offers no column deletion yet; an empty header is the
    // same as every column deleted.
    List()->setColumnCount(0);
    InsertGridColumns();
    // The items survive the change of columns, so their texts are written again from their rows.
    for (int i = 0; i < RowCount(); ++i)
        UpdateRow(i, false, false);
}

void CTableGrid::OnCreate(const CRect& rcClient)
{
    CListView::OnCreate(rcClient);
    ASSERT(m_nColumns > 0);
    ASSERT(m_pColumns != NULL);
    GridLines(true);
    FullRowSelect(true);
    if (m_pColumns != nullptr)
        InsertGridColumns();
}

void CTableGrid::InsertGridColumns()
{
    for (int i = 0; i < m_nColumns; ++i)
        InsertColumn(i, m_pColumns[i].pszTitle, m_pColumns[i].nWidth, m_pColumns[i].iFormat);
}

void CTableGrid::Fill(const CTable& rTable, bool bSort, int nSelect)
{
    Fill(rTable.Select(), bSort, nSelect);
}

void CTableGrid::Fill(const CResultSet& rRows, bool bSort, int nSelect)
{
    DeleteAll();
    AddRows(rRows);
    // One sort after all the rows are in spares a sort for each row. nSelect is applied
    // afterwards, so with bSort it counts in the sorted order: 0 is the first item shown, not the
    // first row of rRows.
    if (bSort)
        Sort();
    if ((nSelect >= 0) && (nSelect < RowCount()))
        Select(nSelect);
}

void CTableGrid::AddRows(const CResultSet& rRows)
{
    Redraw(false);
    for (int n = 0; n < rRows.Count(); ++n)
        AddRow(rRows[n], false, false);
    Redraw(true);
}

int CTableGrid::AddRow(CRow& rRow, bool bSort, bool bSelect)
{
    CString strText;
    GetCellText(strText, 0, rRow);
    const int nItem = InsertItem(ItemCount(), strText);
    // UpdateRow reaches the row through the item's data, so the address must be in place before
    // that call.
    ItemData(nItem, reinterpret_cast<LPARAM>(&rRow));
    return UpdateRow(nItem, bSort, bSelect);
}

int CTableGrid::UpdateRow(int nItem, bool bSort, bool bSelect)
{
    CRow& rRow = Row(nItem);
    for (int i = 0; i < m_nColumns; ++i)
    {
        CString strText;
        GetCellText(strText, i, rRow);
        ItemText(nItem, i, strText);
    }
    if (bSort)
    {
        Sort();
        // The sort may have moved the item, so nItem is out of date; the row's address leads to
        // its new index.
        nItem = FindItem(reinterpret_cast<LPARAM>(&rRow));
    }
    if (bSelect)
        Select(nItem);
    return nItem;
}

void CTableGrid::DeleteItem(int nItem)
{
    GUARD((nItem >= 0) && (nItem < RowCount()));
    const bool bSelected = Selection() == nItem;
    Delete(nItem);
    // Select clamps, so the last item deleted gives the one before it.
    if (bSelected)
        Select(nItem);
}

void CTableGrid::Sort()
{
    CListView::Sort(&CTableGrid::CompareItems, reinterpret_cast<LPARAM>(this));
}

int CTableGrid::CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return reinterpret_cast<CTableGrid*>(lParamSort)
        ->CompareRows(*reinterpret_cast<const CRow*>(lParam1), *reinterpret_cast<const CRow*>(lParam2));
}

int CTableGrid::CompareRows(const CRow& rRow1, const CRow& rRow2)
{
    if (m_pCallbacks != nullptr)
    {
        // Pinned rows are settled before the direction is applied, so a Total row stays last in a
        // descending sort too.
        const bool bPinned1 = m_pCallbacks->IsPinned(rRow1);
        const bool bPinned2 = m_pCallbacks->IsPinned(rRow2);
        if (bPinned1 != bPinned2)
            return bPinned1 ? 1 : -1;
    }
    if (m_nSortColumn != NO_COLUMN)
    {
        const int nOrder = CompareColumn(m_nSortColumn, rRow1, rRow2);
        // Just the column's own result is reversed. Rows equal in that column fall through to
        // Compare and keep the same order both ways.
        if (nOrder != 0)
            return m_bDescending ? -nOrder : nOrder;
    }
    return Compare(rRow1, rRow2);
}

int CTableGrid::CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2) const
{
    GUARD((nColumn >= 0) && (nColumn < m_nColumns), 0);
    return CompareField(rRow1, rRow2, m_pColumns[nColumn].nField);
}

void CTableGrid::SortBy(int nColumn)
{
    GUARD((nColumn >= NO_COLUMN) && (nColumn < m_nColumns));
    // Worked out before m_nSortColumn changes, since it compares the new column with the old one.
    // Starting from NO_COLUMN, clicks on columns 2, 2, 2 and 3 give false, true, false and false.
    m_bDescending = (nColumn == m_nSortColumn) && (nColumn != NO_COLUMN) && !m_bDescending;
    m_nSortColumn = nColumn;
    SortIndicator(m_nSortColumn, m_bDescending);
    Sort();
    const int nSelected = Selection();
    if (nSelected >= 0)
        Select(nSelected);
}

void CTableGrid::OnReflectedMsg(NMHDR& rNMHdr)
{
    if (rNMHdr.code == LVN_COLUMNCLICK)
        SortBy(reinterpret_cast<const NMLISTVIEW&>(rNMHdr).iSubItem);
}

CRow& CTableGrid::Row(int nRow) const
{
    ASSERT((nRow >= 0) && (nRow < RowCount()));
    return *reinterpret_cast<CRow*>(ItemData(nRow));
}

int CTableGrid::Compare(const CRow& rRow1, const CRow& rRow2)
{
    if (m_pCallbacks != nullptr)
        return m_pCallbacks->Compare(rRow1, rRow2);
    return CompareField(rRow1, rRow2, m_pColumns[0].nField);
}

void CTableGrid::GetCellText(CString& rText, int nColumn, const CRow& rRow)
{
    ASSERT((nColumn >= 0) && (nColumn < m_nColumns));
    // The callbacks are given the field number, not the column index: for column 0 with nField 4
    // they see 4.
    const int nField = m_pColumns[nColumn].nField;
    if (m_pCallbacks != nullptr)
        m_pCallbacks->GetCellText(rText, rRow, nField);
    else
        rText = rRow[nField].Format(m_pColumns[nColumn].pszFormat);
}
