// CClubDates: the time values that new rows of the club's tables start with,
// all taken from the local clock through the local calendar so that every
// date column holds local wall-clock time. Holds nothing.
#pragma once

#include <ctime>

class CDate;

class CClubDates
{
public:
    CClubDates() = delete;

    // The current local date and time.
    static time_t Now();
    // Local midnight of today.
    static time_t Today();
    // Local midnight of a date.
    static time_t Midnight(const CDate& rDate);
};
