// CPath: a CString that holds a file-system path and knows how to build and
// split paths, test what is at them, and where the running program lives. It
// adds no members to CString: the text is the path, owned like any string.
//
// A path's bytes are the file system's own (UTF-8 on Linux), which need not
// be the program's UTF-8 text: they come from the command line, the toolkit's file
// dialogs and drops (through the window layer's PathFromQString), the
// settings file and the system, and go to the system unchanged. A path is
// shown through DisplayText, which decodes it; building and splitting work
// on the separators and dots, which are the same byte in both.
//
// The file and folder dialogs (Select, SelectDir) are platform services of the
// window layer and are declared there, not here: the foundation has no GUI.
#pragma once

#include "sash/core/String.h"

class CPath : public CString
{
public:
#ifdef _WIN32
    static constexpr char SEPARATOR = '\\';
#else
    static constexpr char SEPARATOR = '/';
#endif

    CPath() = default;
    CPath(const char* pszPath);
    CPath(const CString& strPath);
    // The directory, then the file added by Join.
    CPath(const char* pszDir, const char* pszFile);

    CPath& operator=(const char* pszPath);
    CPath& operator=(const CString& strPath);

    // Appends the separator unless the path is empty or already ends in one,
    // then the text (which is not checked for a leading separator).
    // REQUIRES: pszText != nullptr
    CPath& Join(const char* pszText);

    // The last component: file name and extension.
    CString FileName() const;
    // The file name without its extension.
    CString FileTitle() const;
    // The extension with its dot (from the last dot of the last component),
    // or empty.
    CString FileExt() const;
    // Everything before the last component, keeping its trailing separator
    // and without a drive letter; empty for a bare file name.
    CString Directory() const;

    // The path as the program's text, for messages and titles. A byte that
    // is no UTF-8 character shows as '?'; the path itself still opens.
    CString DisplayText() const
    {
        return DisplayText(*this);
    }
    static CString DisplayText(const char* pszPath);
    // The program's text (a name the user typed, a club's name) as a path's
    // bytes, the way back from DisplayText.
    static CPath FromText(const char* pszText);

    // True when something exists at the path.
    bool Exists() const;
    // True when the path cannot be written, which includes the case where
    // nothing exists at it.
    bool ReadOnly() const;

    // The full path of the running executable.
    static CPath ApplicationPath();
    // The executable's directory, without a trailing separator.
    static CPath ApplicationDir();
    static CPath CurrentDir();
    // The directory for temporary files, without a trailing separator.
    static CPath TempDir();

private:
    static bool IsSeparator(char cChar);
    // Index of the first character of the last component.
    int NameStart() const;
    // Index of the extension's dot in the path, or Length() when there is none.
    int ExtStart() const;
};
