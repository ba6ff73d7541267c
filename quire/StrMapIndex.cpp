/*
 * Maps each text key of one column to a single row, passing the field's string to the map.
 */
#include "quire/StrMapIndex.h"

#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

void CStrMapIndex::AddRow(CRow& rRow)
{
    // A duplicate is refused: the index keeps the row that holds the key.
    if (CHECKED(FindRow(rRow[m_nColumn].GetValue()) == NULL))
        m_oMap.Add(rRow[m_nColumn].GetString(), &rRow);
}

void CStrMapIndex::RemoveRow(CRow& rRow)
{
    const char* pszKey = rRow[m_nColumn].GetString();
    // A row refused as a duplicate shares its key with the indexed row, whose entry must survive
    // the other's removal.
    if (m_oMap.Find(pszKey) == &rRow)
        m_oMap.Remove(pszKey);
}

void CStrMapIndex::Reserve(int nRows)
{
    ReserveMap(m_oMap, nRows);
}

CRow* CStrMapIndex::FindRow(const CValue& rValue) const
{
    if (!CHECKED(rValue.m_eType == QRST_STRING))
        return nullptr;
    return m_oMap.Find(rValue.m_pszValue);
}
