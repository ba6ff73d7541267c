// CMidnightCache: local midnight (CLocalCalendar::ToTimeValue) of calendar
// days, each day worked out once. A read of a date column over many rows
// meets the same few hundred days again and again, and every conversion asks
// the C library for the zone's rules, which it reads again each time. One
// cache serves one piece of work (a read), during which the zone does not
// change. It owns its map of days.
#pragma once

#include <cstdint>
#include <unordered_map>

class CMidnightCache
{
public:
    // The time value of the first instant of the local day nDays after
    // 1 January 1970 (a day of the proleptic Gregorian calendar) that a
    // 32-bit time value holds: its midnight, or the earliest time value on
    // the first day, whose midnight lies before the range. False for a day
    // no time value falls on.
    bool Midnight(int64_t nDays, int32_t& tMidnight);

private:
    std::unordered_map<int64_t, int64_t> m_mapDays;   // day -> midnight, or NONE
    static constexpr int64_t NONE = INT64_MIN;
};
