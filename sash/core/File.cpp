#include "sash/core/File.h"

#include "sash/core/Debug.h"
#include "sash/core/FileException.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The system calls are kept to the helpers of this block, so that the class
// reads the same over another platform's file interface.
namespace
{
int AccessFlags(uint32_t nMode)
{
    const bool bRead = (nMode & CStream::GENERIC_READ) != 0;
    const bool bWrite = (nMode & CStream::GENERIC_WRITE) != 0;
    return (bRead && bWrite) ? O_RDWR : (bWrite ? O_WRONLY : O_RDONLY);
}

// Never blocks on a FIFO or device: such a path is refused once it is open.
int SystemOpen(const char* pszPath, int nFlags, mode_t nPerms = 0666)
{
    int hFile;
    do
        hFile = ::open(pszPath, nFlags | O_CLOEXEC | O_NONBLOCK, nPerms);
    while (hFile < 0 && errno == EINTR);
    return hFile;
}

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
    return nFlags >= 0 && ::fcntl(hFile, F_SETFL, nFlags & ~O_NONBLOCK) == 0;
}

// Reads at nOffset until nNeeded bytes have arrived, taking up to nWanted
// if they come with the same calls; stops early at an error or the end of
// the data. Returns the count read.
size_t ReadAt(int hFile, void* pData, size_t nNeeded, size_t nWanted, off_t nOffset)
{
    auto* pNext = static_cast<uint8_t*>(pData);
    size_t nDone = 0;
    while (nDone < nNeeded)
    {
        const ssize_t nRead = ::pread(hFile, pNext + nDone, nWanted - nDone, nOffset + static_cast<off_t>(nDone));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            break;
        nDone += static_cast<size_t>(nRead);
    }
    return nDone;
}

// Writes nBytes at nOffset; returns the count written, short of nBytes only
// on an error.
size_t WriteAt(int hFile, const void* pData, size_t nBytes, off_t nOffset)
{
    auto* pNext = static_cast<const uint8_t*>(pData);
    size_t nDone = 0;
    while (nDone < nBytes)
    {
        const ssize_t nWritten = ::pwrite(hFile, pNext + nDone, nBytes - nDone, nOffset + static_cast<off_t>(nDone));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            break;
        nDone += static_cast<size_t>(nWritten);
    }
    return nDone;
}

// Copies everything that is left of hFrom to the start of hTo.
bool CopyData(int hFrom, int hTo)
{
    uint8_t aBlock[64 * 1024];
    off_t nOffset = 0;
    for (;;)
    {
        const ssize_t nRead = ::read(hFrom, aBlock, sizeof(aBlock));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return false;
        if (nRead == 0)
            return true;
        if (WriteAt(hTo, aBlock, static_cast<size_t>(nRead), nOffset) != static_cast<size_t>(nRead))
            return false;
        nOffset += nRead;
    }
}

bool SameFile(const struct stat& rLeft, const struct stat& rRight)
{
    return rLeft.st_dev == rRight.st_dev && rLeft.st_ino == rRight.st_ino;
}

// Closes a handle that this file did not keep.
void Discard(int hFile)
{
    if (hFile >= 0)
        ::close(hFile);
}

bool SystemClose(int hFile)
{
    return ::close(hFile) == 0;
}

// An unnamed file is named through its handle: directly where the process
// may, else through the process's table of handles, which is the only way
// open to an ordinary user. Without that table the file could never be
// named, so none is made.
bool CanNameHandles()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

bool LinkHandle(int hFile, const char* pszPath)
{
    if (::linkat(hFile, "", AT_FDCWD, pszPath, AT_EMPTY_PATH) == 0)
        return true;
    const std::string strHandle = "/proc/self/fd/" + std::to_string(hFile);
    return ::linkat(AT_FDCWD, strHandle.c_str(), AT_FDCWD, pszPath, AT_SYMLINK_FOLLOW) == 0;
}
}   // namespace

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_nLength(0), m_nStart(0), m_nCursor(0), m_nFilled(0), m_bPending(false)
{
}

