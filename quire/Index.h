// CIndex: the abstract index of one column of one table, mapping the value of
// the column to the row holding it. The index belongs to its column; it owns
// its map entries but never the rows it refers to.
#pragma once

#include "quire/Value.h"

class CTable;
class CRow;
class CResultSet;

class CIndex
{
public:
    CIndex(CTable& rTable, int nColumn) : m_oTable(rTable), m_nColumn(nColumn) {}
    CIndex(const CIndex&) = delete;
    CIndex& operator=(const CIndex&) = delete;

    virtual int RowCount() const = 0;
    // Enters the row under the value of its indexed field. A key already held
    // is reported and not entered again: the index keeps its first row.
    virtual void AddRow(CRow& rRow) = 0;
    // Removes the entry of the row under the key its indexed field holds; an
    // entry that belongs to another row is left alone.
    virtual void RemoveRow(CRow& rRow) = 0;
    virtual void Truncate() = 0;
    // A result set of the table holding the row with that value, or no row.
    virtual CResultSet FindRows(const CValue& rValue) const = 0;
    // Sizes the index for nRows rows. REQUIRES: RowCount() == 0
    virtual void Reserve(int nRows) = 0;
    virtual ~CIndex() = default;

    CTable& Table() const { return m_oTable; }
    int ColumnIndex() const { return m_nColumn; }

protected:
    CTable& m_oTable;   // the table owning the index through its column
    int m_nColumn;      // the position of the indexed column
};
