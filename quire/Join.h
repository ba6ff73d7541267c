// CJoin: the definition of a join, one entry per joined table in order: the
// table's position in the database, the column of the previous entry's table
// that its rows must match, the kind of join, and its own matching column.
// A plain value; it owns its entries.
#pragma once

#include "sash/core/TArray.h"

class CJoin
{
public:
    enum
    {
        OUTER = 1   // keep a previous row that has no match here, padded with null rows
    };

    struct Entry
    {
        int iTable;          // position of the table in the database
        int nParentColumn;   // column of the previous entry's table; ignored for the first
        int eType;           // OUTER, or any other value for an inner join
        int nColumn;         // column of this table equal to the parent column
    };

    int Count() const { return m_vEntries.Size(); }
    // REQUIRES: (n >= 0) && (n < Count())
    const Entry& operator[](int n) const;

    // Appends the entry of the next joined table.
    void Add(int iTable, int nParentColumn, int eType, int nColumn);

private:
    TArray<Entry> m_vEntries;   // in join order
};
