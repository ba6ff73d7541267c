/*
 * Reads, writes, copies and moves regular files through POSIX calls. Open and Create pass a new
 * descriptor to Adopt, which keeps it only for a regular file of at most UINT32_MAX bytes whose
 * lock is free; the other member functions then work on m_hFile and check it, and where needed
 * m_nMode, first. They report failure by throwing through Throw, whereas the static functions
 * return false and take no lock. m_nLength holds the size found on opening, and IsEOF and
 * Remaining measure against it.
 */
#include "sash/File.h"

#include "sash/Debug.h"
#include "sash/FileException.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The system calls are kept to the helpers of this block, so that the class
// reads the same over another platform's file interface.
namespace
{
// A mode with neither flag would come out as read-only, so Open rejects it before calling this.
int AccessFlags(uint32_t nMode)
{
    const bool bRead = (nMode & CStream::GENERIC_READ) != 0;
    const bool bWrite = (nMode & CStream::GENERIC_WRITE) != 0;
    return (bRead && bWrite) ? O_RDWR : (bWrite ? O_WRONLY : O_RDONLY);
}

// Never blocks on a FIFO or device: such a path is refused once it is open.
int SystemOpen(const char* pszPath, int nFlags, mode_t nPerms = 0666)
{
    // An open interrupted by a signal is repeated. O_CLOEXEC keeps the descriptor from passing to
    // programs started with exec.
    int hFile;
    do
        hFile = ::open(pszPath, nFlags | O_CLOEXEC | O_NONBLOCK, nPerms);
    while (hFile < 0 && errno == EINTR);
    return hFile;
}

// Asks the open descriptor, not the path, so the answer holds for the very file in use even if the
// path is replaced meanwhile. nSize is set only on success.
bool IsRegular(int hFile, off_t& nSize)
{
    struct stat oStat;
    if (::fstat(hFile, &oStat) != 0 || !S_ISREG(oStat.st_mode))
        return false;
    nSize = oStat.st_size;
    return true;
}

// Writers exclude everyone, readers exclude writers.
bool Lock(int hFile, uint32_t nMode)
{
    // LOCK_NB makes a conflict fail at once instead of waiting. The lock is advisory, so it binds
    // only programs that use flock too, and it ends when the descriptor is closed.
    const int nLock = ((nMode & CStream::GENERIC_WRITE) != 0) ? LOCK_EX : LOCK_SH;
    int nResult;
    do
        nResult = ::flock(hFile, nLock | LOCK_NB);
    while (nResult != 0 && errno == EINTR);
    return nResult == 0;
}

bool ClearNonBlocking(int hFile)
{
    const int nFlags = ::fcntl(hFile, F_GETFL);
    // The other status flags are read first and written back unchanged.
    return nFlags >= 0 && ::fcntl(hFile, F_SETFL, nFlags & ~O_NONBLOCK) == 0;
}

// Reads until nBytes have arrived; false on an error or the end of the data.
bool ReadAll(int hFile, void* pData, size_t nBytes)
{
    auto* pNext = static_cast<uint8_t*>(pData);
    while (nBytes > 0)
    {
        // One call may deliver less than asked: of 10 bytes 4 may arrive, and the next pass asks
        // for 6. After a failure the bytes already read remain in pData and the position has
        // moved.
        const ssize_t nRead = ::read(hFile, pNext, nBytes);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            return false;
        pNext += nRead;
        nBytes -= static_cast<size_t>(nRead);
    }
    return true;
}

bool WriteAll(int hFile, const void* pData, size_t nBytes)
{
    auto* pNext = static_cast<const uint8_t*>(pData);
    while (nBytes > 0)
    {
        const ssize_t nWritten = ::write(hFile, pNext, nBytes);
        if (nWritten < 0 && errno == EINTR)
            continue;
        // A write of no bytes counts as a failure, or the loop might never end.
        if (nWritten <= 0)
            return false;
        pNext += nWritten;
        nBytes -= static_cast<size_t>(nWritten);
    }
    return true;
}

// Copies everything that is left of hFrom to hTo.
bool CopyData(int hFrom, int hTo)
{
    uint8_t aBlock[64 * 1024];
    for (;;)
    {
        const ssize_t nRead = ::read(hFrom, aBlock, sizeof(aBlock));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return false;
        // Unlike in ReadAll, the end of the data is the successful outcome here.
        if (nRead == 0)
            return true;
        if (!WriteAll(hTo, aBlock, static_cast<size_t>(nRead)))
            return false;
    }
}

int Whence(int nOrigin)
{
    switch (nOrigin)
    {
    case CStream::FROM_START:
        return SEEK_SET;
    case CStream::FROM_CURRENT:
        return SEEK_CUR;
    case CStream::FROM_END:
        return SEEK_END;
    default:
        return -1;
    }
}

// Device and inode together identify a file, whatever path or link led to it.
bool SameFile(const struct stat& oLeft, const struct stat& oRight)
{
    return oLeft.st_dev == oRight.st_dev && oLeft.st_ino == oRight.st_ino;
}

// Closes a handle that this file did not keep.
void Discard(int hFile)
{
    // A negative handle is allowed, so callers can pass on the result of a failed open.
    if (hFile >= 0)
        ::close(hFile);
}
}  // namespace

