// The club files of version 1 that the tests hold (tests/data/v1), each
// written by the program of version 1 with the dump that program made of it,
// and the helpers to compare a dump of today's program with it.
#pragma once

#include "sash/core/CodePage.h"
#include "sash/core/FileBytes.h"

#include <string>
#include <vector>

// A new club, the demo season and a club with Windows-1252 letters and signs
// in every kind of text (some filling their column).
inline const char* const s_apszVersion1Clubs[] = {"new", "demo", "accents"};

// The lists of the club of accents as version-1 list files, with their
// magic and their table.
struct Version1List
{
    const char* pszFile;
    const char* pszMagic;
    const char* pszTable;
};
inline const Version1List s_aVersion1Lists[] = {{"accents-members.dat", "TBKM", "Members"},
                                                {"accents-fixtures.dat", "TBKX", "Fixtures"},
                                                {"accents-opponents.dat", "TBKO", "Opponents"},
                                                {"accents-referees.dat", "TBKR", "Referees"}};

// The path of a club's file (".tbk") or of its dump (".dump"), or of a list
// file (its whole name and no extension).
inline std::string Version1Path(const char* pszClub, const char* pszExtension)
{
    return std::string(PITCHLORE_TEST_DATA) + "/v1/" + pszClub + pszExtension;
}

// The version-1 program's dump of the club, as UTF-8. The five bytes
// Windows-1252 leaves undefined become the C1 controls of their value, which
// a dump shows as '.' like every control character (the version-1 program
// showed the bytes themselves).
inline std::string Version1Dump(const char* pszClub)
{
    std::string strDump = CFileBytes::Read(Version1Path(pszClub, ".dump").c_str());
    for (char& c : strDump)
        if (c == '\x81' || c == '\x8D' || c == '\x8F' || c == '\x90' || c == '\x9D')
            c = '.';
    return CCodePage::ToUtf8(strDump);
}

// A database dump cut into its tables' listings, each without the empty line
// that ends it: the lines of one listing, CR LF taken off.
inline std::vector<std::vector<std::string>> Listings(const std::string& strDump)
{
    std::vector<std::vector<std::string>> vListings(1);
    for (size_t nStart = 0; nStart < strDump.size();)
    {
        size_t nEnd = strDump.find("\r\n", nStart);
        if (nEnd == std::string::npos)
            nEnd = strDump.size();
        const std::string strLine = strDump.substr(nStart, nEnd - nStart);
        nStart = nEnd + 2;
        if (strLine.empty())
            vListings.emplace_back();
        else
            vListings.back().push_back(strLine);
    }
    vListings.pop_back();   // after the last listing's empty line
    return vListings;
}
