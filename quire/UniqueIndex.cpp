/*
 * Answers lookups on a unique column by wrapping the single result of FindRow in a result set.
 */
#include "quire/UniqueIndex.h"

#include "quire/Column.h"
#include "quire/ResultSet.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"
#include "sash/core/Map.h"

#include <algorithm>

CUniqueIndex::CUniqueIndex(CTable& oTable, int nColumn) : CIndex(oTable, nColumn)
{
    ASSERT(m_oTable.Column(m_nColumn).Unique());
}

CResultSet CUniqueIndex::FindRows(const CValue& oValue) const
{
    return CResultSet(m_oTable, FindRow(oValue));
}

void CUniqueIndex::ReserveMap(CMap& oMap, int nRows) const
{
    if (!CHECKED(RowCount() == 0))
        return;
    const int nLargest = CMap::s_aPrimes[CMap::s_nPrimes - 1] * 4;
    // The lower bound turns a negative count into 0 before it reaches the map.
    oMap.Reserve(std::clamp(nRows, 0, nLargest));
}
