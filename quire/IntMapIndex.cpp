/*
 * Maps the integer in a row's indexed field to the row, reading the key from the field on each
 * call, so RemoveRow must run before that field changes.
 */
#include "quire/IntMapIndex.h"

#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

void CIntMapIndex::AddRow(CRow& oRow)
{
    // A duplicate is refused: the index keeps the row that holds the key.
    if (CHECKED(FindRow(oRow[m_nColumn].GetValue()) == NULL))
        m_oMap.Add(oRow[m_nColumn].GetInt(), &oRow);
}

void CIntMapIndex::RemoveRow(CRow& oRow)
{
    const int iKey = oRow[m_nColumn].GetInt();
    // If row A holds key 7, removing a refused row B with key 7 keeps A's entry.
    if (m_oMap.Find(iKey) == &oRow)
        m_oMap.Remove(iKey);
}

void CIntMapIndex::Reserve(int nRows)
{
    ReserveMap(m_oMap, nRows);
}

CRow* CIntMapIndex::FindRow(const CValue& oValue) const
{
    if (!CHECKED(oValue.m_eType == QRST_INT))
        return nullptr;
    return m_oMap.Find(oValue.m_iValue);
}
