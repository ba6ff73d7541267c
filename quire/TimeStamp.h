// CTimeStamp: the 16-byte timestamp record held by QRCT_TIMESTAMP columns,
// a broken-down local date and time with a sub-second part that is carried
// and compared but never interpreted. A plain value; it owns nothing.
#pragma once

#include <cstdint>
#include <ctime>

class CTimeStamp
{
public:
    // The time_t of the local wall-clock time the record names (mktime with
    // the daylight-saving flag left to the library); the fraction is dropped.
    time_t ToTimeT() const;
    // The calendar fields as a broken-down time for strftime, with no
    // time-zone conversion.
    struct tm ToTm() const;

    bool operator==(const CTimeStamp& rOther) const = default;

    int16_t m_nYear;        // full year, for example 2003
    uint16_t m_nMonth;      // 1 to 12
    uint16_t m_nDay;        // 1 to 31
    uint16_t m_nHour;       // 0 to 23
    uint16_t m_nMinute;     // 0 to 59
    uint16_t m_nSecond;     // 0 to 59
    uint32_t m_nFraction;   // sub-second part
};

static_assert(sizeof(CTimeStamp) == 16, "the timestamp image is 16 bytes");