// Release rather than Close: nothing may leave a destructor.
CFile::~CFile()
{
    if (IsOpen())
        Release();
}

void CFile::Open(const char* pszPath, uint32_t nMode)
{
    ASSERT((nMode & (GENERIC_READ | GENERIC_WRITE)) != 0);
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    if (IsOpen())
        Close();
    m_nMode = nMode;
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
        Release();
        bCreated = false;
    }
    m_nLength = 0;
    if (!bCreated)
    {
        m_nMode = 0;
        Throw(m_strPath.ReadOnly() ? CFileException::READ_ONLY : CFileException::CREATE_FAILED);
    }
}

bool CFile::CreateUnnamed(const char* pszDir)
{
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    GUARD(!IsOpen(), false);
    m_strPath = pszDir;
    m_nMode = GENERIC_WRITE;
    if (CanNameHandles() && Adopt(SystemOpen(pszDir, O_WRONLY | O_TMPFILE), GENERIC_WRITE))
        return true;
    m_nMode = 0;
    return false;
}

bool CFile::Link(const char* pszPath)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (!IsOpen() || !LinkHandle(m_hFile, pszPath))
        return false;
    m_strPath = pszPath;
    return true;
}

void CFile::Sync()
{
    Flush();
    int nResult;
    do
        nResult = ::fsync(m_hFile);
    while (nResult != 0 && errno == EINTR);
    if (nResult != 0)
        Throw(CFileException::WRITE_FAILED);
}

bool CFile::TakePermissions(const char* pszModel)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    struct stat oModel;
    if (::stat(pszModel, &oModel) != 0)
        return true;
    return IsOpen() && ::fchmod(m_hFile, oModel.st_mode & 07777) == 0;
}

bool CFile::Adopt(int hFile, uint32_t nMode)
{
    off_t nSize = 0;
    if (hFile < 0 || !IsRegular(hFile, nSize) || nSize > static_cast<off_t>(UINT32_MAX) || !Lock(hFile, nMode) ||
        !ClearNonBlocking(hFile))
    {
        Discard(hFile);
        return false;
    }
    m_hFile = hFile;
    m_nLength = static_cast<uint32_t>(nSize);
    Restart(0);
    return true;
}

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
    const bool bSound = !IsOpen() || Release();
    m_nMode = 0;
    m_nLength = 0;
    if (!bSound)
        Throw(CFileException::WRITE_FAILED);
}

// A failed close of a written file may be the only news of its data being
// lost (a network file system reports delayed write errors there).
bool CFile::Release()
{
    const bool bWriter = (m_nMode & GENERIC_WRITE) != 0;
    const bool bWritten = WritePending();
    const bool bClosed = SystemClose(m_hFile) || !bWriter;
    m_hFile = INVALID_HANDLE_VALUE;
    m_nMode = 0;
    m_nLength = 0;
    Restart(0);
    return bWritten && bClosed;
}

void CFile::Flush()
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (!IsOpen() || !WritePending())
        Throw(CFileException::WRITE_FAILED);
}

uint8_t* CFile::Buffer()
{
    if (!m_pBuffer)
        m_pBuffer = std::make_unique_for_overwrite<uint8_t[]>(BUFFER_SIZE);
    return m_pBuffer.get();
}

// What was written stays in order: the bytes the file took are dropped from
// the front of the buffer and the rest wait for the next attempt.
bool CFile::WritePending()
{
    if (!m_bPending)
        return true;
    const size_t nDone = WriteAt(m_hFile, m_pBuffer.get(), m_nFilled, m_nStart);
    m_nStart += static_cast<off_t>(nDone);
    m_nFilled -= static_cast<uint32_t>(nDone);
    std::memmove(m_pBuffer.get(), m_pBuffer.get() + nDone, m_nFilled);
    m_nCursor = m_nFilled;
    m_bPending = m_nFilled != 0;
    if (m_fnProgress && nDone != 0)
        m_fnProgress(static_cast<uint64_t>(m_nStart), 0);
    return !m_bPending;
}

