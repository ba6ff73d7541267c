/*
 * Counts every fault by kind but formats only the first LISTED of each; Lines works out the number
 * left over when it is called.
 */
#include "app/club/FaultList.h"

#include <cstdarg>

void CFaultList::Add(const CTable& rTable, const char* pszFormat, ...)
{
    ++m_nCount;
    int& rnFound = m_mapFound[Kind(&rTable, pszFormat)];
    if (++rnFound > LISTED)
        return;
    va_list args;
    va_start(args, pszFormat);
    CString strText;
    strText.FormatV(pszFormat, args);
    va_end(args);
    // Pointers to a map's values stay valid as entries are added, so the last listed line can
    // follow a count that still grows.
    m_vLines.push_back({strText, rnFound == LISTED ? &rnFound : nullptr});
}

CStrArray CFaultList::Lines() const
{
    CStrArray vLines;
    for (const Line& rLine : m_vLines)
    {
        vLines.Add(rLine.strText);
        // With 25 faults of a kind, 20 are listed and 5 more reported.
        if (rLine.pnFound != nullptr && *rLine.pnFound > LISTED)
        {
            CString strMore;
            strMore.Format("… and %d more like this", *rLine.pnFound - LISTED);
            vLines.Add(strMore);
        }
    }
    return vLines;
}
