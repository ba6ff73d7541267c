/*
 * Collects sort keys in parallel arrays and defines the running sort's shared pointer.
 */
#include "quire/SortOrder.h"

const CSortOrder* g_pSortOrder = nullptr;

CSortOrder::CSortOrder(int nColumn, int nDirection)
{
    Add(nColumn, nDirection);
}

void CSortOrder::Add(int nColumn, int nDirection)
{
    m_vColumns.Add(nColumn);
    m_vDirections.Add(nDirection);
}
