// Switches the process to a time zone (TZ) for one scope and back to what
// it was, set or unset, afterwards; for tests that read local time. Given an
// instant, it also stops the program's clock there for the scope, so that
// "today" and "now" are what the test chose, whenever it runs.
#pragma once

#include "support/EnvScope.h"

#include <cstdint>
#include <optional>

class CZoneScope
{
public:
    explicit CZoneScope(const char* pszZone);
    // The zone, and the clock at tInstant (seconds since the epoch).
    CZoneScope(const char* pszZone, int64_t tInstant);
    ~CZoneScope();
    CZoneScope(const CZoneScope&) = delete;
    CZoneScope& operator=(const CZoneScope&) = delete;

private:
    std::optional<CEnvScope> m_oTZ;   // TZ for the scope, put back before the zone is read again
    bool m_bClockFixed = false;       // the clock was stopped here, to be given back
};
