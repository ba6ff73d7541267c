// CClubPreload: a club file read on a thread of its own while the program
// starts, so that the window is made and painted while the file is read.
// The thread makes and reads a database of its own and touches nothing the
// rest of the program holds; Take hands the club over once the thread has
// ended. The preload owns the club until it is taken, and its thread.
#pragma once

#include "app/club/TBKDB.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

class CClubPreload
{
public:
    // Starts reading the club file at pszPath.
    explicit CClubPreload(const char* pszPath);
    CClubPreload(const CClubPreload&) = delete;
    CClubPreload& operator=(const CClubPreload&) = delete;
    // Waits for the thread.
    ~CClubPreload();

    // The club, when pszPath names the file that was read (by any path to
    // it), that file has not changed since, and it was read whole, with the
    // file's version put in pnVersion; otherwise null, and the caller reads
    // the file itself (meeting whatever error an open meets).
    std::unique_ptr<CTBKDB> Take(const char* pszPath, uint16_t* pnVersion = nullptr);

private:
    // What tells one state of a file from another.
    struct CFileStamp
    {
        bool operator==(const CFileStamp&) const = default;
        unsigned long long nDevice = 0, nInode = 0, nSize = 0;
        long long nModified = 0, nModifiedNs = 0;
    };
    static CFileStamp StampOf(const char* pszPath);
    void ReadFile();

    std::string m_strPath;
    CFileStamp m_oStamp;            // the file as it was when the read began
    std::unique_ptr<CTBKDB> m_pDB;  // the club read, or null after a failure
    uint16_t m_nVersion = 0;        // the version of the file read
    std::thread m_oReader;
};
