// CColumnSet: the ordered set of a table's columns. It owns the columns:
// deleting one, emptying the set or destroying it destroys them.
#pragma once

#include "quire/Column.h"
#include "sash/core/TPtrArray.h"

#include <memory>

class CColumnSet
{
public:
    CColumnSet() = default;
    CColumnSet(const CColumnSet&) = delete;
    CColumnSet& operator=(const CColumnSet&) = delete;
    ~CColumnSet() { DeleteAll(); }

    int Count() const { return m_vColumns.Size(); }
    // REQUIRES: (n >= 0) && (n < Count())
    CColumn& operator[](int n) const;

    // Takes the column and appends it; returns its position.
    int Add(std::unique_ptr<CColumn> pColumn);
    // Destroys the column at n and closes the gap. REQUIRES: (n >= 0) && (n < Count())
    void Delete(int n);
    void DeleteAll() { m_vColumns.DeleteAll(); }

    // The position of the first column named exactly pszName, or -1.
    // REQUIRES: pszName != NULL
    int FindColumn(const char* pszName) const;

    // The size of every row's data block: the sum of the allocation sizes.
    int AllocSize() const;

private:
    TPtrArray<CColumn> m_vColumns;   // the columns in order; owned
};
