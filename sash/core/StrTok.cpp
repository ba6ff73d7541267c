/*
 * Moves a cursor through the caller's text, cutting one token per NextToken call; Split repeats
 * this until the text is used up, adding to whatever vTokens already holds.
 */
#include "sash/core/StrTok.h"

#include "sash/core/Debug.h"
#include "sash/core/StrArray.h"

#include <string>

CStrTok::CStrTok(const char* pszText, const char* pszSeps, uint32_t nFlags)
    : m_pszPos(pszText != nullptr ? pszText : ""), m_strSeps(pszSeps != nullptr ? pszSeps : ""), m_nFlags(nFlags)
{
    ASSERT(pszText != nullptr);
    ASSERT(pszSeps != nullptr);
}

CString CStrTok::NextToken()
{
    ASSERT(MoreTokens());
    const char* pszEnd = m_pszPos;
    while (*pszEnd != '\0' && !IsSeparator(*pszEnd))
        ++pszEnd;
    const std::string strToken(m_pszPos, pszEnd);
    m_pszPos = pszEnd;
    if (IsSeparator(*m_pszPos))
    {
        ++m_pszPos;
        // With separator ",", "a,,b" gives "a", "", "b", or "a", "b" when merging. Runs are
        // skipped only after a token, so a leading separator still gives one empty token.
        if (m_nFlags & MERGE_SEPARATORS)
            while (IsSeparator(*m_pszPos))
                ++m_pszPos;
    }
    return CString(strToken.c_str());
}

int CStrTok::Split(const char* pszText, const char* pszSeps, CStrArray& vTokens, uint32_t nFlags)
{
    CStrTok oTok(pszText, pszSeps, nFlags);
    while (oTok.MoreTokens())
        vTokens.Add(oTok.NextToken());
    return vTokens.Size();
}

int CStrTok::Split(const char* pszText, char cSep, CStrArray& vTokens, uint32_t nFlags)
{
    const char szSeps[2] = {cSep, '\0'};
    return Split(pszText, szSeps, vTokens, nFlags);
}
