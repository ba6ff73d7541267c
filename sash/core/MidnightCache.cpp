#include "sash/core/MidnightCache.h"

#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"

#include <ctime>
#include <limits>

namespace
{
// Whether the earliest time value falls on the local day before
// CDate::Earliest() (13 December 1901 west of Greenwich), the one day whose
// midnight is out of range though some of it is not.
bool EarliestIsOnTheDayBefore()
{
    const time_t tEarliest = std::numeric_limits<int32_t>::min();
    struct tm oTm = {};
    localtime_r(&tEarliest, &oTm);
    return oTm.tm_year == 1 && oTm.tm_mon == 11 && oTm.tm_mday == 13;
}
}   // namespace

bool CMidnightCache::Midnight(int64_t nDays, int32_t& tMidnight)
{
    auto it = m_mapDays.find(nDays);
    if (it == m_mapDays.end())
    {
        int64_t tFound = NONE;
        const CDate oFirst = CDate::Earliest(), oLast = CDate::Latest();
        const int64_t nFirst = oFirst.Value() / CDate::SECS_PER_DAY, nLast = oLast.Value() / CDate::SECS_PER_DAY;
        if (nDays >= nFirst && nDays <= nLast)
        {
            const CDate oDay(static_cast<int32_t>(nDays * CDate::SECS_PER_DAY));
            const int32_t tValue = CLocalCalendar::ToTimeValue(oDay);
            // A midnight outside the 32-bit range comes back clamped, on another day.
            if (CLocalCalendar::ToDate(tValue) == oDay)
                tFound = tValue;
        }
        else if (nDays == nFirst - 1 && EarliestIsOnTheDayBefore())
            tFound = std::numeric_limits<int32_t>::min();   // the first instant of that day a value holds
        it = m_mapDays.emplace(nDays, tFound).first;
    }
    if (it->second == NONE)
        return false;
    tMidnight = static_cast<int32_t>(it->second);
    return true;
}
