#include "app/club/ClubPreload.h"

#include "app/club/ClubFile.h"
#include "sash/core/File.h"

#include <sys/stat.h>
#include <exception>

CClubPreload::CClubPreload(const char* pszPath) : m_strPath(pszPath), m_oStamp(StampOf(pszPath))
{
    try
    {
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
    try
    {
        CFile oFile;
        oFile.Open(m_strPath.c_str(), CStream::GENERIC_READ);
        m_pDB = CClubFile::Read(oFile, &m_nVersion);
        oFile.Close();
    }
    catch (...)
    {
        // The open that asks for the club meets the same failure and reports it.
        m_pDB.reset();
    }
}

std::unique_ptr<CTBKDB> CClubPreload::Take(const char* pszPath, uint16_t* pnVersion)
{
    if (m_oReader.joinable())
        m_oReader.join();
    // The same file (whatever path names it) in the same state.
    if (m_oStamp == CFileStamp{} || !(StampOf(pszPath) == m_oStamp))
        return nullptr;
    if (m_pDB != nullptr && pnVersion != nullptr)
        *pnVersion = m_nVersion;
    return std::move(m_pDB);
}

CClubPreload::CFileStamp CClubPreload::StampOf(const char* pszPath)
{
    struct stat oStat{};
    if (::stat(pszPath, &oStat) != 0)
        return CFileStamp{};
    return {static_cast<unsigned long long>(oStat.st_dev), static_cast<unsigned long long>(oStat.st_ino),
            static_cast<unsigned long long>(oStat.st_size), static_cast<long long>(oStat.st_mtim.tv_sec),
            static_cast<long long>(oStat.st_mtim.tv_nsec)};
}
