// CStrTok: splits a text into tokens at any of a set of separator characters.
// It reads the caller's text in place (the text must outlive the tokenizer)
// and keeps its own copy of the separators. Each separator ends one token, so
// two in a row give an empty token, unless MERGE_SEPARATORS makes a run of
// them count as one; a text that ends in a separator gives no empty last token.
#pragma once

#include "sash/core/String.h"

#include <cstdint>

class CStrArray;

class CStrTok
{
public:
    static constexpr uint32_t MERGE_SEPARATORS = 0x0001;   // flag bit 0

    // REQUIRES: pszText != nullptr and pszSeps != nullptr
    CStrTok(const char* pszText, const char* pszSeps, uint32_t nFlags = 0);

    bool MoreTokens() const { return *m_pszPos != '\0'; }
    // The characters up to the next separator or the end; steps over that
    // separator (and with MERGE_SEPARATORS over the run that follows it).
    // REQUIRES: MoreTokens()
    CString NextToken();

    // Append every token of the text to vTokens; return vTokens.Size().
    // REQUIRES: pszText != nullptr (and pszSeps != nullptr)
    static int Split(const char* pszText, const char* pszSeps, CStrArray& vTokens, uint32_t nFlags = 0);
    static int Split(const char* pszText, char cSep, CStrArray& vTokens, uint32_t nFlags = 0);

private:
    bool IsSeparator(char cChar) const { return cChar != '\0' && m_strSeps.Find(cChar) >= 0; }

    const char* m_pszPos;   // the next character to read, in the caller's text
    CString m_strSeps;      // the separator characters
    uint32_t m_nFlags;      // MERGE_SEPARATORS or 0
};
