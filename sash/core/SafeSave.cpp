#include "sash/core/SafeSave.h"

#include "sash/core/File.h"
#include "sash/core/FileException.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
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

constexpr const char* TEMP_MARK = ".save";   // the new file is the old one's name, this, "<pid>-<n>"

CPath TempPathBeside(const CPath& strTarget)
{
    static std::atomic<unsigned> s_nCounter{0};   // unique names within the process
    const std::string strSuffix =
        TEMP_MARK + std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(s_nCounter++);
    CPath strTemp(strTarget);
    strTemp += strSuffix.c_str();
    return strTemp;
}

// The process that wrote a new file beside strTarget, read from the file's
// name; 0 for a name that is not one of those.
pid_t WriterOf(const std::string& strName, const std::string& strTarget)
{
    const std::string strPrefix = strTarget + TEMP_MARK;
    if (strName.compare(0, strPrefix.size(), strPrefix) != 0)
        return 0;
    const std::string strRest = strName.substr(strPrefix.size());
    const size_t nDash = strRest.find('-');
    const auto IsNumber = [](const std::string& strText) {
        return !strText.empty() && strText.size() < 10 && strText.find_first_not_of("0123456789") == std::string::npos;
    };
    if (nDash == std::string::npos || !IsNumber(strRest.substr(0, nDash)) || !IsNumber(strRest.substr(nDash + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(strRest.substr(0, nDash)));
}

// A new file is stale once the process writing it has gone; one that is
// still locked is being written (perhaps from another machine).
bool IsStale(const fs::path& rPath, pid_t nWriter)
{
    if (nWriter == ::getpid() || ::kill(nWriter, 0) == 0 || errno != ESRCH)
        return false;
    const int hFile = ::open(rPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (hFile < 0)
        return false;
    struct stat oStat;
    const bool bStale = ::fstat(hFile, &oStat) == 0 && S_ISREG(oStat.st_mode) && ::flock(hFile, LOCK_EX | LOCK_NB) == 0;
    ::close(hFile);
    return bStale;
}

// Removes the new files that saves of strTarget by processes since gone
// left beside it (a save killed after it named its new file, or one on a
// file system where the new file must have a name from the start). The
// folder is listed by the system's own calls: the library's directory
// iterator may end the program when the memory runs out inside it.
void RemoveStaleTemps(const CPath& strTarget)
{
    const fs::path oTarget(strTarget.c_str());
    const fs::path oDir = oTarget.parent_path().empty() ? fs::path(".") : oTarget.parent_path();
    const std::string strName = oTarget.filename().string();
    const std::unique_ptr<DIR, int (*)(DIR*)> pDir(::opendir(oDir.c_str()), &::closedir);
    if (pDir == nullptr)
        return;   // a folder that cannot be listed keeps what it holds
    while (const dirent* pEntry = ::readdir(pDir.get()))
    {
        const pid_t nWriter = WriterOf(pEntry->d_name, strName);
        if (nWriter > 0 && IsStale(oDir / pEntry->d_name, nWriter))
            ::unlink((oDir / pEntry->d_name).c_str());
    }
}

CPath FolderOf(const CPath& strPath)
{
    const fs::path oDir = fs::path(strPath.c_str()).parent_path();
    return CPath(oDir.empty() ? "." : oDir.string().c_str());
}

bool SyncPath(const char* pszPath, int nFlags)
{
    const int hFile = ::open(pszPath, nFlags | O_CLOEXEC);
    if (hFile < 0)
        return false;
    const bool bSynced = ::fsync(hFile) == 0;
    return ::close(hFile) == 0 && bSynced;
}

// Writes the document to a new file in the target's folder, on disk and
// with the old file's permissions, and named strTemp once it is complete.
// The new file has no name while it is written where the system allows it,
// so a save that dies leaves nothing behind.
void WriteNewFile(const std::function<void(CStream&)>& fnWrite, const CPath& strTemp, const CPath& strTarget)
{
    CFile oFile;
    const bool bUnnamed = oFile.CreateUnnamed(FolderOf(strTarget));
    if (!bUnnamed)
        oFile.Create(strTemp);
    fnWrite(oFile);
    oFile.Sync();
    if (!oFile.TakePermissions(strTarget) || (bUnnamed && !oFile.Link(strTemp)))
        oFile.Throw(CFileException::WRITE_FAILED);
    oFile.Close();
}

// Puts the complete new file in the old one's place, then the directory's
// entry on disk too. Nothing after the rename can fail: a save that has
// replaced the file must not be reported as failed.
bool ReplaceWith(const CPath& strTemp, const CPath& strTarget)
{
    const CPath strFolder = FolderOf(strTarget);
    if (::rename(strTemp, strTarget) != 0)
        return false;
    SyncPath(strFolder, O_RDONLY | O_DIRECTORY);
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
    bool m_bKept;      // it replaced the old file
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

}   // namespace

void CSafeSave::Write(const char* pszPath, const std::function<void(CStream&)>& fnWrite)
{
    const CPath strPath(pszPath);
    const CPath strTarget = WriteTarget(strPath);
    if (strTarget.Exists() && strTarget.ReadOnly())
    {
        CFile oRefused;
        oRefused.Open(strTarget, CStream::GENERIC_WRITE);
    }
    RemoveStaleTemps(strTarget);
    CTempFile oTemp(TempPathBeside(strTarget));
    try
    {
        WriteNewFile(fnWrite, oTemp.Path(), strTarget);
        if (!ReplaceWith(oTemp.Path(), strTarget))
            throw TargetError(CFileException::WRITE_FAILED, strPath);
        oTemp.Keep();
    }
    catch (const CFileException& rError)
    {
        throw TargetError(rError.ErrorCode(), strPath);
    }
}
