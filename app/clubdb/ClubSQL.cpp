/*
 * Sorts a club's target into server or SQLite file by how its text begins, and builds everything
 * else on that choice. IsDatabase, Shown and Open each ask IsServer first, and HoldsPassword
 * compares a server target with what Shown makes of it, so a new way of writing a server has to be
 * taught to IsServer and Shown together. Export and Import hand the work to CSharedClub; an import
 * has to open the shared club before taking the club out of it.
 */
#include "app/clubdb/ClubSQL.h"

#include "app/club/TBKDB.h"
#include "app/clubdb/SharedClub.h"
#include "quire/SQLSource.h"
#include "quire/sql/postgres/PostgresSource.h"
#include "quire/sql/sqlite/SQLiteSource.h"

#include <cstdio>
#include <cstring>

namespace
{
// A connection string ("service=club user=tom") without its "password=" word.
std::string WithoutPasswordWord(const std::string& strTarget)
{
    // Splits at spaces and joins the kept words with one space: "service=club password=x user=tom"
    // gives "service=club user=tom".
    std::string strShown;
    size_t nStart = 0;
    while (nStart < strTarget.size())
    {
        size_t nEnd = strTarget.find(' ', nStart);
        if (nEnd == std::string::npos)
            nEnd = strTarget.size();
        const std::string strWord = strTarget.substr(nStart, nEnd - nStart);
        // A search from the end limited to position 0 tests the beginning of the word alone, so a
        // value that merely contains "password=" stays.
        if (!strWord.empty() && strWord.rfind("password=", 0) != 0)
            strShown += (strShown.empty() ? "" : " ") + strWord;
        nStart = nEnd + 1;
    }
    return strShown;
}
}   // namespace

bool CClubSQL::IsServer(const char* pszTarget)
{
    return std::strncmp(pszTarget, "postgresql://", 13) == 0 || std::strncmp(pszTarget, "postgres://", 11) == 0 ||
           std::strncmp(pszTarget, "service=", 8) == 0;
}

bool CClubSQL::IsDatabase(const char* pszTarget)
{
    if (IsServer(pszTarget))
        return true;
    static const char s_szMagic[] = "SQLite format 3";   // with its NUL: the file's first 16 bytes
    std::FILE* pFile = std::fopen(pszTarget, "rb");
    if (pFile == nullptr)
        return false;
    char acHead[sizeof(s_szMagic)] = {};
    // A file shorter than the 16 bytes, an empty one included, counts as no database.
    const bool bRead = std::fread(acHead, 1, sizeof(acHead), pFile) == sizeof(acHead);
    std::fclose(pFile);
    return bRead && std::memcmp(acHead, s_szMagic, sizeof(s_szMagic)) == 0;
}

bool CClubSQL::HoldsPassword(const char* pszTarget)
{
    return IsServer(pszTarget) && Shown(pszTarget) != pszTarget;
}

std::string CClubSQL::Shown(const char* pszTarget)
{
    std::string strShown = pszTarget;
    if (!IsServer(pszTarget))
        return strShown;
    if (std::strncmp(pszTarget, "service=", 8) == 0)
        return WithoutPasswordWord(strShown);
    // postgresql://[user[:password]@][host][:port][/dbname][?name=value&...]
    const size_t nAuthority = strShown.find("://") + 3;
    const size_t nAt = strShown.find('@', nAuthority);
    const size_t nPath = strShown.find_first_of("/?", nAuthority);
    // An "@" after the first "/" or "?" belongs to the path or the parameters, not to the user
    // name.
    if (nAt != std::string::npos && (nPath == std::string::npos || nAt < nPath))
    {
        const size_t nColon = strShown.find(':', nAuthority);
        // Without a colon the position is npos, which is never below nAt; a port's colon comes
        // after the "@". "tom:x@host" becomes "tom@host".
        if (nColon < nAt)
            strShown.erase(nColon, nAt - nColon);
    }
    const size_t nQuery = strShown.find('?');
    if (nQuery == std::string::npos)
        return strShown;
    std::string strParams;
    // The bound includes the text's end, so a target ending in "?" or "&" gives one last empty
    // parameter, which is dropped.
    for (size_t nStart = nQuery + 1; nStart <= strShown.size();)
    {
        size_t nEnd = strShown.find('&', nStart);
        if (nEnd == std::string::npos)
            nEnd = strShown.size();
        const std::string strParam = strShown.substr(nStart, nEnd - nStart);
        if (strParam.rfind("password=", 0) != 0 && !strParam.empty())
            strParams += (strParams.empty() ? "" : "&") + strParam;
        nStart = nEnd + 1;
    }
    // The "?" goes with the old parameters and returns only when one is left: "?password=x&a=b"
    // becomes "?a=b".
    strShown.erase(nQuery);
    return strParams.empty() ? strShown : strShown + "?" + strParams;
}

std::unique_ptr<CSQLSource> CClubSQL::Open(const char* pszTarget, bool bCreate)
{
    if (IsServer(pszTarget))
        return std::make_unique<CPostgresSource>(pszTarget);
    return std::make_unique<CSQLiteSource>(pszTarget, bCreate);
}

std::string CClubSQL::Title(const CSQLSource& rSource, const char* pszTarget)
{
    const auto* pServer = dynamic_cast<const CPostgresSource*>(&rSource);
    return pServer != nullptr ? pServer->Title() : std::string(pszTarget);
}

void CClubSQL::Export(CTBKDB& rDB, CSQLSource& rSource)
{
    CSharedClub::ExportCopy(rDB, rSource);
}

std::unique_ptr<CTBKDB> CClubSQL::Import(CSQLSource& rSource)
{
    CSharedClub oShared(rSource);
    oShared.Open();
    return oShared.TakeClub();
}
