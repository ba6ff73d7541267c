/*
 * Keeps columns in the order they were added and finds them by position or name; a deletion moves
 * later columns down, so positions held elsewhere go stale.
 */
#include "quire/ColumnSet.h"

#include "sash/core/Debug.h"

#include <cstddef>
#include <cstring>

CColumn& CColumnSet::operator[](int n) const
{
    ASSERT((n >= 0) && (n < Count()));
    return *m_vColumns[n];
}

int CColumnSet::Add(std::unique_ptr<CColumn> pColumn)
{
    return m_vColumns.Add(pColumn.release());
}

void CColumnSet::Delete(int n)
{
    GUARD((n >= 0) && (n < Count()));
    m_vColumns.DeleteAt(n);
}

int CColumnSet::FindColumn(const char* pszName) const
{
    GUARD(pszName != NULL, -1);
    for (int n = 0; n < Count(); ++n)
        if (std::strcmp(m_vColumns[n]->Name(), pszName) == 0)
            return n;
    return -1;
}

// Summed afresh on each call, so it follows additions and deletions: sizes 4, 8 and 4 give 16.
int CColumnSet::AllocSize() const
{
    int nSize = 0;
    for (const CColumn* pColumn : m_vColumns)
        nSize += pColumn->AllocSize();
    return nSize;
}
