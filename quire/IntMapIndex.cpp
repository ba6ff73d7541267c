/*
 * Keys each row by the integer its indexed field holds at the time of the call, both on entry and
 * on removal.
 */
#include "quire/IntMapIndex.h"

#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

void CIntMapIndex::AddRow(CRow& rRow)
{
    // A duplicate is refused: the index keeps the row that holds the key.
    if (CHECKED(FindRow(rRow[m_nColumn].GetValue()) == NULL))
        m_oMap.Add(rRow[m_nColumn].GetInt(), &rRow);
}

void CIntMapIndex::RemoveRow(CRow& rRow)
{
    // Must run before the field changes, or the old entry stays. A row refused as duplicate leaves
    // the holder's entry alone.
    const int iKey = rRow[m_nColumn].GetInt();
    if (m_oMap.Find(iKey) == &rRow)
        m_oMap.Remove(iKey);
}

void CIntMapIndex::Reserve(int nRows)
{
    ReserveMap(m_oMap, nRows);
}

CRow* CIntMapIndex::FindRow(const CValue& rValue) const
{
    if (!CHECKED(rValue.m_eType == QRST_INT))
        return nullptr;
    return m_oMap.Find(rValue.m_iValue);
}
