/*
 * Converts the record's calendar fields to the C library's forms: year 2003 and month 7 become
 * tm_year 103 and tm_mon 6.
 */
#include "quire/TimeStamp.h"

struct tm CTimeStamp::ToTm() const
{
    struct tm oTm = {};
    oTm.tm_year = m_nYear - 1900;
    oTm.tm_mon = m_nMonth - 1;
    oTm.tm_mday = m_nDay;
    oTm.tm_hour = m_nHour;
    oTm.tm_min = m_nMinute;
    oTm.tm_sec = m_nSecond;
    return oTm;
}

time_t CTimeStamp::ToTimeT() const
{
    struct tm oTm = ToTm();
    oTm.tm_isdst = -1;   // the library decides whether summer time applies
    return mktime(&oTm);
}
