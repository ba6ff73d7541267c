// CTableGrid: a report list that shows rows of a table or of a result set,
// one item per row (the item's data word is the row), with columns taken
// from a constant column table. A page that needs its own texts or order
// hands the grid a callback object; otherwise the grid shows each field in
// its column's format and orders the rows by the first column's field. A
// click on a column header (where the template lets the header be clicked)
// sorts by that column's field, a second click the other way. The
// grid never owns the rows, the column table or the callbacks; all must
// outlive it (the rows at least as long as their items).
#pragma once

#include "app/views/common/TableGridColumn.h"
#include "sash/gui/ListView.h"

class CGridCallbacks;
class CResultSet;
class CRow;
class CTable;

class CTableGrid : public CListView
{
public:
    explicit CTableGrid(CGridCallbacks* pCallbacks = nullptr);

    // Takes the column table; a grid that exists shows the new columns at
    // once, in place of all the old ones.
    // REQUIRES: nColumns > 0; pColumns != NULL
    void SetColumns(int nColumns, const TableGridColumn* pColumns);

    // Lists every row in order (after emptying the list), sorts when asked
    // and selects item nSelect (nothing for -1 or an empty list).
    void Fill(const CTable& rTable, bool bSort, int nSelect);
    void Fill(const CResultSet& rRows, bool bSort, int nSelect);

    // Appends an item for the row, then sets its texts as UpdateRow does.
    // Returns the item's index.
    int AddRow(CRow& rRow, bool bSort, bool bSelect);
    // Sets every column's text of the item from its row; with bSort re-sorts
    // the list and finds the item again; with bSelect selects and focuses it.
    // Returns the item's index.
    // REQUIRES: (nRow >= 0) && (nRow < RowCount())
    int UpdateRow(int nItem, bool bSort, bool bSelect);
    // Removes the item; when it was the selected one, the item now at its
    // place is selected, or the one before when it was the last.
    // REQUIRES: (nRow >= 0) && (nRow < RowCount())
    void DeleteItem(int nItem);
    void Sort();

    // REQUIRES: (nRow >= 0) && (nRow < RowCount())
    CRow& Row(int nRow) const;
    int RowCount() const { return ItemCount(); }

    // The order of two rows: the callbacks' when there are some, else the
    // engine's order of the first column's field.
    virtual int Compare(const CRow& rRow1, const CRow& rRow2);
    // The order of two rows by a column's field: numbers and dates by
    // value, texts without regard to case.
    // REQUIRES: (nColumn >= 0) && (nColumn < m_nColumns)
    int CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2) const;
    // Sorts by the column, the other way when it already is; NO_COLUMN
    // goes back to the grid's own order.
    void SortBy(int nColumn);
    int SortColumn() const { return m_nSortColumn; }
    bool SortDescending() const { return m_bDescending; }
    static constexpr int NO_COLUMN = -1;
    // The text of a column of a row: the callbacks' when there are some,
    // else the field in the column's format.
    // REQUIRES: (nColumn >= 0) && (nColumn < m_nColumns)
    virtual void GetCellText(CString& rText, int nColumn, const CRow& rRow);

    // Grid lines, full-row selection and the columns.
    // REQUIRES: m_nColumns > 0; m_pColumns != NULL
    void OnCreate(const CRect& rcClient) override;
    // A header click sorts by its column.
    void OnReflectedMsg(NMHDR& rNMHdr) override;

private:
    static int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // The chosen column's order, then the grid's own.
    int CompareRows(const CRow& rRow1, const CRow& rRow2);
    void InsertGridColumns();
    void AddRows(const CResultSet& rRows);

    int m_nColumns;                      // columns in the table; 0 until set
    const TableGridColumn* m_pColumns;   // the column table; not owned
    CGridCallbacks* m_pCallbacks;        // the page's texts and order, or null; not owned
    int m_nSortColumn;                   // the column sorted by, or NO_COLUMN
    bool m_bDescending;                  // sorted the other way
};
