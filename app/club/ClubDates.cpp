/*
 * Turns local dates and times into time values through CLocalCalendar; Today uses Midnight, so the
 * two agree for the same day.
 */
#include "app/club/ClubDates.h"

#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/LocalCalendar.h"

time_t CClubDates::Now()
{
    return CLocalCalendar::ToTimeValue(CDateTime::Current());
}

time_t CClubDates::Today()
{
    return Midnight(CDate::Today());
}

time_t CClubDates::Midnight(const CDate& rDate)
{
    return CLocalCalendar::ToTimeValue(rDate);
}