CFile::CFile()
    : m_hFile(INVALID_HANDLE_VALUE), m_nLength(0)
{
}

CFile::~CFile()
{
    if (IsOpen())
        Close();
}

void CFile::Open(const char* pszPath, uint32_t nMode)
{
    ASSERT((nMode & (GENERIC_READ | GENERIC_WRITE)) != 0);
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    // Closing also gives up the lock on the earlier file.
    if (IsOpen())
        Close();
    m_nMode = nMode;
    // Set before the attempt, because OpenErrorCode examines the path when it fails.
    m_strPath = pszPath;
    const bool bModeValid = (nMode & (GENERIC_READ | GENERIC_WRITE)) != 0;
    if (!bModeValid || !Adopt(SystemOpen(pszPath, AccessFlags(nMode)), nMode))
    {
        m_nMode = 0;
        Throw(OpenErrorCode(nMode));
    }
}

void CFile::Create(const char* pszPath)
{
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    if (IsOpen())
        Close();
    m_nMode = GENERIC_WRITE;
    m_strPath = pszPath;
    // Emptied only once the lock is held, so creating a file that is in use
    // fails without destroying it.
    bool bCreated = Adopt(SystemOpen(pszPath, O_WRONLY | O_CREAT), GENERIC_WRITE);
    if (bCreated && ::ftruncate(m_hFile, 0) != 0)
    {
        Close();
        bCreated = false;
    }
    // Adopt stored the size from before the file was emptied.
    m_nLength = 0;
    if (!bCreated)
    {
        m_nMode = 0;
        Throw(m_strPath.ReadOnly() ? CFileException::READ_ONLY : CFileException::CREATE_FAILED);
    }
}

// Takes over hFile in either case: it is kept in m_hFile on success and closed on refusal, so the
// caller never closes it.
bool CFile::Adopt(int hFile, uint32_t nMode)
{
    off_t nSize = 0;
    // Sizes and positions are 32 bits wide: 4294967295 bytes are accepted, one more is refused.
    // Blocking mode is restored last, once the file is known to be regular and locked.
    if (hFile < 0 || !IsRegular(hFile, nSize) || nSize > static_cast<off_t>(UINT32_MAX) ||
        !Lock(hFile, nMode) || !ClearNonBlocking(hFile))
    {
        Discard(hFile);
        return false;
    }
    m_hFile = hFile;
    m_nLength = static_cast<uint32_t>(nSize);
    return true;
}

// Adopt only answers false, so the reason is worked out from the path afterwards. A locked or
// oversized file, or a directory, typically ends as OPEN_FAILED.
int CFile::OpenErrorCode(uint32_t nMode) const
{
    if (!m_strPath.Exists())
        return CFileException::NOT_FOUND;
    if ((nMode & GENERIC_WRITE) != 0 && m_strPath.ReadOnly())
        return CFileException::READ_ONLY;
    return CFileException::OPEN_FAILED;
}

void CFile::Close()
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (IsOpen())
        ::close(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_nMode = 0;
    m_nLength = 0;
}

void CFile::Read(void* pData, uint32_t nBytes)
{
    ASSERT(m_nMode & GENERIC_READ);
    // A read that reaches the end early throws as well, so callers must not ask for more than
    // Remaining.
    if (!IsOpen() || (m_nMode & GENERIC_READ) == 0 || !ReadAll(m_hFile, pData, nBytes))
        Throw(CFileException::READ_FAILED);
}

void CFile::Write(const void* pData, uint32_t nBytes)
{
    ASSERT(m_nMode & GENERIC_WRITE);
    if (!IsOpen() || (m_nMode & GENERIC_WRITE) == 0 || !WriteAll(m_hFile, pData, nBytes))
        Throw(CFileException::WRITE_FAILED);
}

uint32_t CFile::Seek(int32_t nOffset, int nOrigin)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    ASSERT((nOrigin >= FROM_START) && (nOrigin <= FROM_END));
    const int nWhence = Whence(nOrigin);
    if (!IsOpen() || nWhence < 0)
        Throw(CFileException::SEEK_FAILED);
    // The offset is signed and 32 bits wide, so a position beyond 2 GiB from the origin takes more
    // than one call. Positions past the end of the file are allowed.
    const off_t nPos = ::lseek(m_hFile, nOffset, nWhence);
    if (nPos < 0 || nPos > static_cast<off_t>(UINT32_MAX))
        Throw(CFileException::SEEK_FAILED);
    return static_cast<uint32_t>(nPos);
}

