// CResultSet: an ordered list of references to rows of one table, the
// answer of a selection. It does not own its rows; they belong to their
// table. It is a snapshot: a change of the table does not reach it, and it
// must not be used once one of its rows has been deleted.
#pragma once

#include "quire/Value.h"
#include "sash/core/TPtrArray.h"

#include <vector>

class CTable;
class CRow;
class CColumn;
class CSortOrder;
class CWhere;
class CStream;
class CResultSet;

using CValueArray = std::vector<CValue>;           // owns its values
using CResultSetArray = std::vector<CResultSet>;   // owns its result sets

class CResultSet
{
public:
    // Empty, of no table.
    CResultSet();
    // Empty, of the table.
    explicit CResultSet(const CTable& rTable);
    // Of the table, holding the row (no row when pRow is NULL).
    CResultSet(const CTable& rTable, CRow* pRow);
    // Of the table, holding the rows of the array in its order.
    CResultSet(const CTable& rTable, const TPtrArray<CRow>& vRows);
    CResultSet(const CResultSet& rOther) = default;
    // REQUIRES: this != &oRHS
    CResultSet& operator=(const CResultSet& rRHS);

    int Count() const { return m_vRows.Size(); }
    // REQUIRES: (n >= 0) && (n < Count())
    CRow& Row(int n) const;
    CRow& operator[](int n) const { return Row(n); }
    // REQUIRES: pRow != nullptr
    void Add(CRow* pRow);
    void RemoveAll() { m_vRows.RemoveAll(); }
    // The table of the rows, or NULL for a set constructed without one.
    const CTable* Table() const { return m_pTable; }

    // Sorts the rows by the keys of the order (not stable).
    // REQUIRES: g_pSortOrder == NULL (sorts do not nest); every key's column
    // is a column of the rows' table
    void OrderBy(const CSortOrder& rOrder);
    void OrderBy(int nColumn, int nDirection);

    // The sum of a number column, null fields left out; never null.
    // REQUIRES: (eType == QRST_INT) || (eType == QRST_DOUBLE)
    CValue Sum(int nColumn) const;
    // The least and greatest values, null fields left out; the null value
    // when there is none. Ties keep the first value found.
    CValue Min(int nColumn) const;
    CValue Max(int nColumn) const;
    // The distinct values in ascending order, by field equality (so texts
    // differing only in case count once).
    CValueArray Distinct(int nColumn) const;
    // The rows cut into runs of equal values of the column, in ascending order.
    CResultSetArray GroupBy(int nColumn) const;

    // The rows that match, in order, as a set of the same table.
    CResultSet Select(const CWhere& rWhere) const;
    bool Exists(const CWhere& rWhere) const;

    // The fixed-width listing of the rows. REQUIRES: m_pTable != NULL
    void Dump(CStream& rStream) const;

private:
    // The column of the rows' table at nColumn, or NULL (reported) when
    // there is none.
    const CColumn* ColumnOf(int nColumn) const;
    const CTable* RowsTable() const;
    CValue Extreme(int nColumn, int nSign) const;
    CResultSet SortedBy(int nColumn) const;

    TPtrArray<CRow> m_vRows;   // the rows in order; not owned
    const CTable* m_pTable;    // the table of the rows; not owned; NULL if none given
};
