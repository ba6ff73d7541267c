/*
 * Maps each text key to the one row that holds it, for adding, finding and removing rows.
 */
#include "quire/StrMapIndex.h"

#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

void CStrMapIndex::AddRow(CRow& oRow)
{
    // A duplicate is refused: the index keeps the row that holds the key.
    if (CHECKED(FindRow(oRow[m_nColumn].GetValue()) == NULL))
        m_oMap.Add(oRow[m_nColumn].GetString(), &oRow);
}

void CStrMapIndex::RemoveRow(CRow& oRow)
{
    const char* pszKey = oRow[m_nColumn].GetString();
    // A row refused as a duplicate has the same text as the indexed row, whose entry must survive.
    if (m_oMap.Find(pszKey) == &oRow)
        m_oMap.Remove(pszKey);
}

void CStrMapIndex::Reserve(int nRows)
{
    ReserveMap(m_oMap, nRows);
}

CRow* CStrMapIndex::FindRow(const CValue& oValue) const
{
    if (!CHECKED(oValue.m_eType == QRST_STRING))
        return nullptr;
    return m_oMap.Find(oValue.m_pszValue);
}
