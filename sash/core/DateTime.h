// CDateTime: a date and a time of day as one 32-bit number, a CDate value plus
// a CTime value (whole-day arithmetic, no time zone). Its date part is the
// value truncated down to its day, its time part what remains.
#pragma once

#include "sash/core/Date.h"
#include "sash/core/Time.h"

#include <compare>
#include <cstdint>

class CStream;

class CDateTime
{
public:
    CDateTime() : m_tDateTime(0) {}
    // The sum of the two values. A sum past 19 January 2038 03:14:07 does not
    // fit in 32 bits: it is reported and held as that last second.
    // REQUIRES: the sum fits in 32 bits
    CDateTime(const CDate& rDate, const CTime& rTime);
    // A raw value of this arithmetic.
    explicit CDateTime(int32_t tValue) : m_tDateTime(tValue) {}

    // A failed requirement is reported and leaves the value unchanged.
    // REQUIRES: CDate::IsValid(iDay, iMonth, iYear), CTime::IsValid(iHours, iMins, iSecs),
    //           the sum fits in 32 bits
    void Set(int iDay, int iMonth, int iYear, int iHours, int iMins, int iSecs);
    void Get(int& iDay, int& iMonth, int& iYear, int& iHours, int& iMins, int& iSecs) const;

    CDate Date() const;
    CTime Time() const;

    // 1 January 1970 00:00:00 and 1 January 2038 23:59:59.
    static CDateTime Min();
    static CDateTime Max();
    // The local date and time of day from the system clock.
    static CDateTime Current();

    int32_t Value() const { return m_tDateTime; }

    auto operator<=>(const CDateTime&) const = default;

    // The stream encoding: the 4 bytes of the value.
    void Read(CStream& rStream);
    void Write(CStream& rStream) const;

private:
    int32_t m_tDateTime;   // a CDate value plus a CTime value
};
