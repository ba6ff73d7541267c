#include "sash/gui/Doc.h"

#include "sash/gui/App.h"
#include "sash/core/Debug.h"
#include "sash/core/File.h"
#include "sash/core/FileException.h"
#include "sash/gui/Wnd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// Writing through a link replaces the file it points at and keeps the link.
CPath WriteTarget(const CPath& strPath)
{
    std::error_code oError;
    if (!fs::is_symlink(strPath.c_str(), oError))
        return strPath;
    const fs::path oTarget = fs::canonical(strPath.c_str(), oError);
    return oError ? strPath : CPath(oTarget.string().c_str());
}

CPath TempPathBeside(const CPath& strTarget)
{
    static std::atomic<unsigned> s_nCounter{0};   // unique names within the process
    const std::string strSuffix = ".save" + std::to_string(static_cast<long>(::getpid())) + "-"
                                + std::to_string(s_nCounter++);
    CPath strTemp(strTarget);
    strTemp += strSuffix.c_str();
    return strTemp;
}

bool SyncPath(const char* pszPath, int nFlags)
{
    const int hFile = ::open(pszPath, nFlags | O_CLOEXEC);
    if (hFile < 0)
        return false;
    const bool bSynced = ::fsync(hFile) == 0;
    return ::close(hFile) == 0 && bSynced;
}

// Puts the complete new file in the old one's place: on disk first, with
// the old file's permissions, then renamed over it, then the directory's
// entry on disk too.
bool ReplaceWith(const CPath& strTemp, const CPath& strTarget)
{
    if (!SyncPath(strTemp, O_RDONLY))
        return false;
    struct stat oOld;
    if (::stat(strTarget, &oOld) == 0 && ::chmod(strTemp, oOld.st_mode & 07777) != 0)
        return false;
    if (::rename(strTemp, strTarget) != 0)
        return false;
    const fs::path oDir = fs::path(strTarget.c_str()).parent_path();
    SyncPath(oDir.empty() ? "." : oDir.string().c_str(), O_RDONLY | O_DIRECTORY);
    return true;
}

// Removes the new file unless it took the old one's place.
class CTempFile
{
public:
    explicit CTempFile(const CPath& strPath) : m_strPath(strPath), m_bKept(false) {}
    ~CTempFile()
    {
        if (!m_bKept)
            std::remove(m_strPath);
    }
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    const CPath& Path() const { return m_strPath; }
    void Keep() { m_bKept = true; }

private:
    CPath m_strPath;   // the new file
    bool  m_bKept;     // it replaced the old file
};

// The failure of a save as the user sees it: of the file they chose, not of
// the new file written beside it. That new file not being creatable means
// the chosen file cannot be created, whatever the reason.
CFileException TargetError(int nErrCode, const CPath& strTarget)
{
    const int nCode = nErrCode == CFileException::READ_ONLY ? CFileException::CREATE_FAILED : nErrCode;
    // A file object that has recorded the chosen path, for the message;
    // opening it to read changes nothing.
    CFile oNamed;
    try
    {
        oNamed.Open(strTarget, CStream::GENERIC_READ);
    }
    catch (const CFileException&)
    {
    }
    return CFileException(nCode, oNamed);
}

void ShowError(const CFileException& rError)
{
    if (CApp::Exists())
        CApp::This().MainWnd().AlertMsg("%s", rError.ErrorText().c_str());
}
}  // namespace

CDoc::CDoc() : m_strPath(UNTITLED)
{
}

CDoc::~CDoc() = default;

void CDoc::Path(const char* pszPath)
{
    ASSERT(pszPath != nullptr);
    if (pszPath != nullptr)
        m_strPath = pszPath;
}

bool CDoc::Modified() const
{
    return false;
}

bool CDoc::IsUntitled() const
{
    return m_strPath == UNTITLED;
}

void CDoc::Read(CStream& /*rStream*/)
{
    ASSERT(false);
}

void CDoc::Write(CStream& /*rStream*/)
{
    ASSERT(false);
}

bool CDoc::Load()
{
    try
    {
        CFile oFile;
        oFile.Open(m_strPath, CStream::GENERIC_READ);
        Read(oFile);
        oFile.Close();
        return true;
    }
    catch (const CFileException& rError)
    {
        ShowError(rError);
        return false;
    }
}

// A file that is there and may not be written is refused as it would be
// by creating it; the new file beside it would otherwise replace it.
bool CDoc::Save()
{
    const CPath strTarget = WriteTarget(m_strPath);
    try
    {
        if (strTarget.Exists() && strTarget.ReadOnly())
        {
            CFile oRefused;
            oRefused.Open(strTarget, CStream::GENERIC_WRITE);
        }
        CTempFile oTemp(TempPathBeside(strTarget));
        try
        {
            CFile oFile;
            oFile.Create(oTemp.Path());
            Write(oFile);
            oFile.Close();
            if (!ReplaceWith(oTemp.Path(), strTarget))
                oFile.Throw(CFileException::WRITE_FAILED);
            oTemp.Keep();
        }
        catch (const CFileException& rError)
        {
            throw TargetError(rError.ErrorCode(), m_strPath);
        }
        return true;
    }
    catch (const CFileException& rError)
    {
        ShowError(rError);
        return false;
    }
}
