/*
 * Runs one background read of a club file and passes its result to the opening code under a lock.
 * The thread publishes its database before filling it, then signals twice: when the members table
 * is in and when the read ends. TakeEarly waits for the first signal, while Finish joins the
 * thread and judges the result. A stamp taken before the read decides whether the file is still
 * the one asked for.
 */
#include "app/club/ClubPreload.h"

#include "app/club/ClubFile.h"
#include "sash/core/File.h"

#include <exception>
#include <sys/stat.h>

CClubPreload::CClubPreload(const char* pszPath) : m_strPath(pszPath), m_oStamp(StampOf(pszPath))
{
    try
    {
        // The path and stamp are set before the thread starts, so a change to the file during the
        // read shows as a different stamp.
        m_oReader = std::thread(&CClubPreload::ReadFile, this);
    }
    catch (const std::exception&)
    {
        // No thread to spare: the open reads the file as it always does.
    }
}

CClubPreload::~CClubPreload()
{
    if (m_oReader.joinable())
        m_oReader.join();
}

void CClubPreload::ReadFile()
{
    bool bWhole = false;
    try
    {
        CFile oFile;
        oFile.Open(m_strPath.c_str(), CStream::GENERIC_READ);
        auto pNew = std::make_unique<CTBKDB>();
        // The thread keeps this reference because TakeEarly may move m_pDB away; the database
        // itself stays where it is, so its new owner must keep it alive until the read ends.
        CTBKDB& rDB = *pNew;
        {
            const std::lock_guard oLock(m_oLock);
            m_pDB = std::move(pNew);
        }
        m_nVersion = CClubFile::ReadInto(oFile, rDB, [this, &rDB](const CTable& rTable) {
            if (&rTable == &rDB.m_oMembers)
                MembersRead();
        });
        oFile.Close();
        bWhole = true;
    }
    catch (...)
    {
        // The open that asks for the club meets the same failure and reports it.
    }
    Ended(bWhole);
}

void CClubPreload::MembersRead()
{
    {
        const std::lock_guard oLock(m_oLock);
        m_bMembersRead = true;
    }
    m_oNews.notify_all();
    if (TEST_s_fnMembersRead)
        TEST_s_fnMembersRead();
}

void CClubPreload::Ended(bool bWhole)
{
    std::unique_ptr<CTBKDB> pDropped;   // a club nobody took and that failed goes outside the lock
    std::function<void()> fnEnded;
    {
        const std::lock_guard oLock(m_oLock);
        m_bEnded = true;
        m_bWhole = bWhole;
        if (!bWhole && !m_bTaken)
            pDropped = std::move(m_pDB);
        // Moved out so that it runs after the lock is released; a callback that calls Reading()
        // would otherwise deadlock.
        fnEnded = std::move(m_fnEnded);
    }
    m_oNews.notify_all();
    pDropped.reset();
    if (fnEnded)
        fnEnded();
}

std::unique_ptr<CTBKDB> CClubPreload::Take(const char* pszPath, uint16_t* pnVersion)
{
    std::unique_ptr<CTBKDB> pDB = TakeEarly(pszPath, nullptr);
    if (pDB != nullptr && !Finish(pnVersion))
        return nullptr;
    return pDB;
}

std::unique_ptr<CTBKDB> CClubPreload::TakeEarly(const char* pszPath, std::function<void()> fnEnded)
{
    // The same file (whatever path names it) in the same state.
    if (!m_oReader.joinable() || !SameFile(pszPath))
        return nullptr;
    std::unique_lock oLock(m_oLock);
    m_oNews.wait(oLock, [this] { return m_bMembersRead || m_bEnded; });
    // m_pDB is null after a failed read and after an earlier take. The stamp is compared again
    // because the wait may have been long.
    if (m_pDB == nullptr || !SameFile(pszPath))
        return nullptr;
    m_bTaken = true;
    if (!m_bEnded)
        m_fnEnded = std::move(fnEnded);
    return std::move(m_pDB);
}

bool CClubPreload::Reading() const
{
    const std::lock_guard oLock(m_oLock);
    return m_bTaken && !m_bEnded;
}

bool CClubPreload::Finish(uint16_t* pnVersion)
{
    if (m_oReader.joinable())
        m_oReader.join();
    if (!m_bWhole || !SameFile(m_strPath.c_str()))
        return false;
    if (pnVersion != nullptr)
        *pnVersion = m_nVersion;
    return true;
}

bool CClubPreload::SameFile(const char* pszPath) const
{
    // A file that could not be examined has the all-zero stamp, which matches nothing, not even
    // another missing file.
    return !(m_oStamp == CFileStamp{}) && StampOf(pszPath) == m_oStamp;
}

CClubPreload::CFileStamp CClubPreload::StampOf(const char* pszPath)
{
    struct stat oStat
    {
    };
    if (::stat(pszPath, &oStat) != 0)
        return CFileStamp{};
    return {static_cast<unsigned long long>(oStat.st_dev), static_cast<unsigned long long>(oStat.st_ino),
            static_cast<unsigned long long>(oStat.st_size), static_cast<long long>(oStat.st_mtim.tv_sec),
            static_cast<long long>(oStat.st_mtim.tv_nsec)};
}
