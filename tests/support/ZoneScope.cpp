/*
 * Changes TZ through a CEnvScope and has the C library read it again after each change.
 */
#include "support/ZoneScope.h"

#include "sash/core/LocalCalendar.h"

#include <ctime>

CZoneScope::CZoneScope(const char* pszZone)
{
    m_oTZ.emplace("TZ", pszZone);
    tzset();
}

CZoneScope::CZoneScope(const char* pszZone, int64_t tInstant) : CZoneScope(pszZone)
{
    CLocalCalendar::TestOnlyFixClock(tInstant);
    m_bClockFixed = true;
}

CZoneScope::~CZoneScope()
{
    if (m_bClockFixed)
        CLocalCalendar::TestOnlyFixClock(std::nullopt);
    // TZ goes back first, or tzset would read the scope's zone again.
    m_oTZ.reset();
    tzset();
}