// Empties the buffer at nPosition; anything pending must be written first.
void CFile::Restart(off_t nPosition)
{
    m_nStart = nPosition;
    m_nCursor = 0;
    m_nFilled = 0;
    m_bPending = false;
}

// Copies what the read-ahead holds at the position, up to nBytes.
uint32_t CFile::TakeBuffered(uint8_t* pData, uint32_t nBytes)
{
    const uint32_t nTaken = std::min(nBytes, m_nFilled - m_nCursor);
    if (nTaken != 0)
        std::memcpy(pData, m_pBuffer.get() + m_nCursor, nTaken);
    m_nCursor += nTaken;
    return nTaken;
}

// Once the read-ahead is used up: a request as large as the buffer goes
// straight to the caller's memory, a smaller one refills the buffer. Only
// the bytes asked for must arrive, so a read-ahead that fails beyond them
// raises nothing now; the read that asks for those bytes meets the failure.
uint32_t CFile::ReadBeyond(uint8_t* pData, uint32_t nBytes)
{
    Restart(LogicalPosition());
    if (nBytes < BUFFER_SIZE)
    {
        m_nFilled = static_cast<uint32_t>(ReadAt(m_hFile, Buffer(), nBytes, BUFFER_SIZE, m_nStart));
        ReportRead(static_cast<uint64_t>(m_nStart) + m_nFilled);
        return TakeBuffered(pData, nBytes);
    }
    const size_t nRead = ReadAt(m_hFile, pData, nBytes, nBytes, m_nStart);
    m_nStart += static_cast<off_t>(nRead);
    ReportRead(static_cast<uint64_t>(m_nStart));
    return static_cast<uint32_t>(nRead);
}

void CFile::ReportRead(uint64_t nDone)
{
    if (m_fnProgress)
        m_fnProgress(nDone, m_nLength);
}

void CFile::Read(void* pData, uint32_t nBytes)
{
    ASSERT(m_nMode & GENERIC_READ);
    if (!IsOpen() || (m_nMode & GENERIC_READ) == 0)
        Throw(CFileException::READ_FAILED);
    Flush();
    auto* pNext = static_cast<uint8_t*>(pData);
    const uint32_t nTaken = TakeBuffered(pNext, nBytes);
    if (nTaken < nBytes && ReadBeyond(pNext + nTaken, nBytes - nTaken) < nBytes - nTaken)
        Throw(CFileException::READ_FAILED);
}

void CFile::Write(const void* pData, uint32_t nBytes)
{
    ASSERT(m_nMode & GENERIC_WRITE);
    if (!IsOpen() || (m_nMode & GENERIC_WRITE) == 0)
        Throw(CFileException::WRITE_FAILED);
    if (!m_bPending)
        Restart(LogicalPosition());   // the read-ahead no longer matches the file
    if (nBytes > BUFFER_SIZE - m_nFilled)
        Flush();
    if (nBytes >= BUFFER_SIZE)
    {
        if (WriteAt(m_hFile, pData, nBytes, m_nStart) != nBytes)
            Throw(CFileException::WRITE_FAILED);
        m_nStart += nBytes;
    }
    else if (nBytes != 0)
    {
        std::memcpy(Buffer() + m_nFilled, pData, nBytes);
        m_nFilled += nBytes;
        m_nCursor = m_nFilled;
        m_bPending = true;
    }
}

// A seek inside the read-ahead keeps it, so stepping back a byte (as a line
// reader does) costs no system call.
uint32_t CFile::Seek(int32_t nOffset, int nOrigin)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    ASSERT((nOrigin >= FROM_START) && (nOrigin <= FROM_END));
    if (!IsOpen() || nOrigin < FROM_START || nOrigin > FROM_END)
        Throw(CFileException::SEEK_FAILED);
    Flush();
    const off_t nTarget = OriginPosition(nOrigin) + nOffset;
    if (nTarget < 0)
        Throw(CFileException::SEEK_FAILED);
    if (nTarget >= m_nStart && nTarget <= m_nStart + m_nFilled)
        m_nCursor = static_cast<uint32_t>(nTarget - m_nStart);
    else
        Restart(nTarget);
    if (nTarget > static_cast<off_t>(UINT32_MAX))
        Throw(CFileException::SEEK_FAILED);
    return static_cast<uint32_t>(nTarget);
}

