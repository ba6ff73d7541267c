// CClubPreload: a club file read on a thread of its own while the program
// starts, so that the window is made and painted while the file is read.
// The thread makes and reads a database of its own and touches nothing the
// rest of the program holds. The club can be handed over whole once the
// thread has ended (Take), or as soon as its members are read (TakeEarly),
// so that the members list is shown while the rest of the club comes in; the
// thread then reads on into the club handed over, and Finish waits for it.
// The preload owns its thread, and the club until it is taken.
#pragma once

#include "app/club/TBKDB.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    // The same, but as soon as the members table is read: then, while
    // Reading(), the thread still reads the later tables into the club, and
    // nothing of it but the members table may be touched until Finish has
    // returned; fnEnded is called on the thread when that read ends. Null
    // when the read failed before the members were in.
    std::unique_ptr<CTBKDB> TakeEarly(const char* pszPath, std::function<void()> fnEnded);
    // Whether the thread still reads into a club handed over early.
    bool Reading() const;
    // Waits for the thread; true when the club handed over early was read
    // whole and its file has not changed since the read began, with the
    // file's version put in pnVersion.
    bool Finish(uint16_t* pnVersion = nullptr);

    // For tests only: called on the thread once the members are read, before
    // it reads on (a test holds the thread there); null for none.
    static inline std::function<void()> TEST_s_fnMembersRead;

private:
    // What tells one state of a file from another.
    struct CFileStamp
    {
        bool operator==(const CFileStamp&) const = default;
        unsigned long long nDevice = 0, nInode = 0, nSize = 0;
        long long nModified = 0, nModifiedNs = 0;
    };
    static CFileStamp StampOf(const char* pszPath);
    bool SameFile(const char* pszPath) const;
    void ReadFile();
    // The thread's news, under m_oLock.
    void MembersRead();
    void Ended(bool bWhole);

    std::string m_strPath;
    CFileStamp m_oStamp;               // the file as it was when the read began
    mutable std::mutex m_oLock;        // guards what follows, up to the thread
    std::condition_variable m_oNews;   // the members are in, or the read ended
    std::unique_ptr<CTBKDB> m_pDB;     // the club until it is taken; null after a failure
    bool m_bMembersRead = false;       // the members table is in m_pDB
    bool m_bEnded = false;             // the thread read no further
    bool m_bWhole = false;             // it read the whole file
    bool m_bTaken = false;             // the club was handed over
    std::function<void()> m_fnEnded;   // the early taker's, called as the read ends
    uint16_t m_nVersion = 0;           // the version of the file read; the thread's until it ends
    std::thread m_oReader;
};
