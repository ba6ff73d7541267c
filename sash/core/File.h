// CFile: a stream over a disk file. The object owns the open file handle and
// closes it at the latest when it goes. A file is held exclusively while open
// for writing and shared only with readers while open for reading (an
// advisory lock), so a second open of the same file by this program fails as
// the open of a file in use does.
//
// Transfers go through a buffer the object owns (BUFFER_SIZE bytes, made at
// the first transfer), so that the many small values of a file image cost a
// system call per buffer rather than per value. The buffer holds either bytes
// read ahead of the position or bytes written and not yet on the file; there
// is one position for reading and writing, and a read after a write sees what
// was written. Pending bytes go to the file when the buffer is full, before
// anything that needs the file as it is (a seek, Size, Truncate, a read),
// on Flush and on Close.
//
// Every failure raises a CFileException naming the path: open 0, 10 (writing
// asked for and the path is not writable) or 11 (missing); create 1 or 10;
// read 2 (also when the data ends before the count is met); write 3 (also
// when pending bytes cannot be put on the file, whichever call puts them
// there); seek 4. A file that failed to open or create stays closed; after a
// read or write error it stays open for the caller to close.
#pragma once

#include "sash/core/Path.h"
#include "sash/core/Stream.h"

#include <functional>
#include <memory>
#include <sys/types.h>

class CFile : public CStream
{
public:
    static constexpr int INVALID_HANDLE_VALUE = -1;
    static constexpr uint32_t BUFFER_SIZE = 64 * 1024;   // bytes held between system calls

    CFile();
    // Closes an open file but never throws: a failure to write what is
    // pending is dropped here. It is only reached with a file still open when
    // the caller already left through another exception or forgot Close, so
    // a caller that needs to know the data reached the file calls Close().
    ~CFile() override;

    // Opens an existing regular file with nMode GENERIC_READ, GENERIC_WRITE
    // or both, and measures its length.
    // REQUIRES: (nMode & (GENERIC_READ | GENERIC_WRITE)) != 0, m_hFile == INVALID_HANDLE_VALUE
    void Open(const char* pszPath, uint32_t nMode);
    // Creates the file, or empties an existing one, for writing.
    // REQUIRES: m_hFile == INVALID_HANDLE_VALUE
    void Create(const char* pszPath);
    // Creates a file without a name in the folder pszDir, for writing: the
    // system removes it by itself if it is closed, or the process dies,
    // before Link names it. False, and still closed, where the system or the
    // file system offers no such file; the caller then creates a named one.
    // REQUIRES: m_hFile == INVALID_HANDLE_VALUE
    bool CreateUnnamed(const char* pszDir);
    // Gives the open file the name pszPath, which must not exist yet; the
    // path is recorded for the messages from then on. False on failure.
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    bool Link(const char* pszPath);
    // Puts what was written on the disk itself: Flush, then the system's
    // sync; raises 3.
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    void Sync();
    // Gives the file the permissions of the file at pszModel; true as well
    // when that cannot be looked at (the file keeps the ones it was made with).
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    bool TakePermissions(const char* pszModel);
    // Writes out what is pending and closes the file; the file is closed
    // even when that fails, and then 3 is raised (also when the system
    // reports a failure closing a file open for writing).
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    void Close();
    // Puts the pending bytes on the file (not necessarily on the disk: the
    // caller that needs that syncs after this), or raises 3. Bytes that could
    // not be written stay pending, for a later Flush or Close to retry.
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    void Flush();

    using CStream::Read;
    using CStream::Write;
    // A read the data cannot meet takes what there is (the position ends at
    // the end of the data) and raises 2.
    // REQUIRES: m_nMode & GENERIC_READ
    void Read(void* pData, uint32_t nBytes) override;
    // A write that raises leaves the position where it was.
    // REQUIRES: m_nMode & GENERIC_WRITE
    void Write(const void* pData, uint32_t nBytes) override;
    // The system's seek: from the end the offset is added to the size.
    // Positions are 32-bit; a seek before the start raises 4 and moves
    // nothing, one past 4 GiB moves there and raises 4.
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    uint32_t Seek(int32_t nOffset, int nOrigin) override;
    // True when the position is at or past the length measured on open.
    // REQUIRES: m_nMode & GENERIC_READ
    bool IsEOF() override;
    [[noreturn]] void Throw(int nErrCode) override;
    // The length measured on open less the position (0 past it or closed).
    uint32_t Remaining() override;

    // The size of the file now; the position is kept.
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    uint32_t Size();
    // Cuts the file off at the current position.
    // REQUIRES: m_nMode & GENERIC_WRITE
    void Truncate();

    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    const CPath& Path() const { return m_strPath; }
    uint32_t Length() const { return m_nLength; }

    // Operations on named files; each returns whether it succeeded. Copy and
    // Move refuse to replace an existing destination unless bOverwrite.
    static bool Copy(const char* pszFrom, const char* pszTo, bool bOverwrite);
    static bool Move(const char* pszFrom, const char* pszTo);

    // Told, after each transfer with the system, how far the file has got:
    // the bytes read so far and the length measured on open, or the bytes
    // written so far and 0. Long work shows its progress through it; the
    // function must not throw.
    using Progress = std::function<void(uint64_t nDone, uint64_t nTotal)>;
    void OnProgress(Progress fnProgress) { m_fnProgress = std::move(fnProgress); }
    static bool Delete(const char* pszPath);
    // The size of a regular file, in nSize.
    static bool Size(const char* pszPath, uint32_t& nSize);
    // Makes a write past the process's file-size limit fail with 3 like any
    // other failed write, instead of ending the process (the system's signal
    // for it is ignored). Each program calls it once as it starts.
    static void FailWritesPastSizeLimit();

private:
    // Takes hFile as this file's handle once it is a lockable regular file;
    // otherwise closes it and returns false.
    bool Adopt(int hFile, uint32_t nMode);
    int OpenErrorCode(uint32_t nMode) const;
    // Closes the handle and forgets the file; false when pending bytes or
    // the close of a file open for writing failed.
    bool Release();

    // The buffer machinery: see the opening comment.
    uint8_t* Buffer();
    bool WritePending();
    void Restart(off_t nPosition);
    uint32_t TakeBuffered(uint8_t* pData, uint32_t nBytes);
    uint32_t ReadBeyond(uint8_t* pData, uint32_t nBytes);
    void ReportRead(uint64_t nDone);
    off_t LogicalPosition() const { return m_nStart + m_nCursor; }
    off_t OriginPosition(int nOrigin);
    uint32_t Position();

    int m_hFile;                            // the system handle; INVALID_HANDLE_VALUE when closed
    CPath m_strPath;                        // the path last given to Open or Create
    uint32_t m_nLength;                     // length measured on open; 0 after Create and Close
    std::unique_ptr<uint8_t[]> m_pBuffer;   // BUFFER_SIZE bytes, made at the first transfer
    off_t m_nStart;                         // the file offset of the buffer's first byte
    uint32_t m_nCursor;                     // the position within the buffer
    uint32_t m_nFilled;                     // bytes of the buffer in use: read ahead or pending
    bool m_bPending;                        // the bytes in use were written and are not on the file yet
    Progress m_fnProgress;                  // told of each transfer with the system, or empty
};
