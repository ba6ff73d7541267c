// CSafeSave: writing a file whole without ever losing the one it replaces.
// The new contents go to a new file beside the old one, which takes the old
// one's place (with its permissions, through a link to it) only once it is
// complete and on disk. The new file has no name until then where the system
// allows it, so a save that dies leaves nothing behind; elsewhere it is named
// "<file>.save<process>-<n>" from the start, and the next save of the file
// removes those that saves by processes since gone left. Holds nothing.
#pragma once

#include <functional>

class CStream;

class CSafeSave
{
public:
    CSafeSave() = delete;

    // Writes pszPath's new contents through fnWrite and puts them in its
    // place. Every file failure is raised as a CFileException naming pszPath
    // (as the caller gave it): a file that is there and may not be written is
    // refused as opening it to write is (10), a new file that cannot be made
    // is a file that cannot be created (1), and a failure to put it in place
    // is a write error (3). Other exceptions of fnWrite pass through. On any
    // failure pszPath is as it was and nothing is left beside it.
    static void Write(const char* pszPath, const std::function<void(CStream&)>& fnWrite);
};
