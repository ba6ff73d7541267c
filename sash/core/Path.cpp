#include "sash/core/Path.h"

#include "sash/core/Debug.h"
#include "sash/core/Utf8.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace
{
// The access test of the C library: mode 0 for existence, 2 for write.
bool AccessOk(const char* pszPath, bool bWrite)
{
#ifdef _WIN32
    return _access(pszPath, bWrite ? 2 : 0) == 0;
#else
    return access(pszPath, bWrite ? W_OK : F_OK) == 0;
#endif
}

// Asks the system for a path through a buffer that grows until the answer
// fits, so a long path is never cut short. The reader returns the length
// written, or a negative number on failure.
template <typename Reader>
CPath ReadSystemPath(Reader fnRead)
{
    for (size_t nSize = 260; nSize <= 1024 * 1024; nSize *= 2)
    {
        std::vector<char> vBuffer(nSize);
        const long nLength = fnRead(vBuffer.data(), nSize);
        if (nLength < 0)
            return CPath();
        // A length of nSize - 1 or more may mean a cut answer, so the query is repeated with twice
        // the room: in the first 260 bytes 258 characters are accepted and 259 are not. This also
        // leaves space for the terminator, which readlink does not write.
        if (static_cast<size_t>(nLength) < nSize - 1)
        {
            vBuffer[static_cast<size_t>(nLength)] = '\0';
            return CPath(vBuffer.data());
        }
    }
    return CPath();
}
}   // namespace

CPath::CPath(const char* pszPath) : CString(pszPath)
{
}

CPath::CPath(const CString& strPath) : CString(strPath)
{
}

CPath::CPath(const char* pszDir, const char* pszFile) : CString(pszDir)
{
    Join(pszFile);
}

CPath& CPath::operator=(const char* pszPath)
{
    CString::operator=(pszPath);
    return *this;
}

CPath& CPath::operator=(const CString& strPath)
{
    CString::operator=(strPath);
    return *this;
}

CPath& CPath::Join(const char* pszText)
{
    GUARD(pszText != nullptr, *this);
    // An empty path gets no separator, so joining "a" to it stays relative instead of becoming
    // "/a".
    if (!Empty() && !IsSeparator((*this)[Length() - 1]))
        *this += SEPARATOR;
    *this += pszText;
    return *this;
}

// Windows accepts both slashes; elsewhere a backslash is an ordinary character.
bool CPath::IsSeparator(char cChar)
{
#ifdef _WIN32
    return cChar == '\\' || cChar == '/';
#else
    return cChar == '/';
#endif
}

int CPath::NameStart() const
{
    for (int nPos = Length(); nPos > 0; --nPos)
    {
        if (IsSeparator((*this)[nPos - 1]))
            return nPos;
    }
#ifdef _WIN32
    if (Length() >= 2 && (*this)[1] == ':')
        return 2;
#endif
    return 0;
}

int CPath::ExtStart() const
{
    const int nName = NameStart();
    // Scanning backwards and stopping at the name makes the last dot count and ignores dots in
    // directories: "x.tar.gz" yields 5, while "/a.b/c" has no extension and yields Length().
    for (int nPos = Length() - 1; nPos >= nName; --nPos)
    {
        if ((*this)[nPos] == '.')
            return nPos;
    }
    return Length();
}

CString CPath::FileName() const
{
    return Mid(NameStart(), Length() - NameStart());
}

CString CPath::FileTitle() const
{
    return Mid(NameStart(), ExtStart() - NameStart());
}

CString CPath::FileExt() const
{
    return Mid(ExtStart(), Length() - ExtStart());
}

CString CPath::Directory() const
{
    int nDrive = 0;
#ifdef _WIN32
    if (Length() >= 2 && (*this)[1] == ':')
        nDrive = 2;
#endif
    // The trailing separator stays in: for "/usr/lib/a" NameStart is 9 and the result is
    // "/usr/lib/".
    return Mid(nDrive, NameStart() - nDrive);
}

CString CPath::DisplayText(const char* pszPath)
{
    if (!CHECKED(pszPath != nullptr))
        return CString();
#ifdef _WIN32
    // The system's narrow file functions take the program's own code page.
    return CString(pszPath);
#else
    // The program's text is UTF-8 too: a byte that starts no character of it
    // (a name from another system) shows as '?'.
    const std::string_view svPath(pszPath);
    std::string strShown;
    strShown.reserve(svPath.size());
    char32_t cp = 0;
    for (size_t n = 0; n < svPath.size();)
    {
        const size_t nLength = CUtf8::Decode(svPath, n, cp);
        if (nLength == 0)
        {
            strShown += '?';
            ++n;
            continue;
        }
        strShown.append(svPath, n, nLength);
        n += nLength;
    }
    return CString(strShown.c_str());
#endif
}

CPath CPath::FromText(const char* pszText)
{
    if (!CHECKED(pszText != nullptr))
        return CPath();
    // The program's text is UTF-8, as a path's bytes are (and on Windows both
    // are the program's own code page).
    return CPath(pszText);
}

bool CPath::Exists() const
{
    return AccessOk(*this, false);
}

bool CPath::ReadOnly() const
{
    // Any failure of the write test counts, so a path that does not exist also gives true.
    return !AccessOk(*this, true);
}

CPath CPath::ApplicationPath()
{
#ifdef _WIN32
    return ReadSystemPath([](char* pBuffer, size_t nSize) -> long {
        const DWORD nLength = GetModuleFileNameA(nullptr, pBuffer, static_cast<DWORD>(nSize));
        return nLength == 0 ? -1 : static_cast<long>(nLength);
    });
#else
    return ReadSystemPath([](char* pBuffer, size_t nSize) -> long {
        return static_cast<long>(readlink("/proc/self/exe", pBuffer, nSize));
    });
#endif
}

// Without a known executable the current directory is the best guess.
CPath CPath::ApplicationDir()
{
    CPath oPath = ApplicationPath();
    const int nName = oPath.NameStart();
    // Zero covers both a failed query, whose path is empty, and a path without a directory.
    if (nName == 0)
        return CurrentDir();
    // Keep the root's own separator: the directory of "/prog" is "/".
    const int nCut = nName == 1 ? 1 : nName - 1;
    return CPath(oPath.Left(nCut));
}

CPath CPath::CurrentDir()
{
    // A buffer that is too small is reported as length nSize, which ReadSystemPath takes as cut
    // short and retries with a larger one; other errors end the search.
    return ReadSystemPath([](char* pBuffer, size_t nSize) -> long {
#ifdef _WIN32
        if (_getcwd(pBuffer, static_cast<int>(nSize)) == nullptr)
#else
        if (getcwd(pBuffer, nSize) == nullptr)
#endif
            return errno == ERANGE ? static_cast<long>(nSize) : -1;
        return static_cast<long>(std::strlen(pBuffer));
    });
}

CPath CPath::TempDir()
{
#ifdef _WIN32
    CPath oDir = ReadSystemPath([](char* pBuffer, size_t nSize) -> long {
        const DWORD nLength = GetTempPathA(static_cast<DWORD>(nSize), pBuffer);
        return nLength == 0 ? -1 : static_cast<long>(nLength);
    });
#else
    const char* pszDir = std::getenv("TMPDIR");
    CPath oDir(pszDir != nullptr && *pszDir != '\0' ? pszDir : "/tmp");
#endif
    // Trailing separators go, so "/tmp//" becomes "/tmp", but the first character is kept so that
    // "/" survives as the root.
    while (oDir.Length() > 1 && IsSeparator(oDir[oDir.Length() - 1]))
        oDir = oDir.Left(oDir.Length() - 1);
    return oDir;
}
