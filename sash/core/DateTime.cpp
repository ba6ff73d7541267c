/*
 * Packs a date and a time of day into one count of seconds and splits it again. Sums are made in
 * 64 bits and checked before being narrowed: the constructor caps one that is too large, while Set
 * refuses it.
 */
#include "sash/core/DateTime.h"

#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>

namespace
{
// The sum of a date and a time, which past 19 Jan 2038 03:14:07 leaves the
// 32-bit range.
int64_t SumOf(const CDate& rDate, const CTime& rTime)
{
    return int64_t{rDate.Value()} + rTime.Value();
}
}   // namespace

CDateTime::CDateTime(const CDate& rDate, const CTime& rTime)
{
    const int64_t tSum = SumOf(rDate, rTime);
    ASSERT(tSum <= INT32_MAX);
    m_tDateTime = static_cast<int32_t>(std::min<int64_t>(tSum, INT32_MAX));
}

void CDateTime::Set(int iDay, int iMonth, int iYear, int iHours, int iMins, int iSecs)
{
    // Set reports any field out of range on its own part.
    CDate oDate;
    CTime oTime;
    oDate.Set(iDay, iMonth, iYear);
    oTime.Set(iHours, iMins, iSecs);
    // A refused date stays at its default of 0, so without this return it would be stored as 1
    // January 1970.
    if (!CDate::IsValid(iDay, iMonth, iYear) || !CTime::IsValid(iHours, iMins, iSecs))
        return;
    const int64_t tSum = SumOf(oDate, oTime);
    GUARD(tSum <= INT32_MAX);
    m_tDateTime = static_cast<int32_t>(tSum);
}

void CDateTime::Get(int& iDay, int& iMonth, int& iYear, int& iHours, int& iMins, int& iSecs) const
{
    Date().Get(iDay, iMonth, iYear);
    Time().Get(iHours, iMins, iSecs);
}

CDate CDateTime::Date() const
{
    return CDate(m_tDateTime);
}

CTime CDateTime::Time() const
{
    // A remainder takes the sign of the value, so a day is added and the result reduced again: -1
    // gives 86399, not -1.
    return CTime(((m_tDateTime % CDate::SECS_PER_DAY) + CDate::SECS_PER_DAY) % CDate::SECS_PER_DAY);
}

CDateTime CDateTime::Min()
{
    return CDateTime(CDate::Min(), CTime());
}

CDateTime CDateTime::Max()
{
    return CDateTime(CDate::Max(), CTime(23, 59, 59));
}

CDateTime CDateTime::Current()
{
    return CLocalCalendar::Now();
}
