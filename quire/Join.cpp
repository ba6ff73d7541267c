#include "quire/Join.h"

#include "sash/core/Debug.h"

const CJoin::Entry& CJoin::operator[](int n) const
{
    // An entry naming no table, for the caller that broke the bounds.
    static const Entry s_oNoEntry = {-1, -1, 0, -1};
    GUARD((n >= 0) && (n < Count()), s_oNoEntry);
    return m_vEntries[n];
}

void CJoin::Add(int iTable, int nParentColumn, int eType, int nColumn)
{
    m_vEntries.Add(Entry{iTable, nParentColumn, eType, nColumn});
}
