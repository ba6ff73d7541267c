/*
 * Wraps the one row a derived index finds in a result set, and sizes the maps of such indexes
 * before they hold rows.
 */
#include "quire/UniqueIndex.h"

#include "quire/Column.h"
#include "quire/ResultSet.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"
#include "sash/core/Map.h"

#include <algorithm>

CUniqueIndex::CUniqueIndex(CTable& rTable, int nColumn) : CIndex(rTable, nColumn)
{
    ASSERT(m_oTable.Column(m_nColumn).Unique());
}

CResultSet CUniqueIndex::FindRows(const CValue& rValue) const
{
    return CResultSet(m_oTable, FindRow(rValue));
}

void CUniqueIndex::ReserveMap(CMap& rMap, int nRows) const
{
    if (!CHECKED(RowCount() == 0))
        return;
    const int nLargest = CMap::s_aPrimes[CMap::s_nPrimes - 1] * 4;
    // A negative count reserves 0, so a damaged one is bounded at both ends.
    rMap.Reserve(std::clamp(nRows, 0, nLargest));
}
