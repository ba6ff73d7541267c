// CSortOrder: the keys of a sort, each a column position and a direction,
// in order of precedence. A plain value; it owns its two key arrays.
#pragma once

#include "sash/core/TArray.h"

class CSortOrder
{
public:
    enum
    {
        ASCENDING = 1,   // any other direction sorts descending
        DESCENDING = -1
    };

    CSortOrder() = default;
    // An order of one key.
    CSortOrder(int nColumn, int nDirection);

    // Appends a key of lower precedence than those already held.
    void Add(int nColumn, int nDirection = ASCENDING);

    int Count() const { return m_vColumns.Size(); }
    // REQUIRES: (i >= 0) && (i < Count())
    int Column(int i) const { return m_vColumns[i]; }
    int Direction(int i) const { return m_vDirections[i]; }
    bool Ascending(int i) const { return Direction(i) == ASCENDING; }

private:
    TArray<int> m_vColumns;      // column position of each key
    TArray<int> m_vDirections;   // direction of each key, parallel to m_vColumns
};

// The order of the sort in progress, or NULL when no sort runs. The row
// comparison of the sort reads it; sorts therefore never nest.
extern const CSortOrder* g_pSortOrder;
