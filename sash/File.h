// CFile: a stream over a disk file. The object owns the open file handle and
// closes it at the latest when it goes. A file is held exclusively while open
// for writing and shared only with readers while open for reading (an
// advisory lock), so a second open of the same file by this program fails as
// the open of a file in use does.
//
// Every failure raises a CFileException naming the path: open 0, 10 (writing
// asked for and the path is not writable) or 11 (missing); create 1 or 10;
// read 2 (also when the data ends before the count is met); write 3; seek 4.
// A file that failed to open or create stays closed; after a read or write
// error it stays open for the caller to close.
#pragma once

#include "sash/Path.h"
#include "sash/Stream.h"

class CFile : public CStream
{
public:
    static constexpr int INVALID_HANDLE_VALUE = -1;

    CFile();
    ~CFile() override;

    // Opens an existing regular file with nMode GENERIC_READ, GENERIC_WRITE
    // or both, and measures its length.
    // REQUIRES: (nMode & (GENERIC_READ | GENERIC_WRITE)) != 0, m_hFile == INVALID_HANDLE_VALUE
    void Open(const char* pszPath, uint32_t nMode);
    // Creates the file, or empties an existing one, for writing.
    // REQUIRES: m_hFile == INVALID_HANDLE_VALUE
    void Create(const char* pszPath);
    // REQUIRES: m_hFile != INVALID_HANDLE_VALUE
    void Close();

    using CStream::Read;
    using CStream::Write;
    // REQUIRES: m_nMode & GENERIC_READ
    void Read(void* pData, uint32_t nBytes) override;
    // REQUIRES: m_nMode & GENERIC_WRITE
    void Write(const void* pData, uint32_t nBytes) override;
    // The system's seek: from the end the offset is added to the size.
    // Positions are 32-bit; a seek that cannot be represented raises 4.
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

    bool         IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    const CPath& Path() const { return m_strPath; }
    uint32_t     Length() const { return m_nLength; }

    // Operations on named files; each returns whether it succeeded. Copy and
    // Move refuse to replace an existing destination unless bOverwrite.
    static bool Copy(const char* pszFrom, const char* pszTo, bool bOverwrite);
    static bool Move(const char* pszFrom, const char* pszTo);
    static bool Delete(const char* pszPath);
    // The size of a regular file, in nSize.
    static bool Size(const char* pszPath, uint32_t& nSize);

private:
    // Takes hFile as this file's handle once it is a lockable regular file;
    // otherwise closes it and returns false.
    bool Adopt(int hFile, uint32_t nMode);
    int  OpenErrorCode(uint32_t nMode) const;
    uint32_t Position();

    int      m_hFile;     // the system handle; INVALID_HANDLE_VALUE when closed
    CPath    m_strPath;   // the path last given to Open or Create
    uint32_t m_nLength;   // length measured on open; 0 after Create and Close
};
