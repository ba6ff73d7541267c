#include "app/views/common/ClubFileNames.h"

#include "app/views/ViewHost.h"
#include "sash/core/Debug.h"

#include <cstring>
#include <string>

CPath CClubFileNames::Folder(const CViewHost& rHost)
{
    const CPath strClub = rHost.ClubPath();
    return strClub.Empty() ? CPath() : CPath(strClub.Directory());
}

CString CClubFileNames::SafeName(const char* pszText)
{
    std::string strName;
    for (const char* p = pszText; p != nullptr && *p != '\0'; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        const bool bRefused = c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
        strName += bRefused ? '-' : static_cast<char>(c);
    }
    // A leading dot would hide the file, and ".." is a folder.
    const size_t nStart = strName.find_first_not_of('.');
    return nStart == std::string::npos ? CString() : CString(strName.substr(nStart).c_str());
}

CPath CClubFileNames::Proposed(const CViewHost& rHost, const char* pszWhat, const char* pszExt)
{
    GUARD(pszWhat != nullptr && pszExt != nullptr, CPath());
    CString strClub = rHost.ClubName();
    strClub.Trim();
    // A club without a name of its own is named by its file, whose bytes the
    // program's text may not hold whole: the file's own name is proposed.
    const CPath strClubPath = rHost.ClubPath();
    const CString strFileTitle = strClubPath.Empty() ? CString() : strClubPath.FileTitle();
    const bool bNamedByFile = !strFileTitle.Empty() && CPath::DisplayText(strFileTitle) == strClub;
    // What is saved reads as a word after the club's name: "Who Owes" is "who owes".
    std::string strWhat(pszWhat);
    for (char& c : strWhat)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const CString strRest = CString(strWhat.c_str()) + "." + pszExt;
    CPath strClubPart = bNamedByFile ? CPath(strFileTitle) : CPath::FromText(SafeName(strClub));
    strClubPart.Trim();
    const CPath strFile = strClubPart.Empty() ? CPath(strRest) : CPath(strClubPart + " " + strRest);
    CPath strPath = Folder(rHost);
    return strPath.Join(SafeName(strFile));
}