// Where nOrigin is now; nothing may be pending.
off_t CFile::OriginPosition(int nOrigin)
{
    off_t nSize = 0;
    if (nOrigin == FROM_START)
        return 0;
    if (nOrigin == FROM_CURRENT)
        return LogicalPosition();
    if (!IsRegular(m_hFile, nSize))
        Throw(CFileException::SEEK_FAILED);
    return nSize;
}

uint32_t CFile::Position()
{
    const off_t nPosition = LogicalPosition();
    if (nPosition > static_cast<off_t>(UINT32_MAX))
        Throw(CFileException::SEEK_FAILED);
    return static_cast<uint32_t>(nPosition);
}

bool CFile::IsEOF()
{
    ASSERT(m_nMode & GENERIC_READ);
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
    return nPos < m_nLength ? m_nLength - nPos : 0;
}

// The size from the file's status rather than by seeking to the end and
// back, which leaves the position alone even beyond 2 GiB.
uint32_t CFile::Size()
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (!IsOpen())
        Throw(CFileException::SEEK_FAILED);
    Flush();
    const off_t nSize = OriginPosition(FROM_END);
    if (nSize > static_cast<off_t>(UINT32_MAX))
        Throw(CFileException::SEEK_FAILED);
    return static_cast<uint32_t>(nSize);
}

void CFile::Truncate()
{
    ASSERT(m_nMode & GENERIC_WRITE);
    if (!IsOpen() || (m_nMode & GENERIC_WRITE) == 0)
        Throw(CFileException::WRITE_FAILED);
    Flush();
    const uint32_t nPos = Position();
    if (::ftruncate(m_hFile, nPos) != 0)
        Throw(CFileException::WRITE_FAILED);
    Restart(nPos);   // read-ahead past the cut is gone from the file
}

bool CFile::Copy(const char* pszFrom, const char* pszTo, bool bOverwrite)
{
    const int hFrom = SystemOpen(pszFrom, O_RDONLY);
    struct stat oFrom;
    struct stat oTo;
    if (hFrom < 0 || ::fstat(hFrom, &oFrom) != 0 || !S_ISREG(oFrom.st_mode) || !ClearNonBlocking(hFrom) ||
        (::stat(pszTo, &oTo) == 0 && SameFile(oFrom, oTo)))
    {
        Discard(hFrom);
        return false;
    }
    const int nFlags = O_WRONLY | O_CREAT | (bOverwrite ? O_TRUNC : O_EXCL);
    const int hTo = SystemOpen(pszTo, nFlags, oFrom.st_mode & 0777);
    bool bCopied = hTo >= 0 && ClearNonBlocking(hTo) && CopyData(hFrom, hTo);
    Discard(hFrom);
    if (hTo >= 0)
    {
        bCopied = (::close(hTo) == 0) && bCopied;
        if (!bCopied)
            ::unlink(pszTo);   // no half copy is left behind
    }
    return bCopied;
}

bool CFile::Move(const char* pszFrom, const char* pszTo)
{
    struct stat oTo;
    if (::lstat(pszTo, &oTo) == 0)
        return false;
    if (::rename(pszFrom, pszTo) == 0)
        return true;
    if (errno != EXDEV || !Copy(pszFrom, pszTo, false))
        return false;
    if (Delete(pszFrom))
        return true;
    ::unlink(pszTo);
    return false;
}

bool CFile::Delete(const char* pszPath)
{
    return ::unlink(pszPath) == 0;
}

bool CFile::Size(const char* pszPath, uint32_t& nSize)
{
    struct stat oStat;
    if (::stat(pszPath, &oStat) != 0 || !S_ISREG(oStat.st_mode) || oStat.st_size > static_cast<off_t>(UINT32_MAX))
        return false;
    nSize = static_cast<uint32_t>(oStat.st_size);
    return true;
}

void CFile::FailWritesPastSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
