#include "sash/core/LocalCalendar.h"

#include <algorithm>
#include <ctime>

namespace
{
constexpr int64_t kSecsPerDay = CDate::SECS_PER_DAY;

std::optional<int64_t> s_tFixedClock;   // a test's instant in place of the system clock

int32_t ClampTo32(int64_t tValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(tValue, INT32_MIN, INT32_MAX));
}

std::tm LocalFields(int64_t tValue)
{
    const std::time_t tTime = static_cast<std::time_t>(tValue);
    std::tm tmLocal{};
    if (localtime_r(&tTime, &tmLocal) == nullptr)
        tmLocal = std::tm{};
    return tmLocal;
}

// A calendar day as a number that orders as the days do.
int64_t DayKey(int iDay, int iMonth, int iYear)
{
    return int64_t{iYear} * 10000 + iMonth * 100 + iDay;
}

int64_t LocalDayKey(int64_t tValue)
{
    const std::tm tmLocal = LocalFields(tValue);
    return DayKey(tmLocal.tm_mday, tmLocal.tm_mon + 1, tmLocal.tm_year + 1900);
}

// Whether tValue is the first instant whose local day is the target day.
bool IsFirstInstant(int64_t tValue, int64_t nTargetKey)
{
    return LocalDayKey(tValue) == nTargetKey && LocalDayKey(tValue - 1) < nTargetKey;
}

// The first instant of the target day near tSeed, by bisection over the
// days around it; tSeed when the local days there do not bracket the target
// (a zone so odd that no instant of the day exists nearby).
int64_t FirstInstantNear(int64_t tSeed, int64_t nTargetKey)
{
    int64_t tBefore = tSeed - 2 * kSecsPerDay;      // its local day is before the target
    int64_t tAtOrAfter = tSeed + 2 * kSecsPerDay;   // its local day is the target or later
    if (!(LocalDayKey(tBefore) < nTargetKey && LocalDayKey(tAtOrAfter) >= nTargetKey))
        return tSeed;
    while (tAtOrAfter - tBefore > 1)
    {
        const int64_t tMiddle = tBefore + (tAtOrAfter - tBefore) / 2;
        (LocalDayKey(tMiddle) >= nTargetKey ? tAtOrAfter : tBefore) = tMiddle;
    }
    return tAtOrAfter;
}

std::tm ToFields(int iDay, int iMonth, int iYear, int iHours, int iMins, int iSecs)
{
    std::tm tmLocal{};
    tmLocal.tm_mday = iDay;
    tmLocal.tm_mon = iMonth - 1;
    tmLocal.tm_year = iYear - 1900;
    tmLocal.tm_hour = iHours;
    tmLocal.tm_min = iMins;
    tmLocal.tm_sec = iSecs;
    tmLocal.tm_isdst = -1;   // let the zone's rules decide
    return tmLocal;
}

int64_t DayKey(const CDate& rDate)
{
    int iDay = 0, iMonth = 0, iYear = 0;
    rDate.Get(iDay, iMonth, iYear);
    return DayKey(iDay, iMonth, iYear);
}

// The local fields as a CDateTime: a day before CDate::Earliest() becomes its
// first second, a moment past the 32-bit range the last second.
CDateTime FromFields(const std::tm& tmLocal)
{
    const int iDay = tmLocal.tm_mday, iMonth = tmLocal.tm_mon + 1, iYear = tmLocal.tm_year + 1900;
    const int64_t nKey = DayKey(iDay, iMonth, iYear);
    if (nKey < DayKey(CDate::Earliest()))
        return CDateTime(CDate::Earliest(), CTime());
    if (nKey > DayKey(CDate::Latest()))
        return CDateTime(INT32_MAX);
    // A leap second reads as the last second of its minute.
    const CTime oTime(tmLocal.tm_hour, tmLocal.tm_min, std::min(tmLocal.tm_sec, 59));
    return CDateTime(ClampTo32(int64_t{CDate(iDay, iMonth, iYear).Value()} + oTime.Value()));
}
}   // namespace

int32_t CLocalCalendar::ToTimeValue(const CDate& rDate)
{
    int iDay = 0, iMonth = 0, iYear = 0;
    rDate.Get(iDay, iMonth, iYear);
    const int64_t nTargetKey = DayKey(iDay, iMonth, iYear);

    std::tm tmMidnight = ToFields(iDay, iMonth, iYear, 0, 0, 0);
    const std::time_t tMidnight = std::mktime(&tmMidnight);
    // mktime fails with -1; the whole-day value is then a seed within hours.
    const int64_t tSeed = (tMidnight == static_cast<std::time_t>(-1)) ? rDate.Value() : tMidnight;
    if (IsFirstInstant(tSeed, nTargetKey))
        return ClampTo32(tSeed);
    // Midnight is skipped (or repeated) by a clock change on this day.
    return ClampTo32(FirstInstantNear(tSeed, nTargetKey));
}

CDate CLocalCalendar::ToDate(int32_t tValue)
{
    return FromFields(LocalFields(tValue)).Date();
}

CDateTime CLocalCalendar::ToDateTime(int32_t tValue)
{
    return FromFields(LocalFields(tValue));
}

int32_t CLocalCalendar::ToTimeValue(const CDateTime& rDateTime)
{
    int iDay = 0, iMonth = 0, iYear = 0, iHours = 0, iMins = 0, iSecs = 0;
    rDateTime.Get(iDay, iMonth, iYear, iHours, iMins, iSecs);
    std::tm tmLocal = ToFields(iDay, iMonth, iYear, iHours, iMins, iSecs);
    return ClampTo32(std::mktime(&tmLocal));
}

CDateTime CLocalCalendar::Now()
{
    return FromFields(LocalFields(s_tFixedClock ? *s_tFixedClock : std::time(nullptr)));
}

void CLocalCalendar::TestOnlyFixClock(std::optional<int64_t> tInstant)
{
    s_tFixedClock = tInstant;
}
