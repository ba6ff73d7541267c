// CLocalCalendar: the one place where a calendar date meets a time value of a
// date column. Every date and date-time column holds a signed 32-bit time_t of
// local wall-clock time, the same kind of value the system clock stamps. A
// picked date is stored as local midnight of that day and turned back into a
// day through the local calendar, so a date picked, stored, shown and picked
// again is the same day in every time zone, while CDate keeps its zone-free
// whole-day arithmetic. Code that moves a CDate or CDateTime into or out of a
// column converts through here and nowhere else. Holds nothing.
//
// Range: every date from CDate::Min() to CDate::Max() fits in every zone. A
// local time outside the signed 32-bit range is clamped to the nearer end of
// that range, and a value whose local day a CDate cannot hold becomes
// CDate::Earliest() or CDate::Latest(); nothing is reported, since these are
// limits of the stored format rather than misuse.
#pragma once

#include "sash/core/Date.h"
#include "sash/core/DateTime.h"

#include <cstdint>
#include <optional>

class CLocalCalendar
{
public:
    // The first instant of the day in the local zone: local midnight, or the
    // first valid time of the day where a clock change skips midnight.
    static int32_t ToTimeValue(const CDate& rDate);
    // The local calendar day of a time value.
    static CDate ToDate(int32_t tValue);

    // The local wall-clock date and time of a time value (a leap second
    // reads as second 59).
    static CDateTime ToDateTime(int32_t tValue);
    // The time value of a local wall-clock date and time. A time that a
    // clock change skips or repeats resolves as the C library's mktime does.
    static int32_t ToTimeValue(const CDateTime& rDateTime);

    // The local wall-clock date and time from the system clock, read once
    // (the source of CDate::Today, CTime::Current and CDateTime::Current).
    static CDateTime Now();
    // A test's clock: while set, Now reads this instant (seconds since the
    // epoch) instead of the system clock, so that "today" is a day the test
    // chose; nullopt gives the system clock back.
    static void TestOnlyFixClock(std::optional<int64_t> tInstant);
};
