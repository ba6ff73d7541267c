/*
 * Saves TZ, sets the new zone and later restores or unsets it, calling tzset after both changes so
 * that the C library takes them up.
 */
#include "support/ZoneScope.h"

#include <cstdlib>
#include <ctime>

CZoneScope::CZoneScope(const char* pszZone)
{
    if (const char* pszOld = std::getenv("TZ"))
        m_strOld = pszOld;
    setenv("TZ", pszZone, 1);
    tzset();
}

CZoneScope::~CZoneScope()
{
    if (m_strOld)
        setenv("TZ", m_strOld->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