uint32_t CFile::Position()
{
    // Moving by 0 from the current place reports the position without changing it.
    return Seek(0, FROM_CURRENT);
}

bool CFile::IsEOF()
{
    ASSERT(m_nMode & GENERIC_READ);
    // A closed file counts as being at its end.
    return !IsOpen() || Position() >= m_nLength;
}

void CFile::Throw(int nErrCode)
{
    throw CFileException(nErrCode, *this);
}

uint32_t CFile::Remaining()
{
    if (!IsOpen())
        return 0;
    const uint32_t nPos = Position();
    // After a seek past the end the subtraction would wrap: position 12 with length 10 gives 0,
    // not 4294967294.
    return nPos < m_nLength ? m_nLength - nPos : 0;
}

// The size from the file's status rather than by seeking to the end and
// back, which leaves the position alone even beyond 2 GiB.
uint32_t CFile::Size()
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    off_t nSize = 0;
    if (!IsOpen() || !IsRegular(m_hFile, nSize) || nSize > static_cast<off_t>(UINT32_MAX))
        Throw(CFileException::SEEK_FAILED);
    return static_cast<uint32_t>(nSize);
}

void CFile::Truncate()
{
    ASSERT(m_nMode & GENERIC_WRITE);
    // The file ends at the current position afterwards; if that lies past the end, the gap is
    // filled with zeros.
    if (!IsOpen() || (m_nMode & GENERIC_WRITE) == 0 || ::ftruncate(m_hFile, Position()) != 0)
        Throw(CFileException::WRITE_FAILED);
}

bool CFile::Copy(const char* pszFrom, const char* pszTo, bool bOverwrite)
{
    const int hFrom = SystemOpen(pszFrom, O_RDONLY);
    struct stat oFrom;
    struct stat oTo;
    // The test for the same file must come before the target is opened, since O_TRUNC would empty
    // the source. stat follows links, so a symbolic link to the source is caught too.
    if (hFrom < 0 || ::fstat(hFrom, &oFrom) != 0 || !S_ISREG(oFrom.st_mode) || !ClearNonBlocking(hFrom) ||
        (::stat(pszTo, &oTo) == 0 && SameFile(oFrom, oTo)))
    {
        Discard(hFrom);
        return false;
    }
    // O_EXCL makes the open itself fail if the target exists, leaving no gap between a check and
    // the creation.
    const int nFlags = O_WRONLY | O_CREAT | (bOverwrite ? O_TRUNC : O_EXCL);
    // A new target gets the source's permission bits, less the umask; an existing one keeps its
    // own.
    const int hTo = SystemOpen(pszTo, nFlags, oFrom.st_mode & 0777);
    bool bCopied = hTo >= 0 && ClearNonBlocking(hTo) && CopyData(hFrom, hTo);
    Discard(hFrom);
    if (hTo >= 0)
    {
        // close stands first so that it runs even after a failed copy; it may report a write error
        // that came late.
        bCopied = (::close(hTo) == 0) && bCopied;
        if (!bCopied)
            ::unlink(pszTo);   // no half copy is left behind
    }
    return bCopied;
}

bool CFile::Move(const char* pszFrom, const char* pszTo)
{
    struct stat oTo;
    // rename would silently replace the target. lstat looks at a link itself, so even a dangling
    // link counts as taken.
    if (::lstat(pszTo, &oTo) == 0)
        return false;
    if (::rename(pszFrom, pszTo) == 0)
        return true;
    // EXDEV means the paths lie on different file systems, where only copying and deleting helps.
    // errno is tested before any other call can change it.
    if (errno != EXDEV || !Copy(pszFrom, pszTo, false))
        return false;
    // If the source cannot be removed, the copy is withdrawn, so that a failed move does not leave
    // two files.
    if (Delete(pszFrom))
        return true;
    ::unlink(pszTo);
    return false;
}

bool CFile::Delete(const char* pszPath)
{
    // Only the name is removed; the data lasts until the last link and open descriptor are gone.
    return ::unlink(pszPath) == 0;
}

bool CFile::Size(const char* pszPath, uint32_t& nSize)
{
    struct stat oStat;
    // nSize stays unchanged when the result is false.
    if (::stat(pszPath, &oStat) != 0 || !S_ISREG(oStat.st_mode) || oStat.st_size > static_cast<off_t>(UINT32_MAX))
        return false;
    nSize = static_cast<uint32_t>(oStat.st_size);
    return true;
}
