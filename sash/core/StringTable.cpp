/*
 * Looks a text up by number and copies as much as fits into the caller's buffer, and holds the
 * process-wide pointer to the table in use, which is null until Install sets it.
 */
#include "sash/core/StringTable.h"

#include <algorithm>
#include <cstring>

namespace
{
const CStringTable* s_pInstalled = nullptr;   // not owned
}

int CStringTable::Load(unsigned nID, char* pBuffer, int nBufferSize) const
{
    if (pBuffer == nullptr || nBufferSize <= 0)
        return 0;
    auto it = m_mapTexts.find(nID);
    if (it == m_mapTexts.end())
    {
        pBuffer[0] = '\0';
        return 0;
    }
    // One byte stays back for the NUL: with a buffer of 8, a 10-byte text gives 7 bytes.
    const int nCopy = std::min<int>(static_cast<int>(it->second.size()), nBufferSize - 1);
    std::memcpy(pBuffer, it->second.data(), nCopy);
    pBuffer[nCopy] = '\0';
    return nCopy;
}

void CStringTable::Install(const CStringTable* pTable)
{
    s_pInstalled = pTable;
}

const CStringTable* CStringTable::Installed()
{
    return s_pInstalled;
}
