/*
 * Keeps a time of day as one number, the seconds since midnight, and converts it to and from
 * hours, minutes and seconds or text. Set and Get do the arithmetic; Format builds on Get, and
 * Parse checks its fields before handing them to Set.
 */
#include "sash/core/Time.h"

#include "sash/core/Date.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"

#include <cstring>

// A requirement that, when it fails, is reported and makes the caller return.
// The condition is tested apart from ASSERT so that a release build, where
// ASSERT is compiled out, still refuses the bad arguments.
#define REQUIRE_OR_RETURN(expr)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expr))                                                                                                   \
        {                                                                                                              \
            ASSERT(expr);                                                                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

namespace
{
constexpr int32_t kSecsPerHour = 3600;
constexpr int32_t kSecsPerMin = 60;
}   // namespace

// Starts at midnight, which remains the value if Set refuses the fields.
CTime::CTime(int iHours, int iMins, int iSecs) : m_nSecs(0)
{
    Set(iHours, iMins, iSecs);
}

CTime::CTime(int32_t nSecs) : m_nSecs(nSecs)
{
    ASSERT((nSecs >= 0) && (nSecs < CDate::SECS_PER_DAY));
    // In C++ the remainder takes the sign of the dividend, so the day is added and the remainder
    // taken again: -1 ends as SECS_PER_DAY - 1.
    m_nSecs = ((nSecs % CDate::SECS_PER_DAY) + CDate::SECS_PER_DAY) % CDate::SECS_PER_DAY;
}

void CTime::Set(int iHours, int iMins, int iSecs)
{
    // All three checks precede the assignment, so a refused call leaves the old time unchanged.
    REQUIRE_OR_RETURN((iHours >= 0) && (iHours <= 23));
    REQUIRE_OR_RETURN((iMins >= 0) && (iMins <= 59));
    REQUIRE_OR_RETURN((iSecs >= 0) && (iSecs <= 59));
    m_nSecs = iHours * kSecsPerHour + iMins * kSecsPerMin + iSecs;
}

void CTime::Get(int& iHours, int& iMins, int& iSecs) const
{
    // For example, 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds.
    iHours = m_nSecs / kSecsPerHour;
    iMins = (m_nSecs % kSecsPerHour) / kSecsPerMin;
    iSecs = m_nSecs % kSecsPerMin;
}

bool CTime::IsValid(int iHours, int iMins, int iSecs)
{
    return (iHours >= 0) && (iHours <= 23) && (iMins >= 0) && (iMins <= 59) && (iSecs >= 0) && (iSecs <= 59);
}

CTime CTime::Current()
{
    return CLocalCalendar::Now().Time();
}

CString CTime::Format(unsigned nFlags) const
{
    int iHours = 0, iMins = 0, iSecs = 0;
    Get(iHours, iMins, iSecs);

    CString strText, strPart;
    if (nFlags & FMT_HOURS)
    {
        strPart.Format("%02d:", iHours);
        strText += strPart;
    }
    if (nFlags & FMT_MINS)
    {
        strPart.Format("%02d:", iMins);
        strText += strPart;
    }
    if (nFlags & FMT_SECS)
    {
        strPart.Format("%02d", iSecs);
        strText += strPart;
    }

    const int nLength = strText.Length();
    // Hours and minutes bring their own colon, so a text without seconds ends in one: "09:05:"
    // becomes "09:05". With no flag set the text is empty and nothing is cut.
    if (nLength > 0 && strText[nLength - 1] == ':')
        strText.Delete(nLength - 1, 1);
    return strText;
}

bool CTime::Parse(const char* pszText)
{
    GUARD(pszText != nullptr, false);
    const size_t nLength = std::strlen(pszText);
    // Fits "09:05" up to "09:05:07"; a short form such as "9:05" is refused.
    if (nLength < 5 || nLength > 8)
        return false;

    int aFields[3] = {};   // hours, minutes and seconds (0 when missing)
    const int nFields = CDate::ParseFields(pszText, ':', aFields);
    // Validated before Set, so bad input returns false without raising its assertion and the
    // object keeps its time.
    if (nFields < 2 || !IsValid(aFields[0], aFields[1], aFields[2]))
        return false;
    Set(aFields[0], aFields[1], aFields[2]);
    return true;
}
