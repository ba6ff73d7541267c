// CClubFileNames: where the file dialogs of the open club start and which
// name they propose for what is saved from it: the club file's folder, and
// "<club> <what>.<ext>" in it ("/clubs/Kirkby Rovers members.csv"). The
// club's name is outside input: every character a path would read as a
// folder, or that a file system refuses, becomes "-", so that no name can
// put the file anywhere but in that folder. Holds nothing.
#pragma once

#include "sash/core/Path.h"

class CViewHost;

class CClubFileNames
{
public:
    CClubFileNames() = delete;

    // The club file's folder; empty when the club has no file yet.
    static CPath Folder(const CViewHost& rHost);
    // pszWhat: what is saved ("members", "Who Owes", which is lower-cased);
    // pszExt without its dot. Without a club name, just "<what>.<ext>". The
    // name is the program's text; the path holds the file system's bytes for
    // it ("Zo\xEB FC" proposes "Zo\xC3\xAB FC members.csv").
    // REQUIRES: pszWhat != nullptr; pszExt != nullptr
    static CPath Proposed(const CViewHost& rHost, const char* pszWhat, const char* pszExt);

    // The text as one component of a path: "/", "\", ":", "*", "?", '"',
    // "<", ">", "|" and control characters made "-", leading dots dropped.
    static CString SafeName(const char* pszText);
};
