// The program's string table: texts keyed by number, filled by the program at
// start-up (menu hints, tool tips) and read with CString::LoadRsc. The table
// installed with Install is used by every load; the caller keeps it alive.
#pragma once

#include <map>
#include <string>

class CStringTable
{
public:
    void Add(unsigned nID, const char* pszText) { m_mapTexts[nID] = pszText; }

    // Copies at most nBufferSize - 1 characters of text nID and a NUL into
    // pBuffer and returns how many characters it copied (0 when there is no
    // such text), as a resource loader does.
    int Load(unsigned nID, char* pBuffer, int nBufferSize) const;

    static void Install(const CStringTable* pTable);
    static const CStringTable* Installed();

private:
    std::map<unsigned, std::string> m_mapTexts;   // id -> text
};
