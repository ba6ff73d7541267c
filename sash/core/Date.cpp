#include "sash/core/Date.h"

#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrTok.h"

#include <algorithm>
#include <cstring>

// A requirement that, when it fails, is reported and makes the caller return.
// The condition is tested apart from ASSERT so that a release build, where
// ASSERT is compiled out, still refuses the bad arguments.
#define REQUIRE_OR_RETURN(expr, result)                                                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expr))                                                                                                   \
        {                                                                                                              \
            ASSERT(expr);                                                                                              \
            return result;                                                                                             \
        }                                                                                                              \
    } while (false)

namespace
{
const char* const kShortDayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kLongDayNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char* const kShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
const int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day numbers (days from 1 Jan 1970) whose midnight a signed 32-bit count
// of seconds holds: 14 Dec 1901 and 19 Jan 2038.
constexpr int64_t kFirstDayNumber = -24855;
constexpr int64_t kLastDayNumber = 24855;

// 1 Jan 1970 was a Thursday.
constexpr int kEpochDayOfWeek = 3;

int64_t FloorDiv(int64_t nValue, int64_t nDivisor)
{
    return nValue / nDivisor - ((nValue % nDivisor) < 0 ? 1 : 0);
}

// Within MIN_YEAR..MAX_YEAR this is "divisible by 4"; the century rule keeps
// the clock's years outside that range right as well.
bool IsLeapYear(int64_t nYear)
{
    return (nYear % 4 == 0) && ((nYear % 100 != 0) || (nYear % 400 == 0));
}

// REQUIRES: 1 <= iMonth <= 12
int MonthLength(int iMonth, int64_t nYear)
{
    return kMonthLengths[iMonth - 1] + ((iMonth == 2 && IsLeapYear(nYear)) ? 1 : 0);
}

// Days from 1 Jan 1970 to the date: the whole years and months before it plus
// the day, counted in 400-year cycles of the calendar (146 097 days each),
// with each year starting in March so that February's extra day comes last.
int64_t DayNumber(int64_t nYear, int iMonth, int iDay)
{
    nYear -= (iMonth <= 2) ? 1 : 0;
    const int64_t nEra = FloorDiv(nYear, 400);
    const int64_t nYearOfEra = nYear - nEra * 400;
    const int64_t nMarchMonth = (iMonth + 9) % 12;   // March 0 .. February 11
    const int64_t nDayOfYear = (153 * nMarchMonth + 2) / 5 + iDay - 1;
    const int64_t nDayOfEra = nYearOfEra * 365 + nYearOfEra / 4 - nYearOfEra / 100 + nDayOfYear;
    return nEra * 146097 + nDayOfEra - 719468;
}

// The inverse of DayNumber.
void CivilDate(int64_t nDays, int& iDay, int& iMonth, int& iYear)
{
    nDays += 719468;
    const int64_t nEra = FloorDiv(nDays, 146097);
    const int64_t nDayOfEra = nDays - nEra * 146097;
    const int64_t nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    const int64_t nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    const int64_t nMarchMonth = (5 * nDayOfYear + 2) / 153;
    iDay = static_cast<int>(nDayOfYear - (153 * nMarchMonth + 2) / 5 + 1);
    iMonth = static_cast<int>(nMarchMonth < 10 ? nMarchMonth + 3 : nMarchMonth - 9);
    iYear = static_cast<int>(nYearOfEra + nEra * 400 + (iMonth <= 2 ? 1 : 0));
}

bool InRange(int64_t nDays)
{
    return (nDays >= kFirstDayNumber) && (nDays <= kLastDayNumber);
}

void AppendTwoDigits(CString& strText, int nValue, const char* pszAfter)
{
    CString strPart;
    strPart.Format("%02d%s", nValue, pszAfter);
    strText += strPart;
}

void AppendWord(CString& strText, const char* pszWord, const char* pszAfter)
{
    strText += pszWord;
    strText += pszAfter;
}
}   // namespace

// Raises the hours of the day before the first whole day of the 32-bit range
// to that day; only the limits themselves reach the upper clamp.
CDate CDate::FromDayNumber(int64_t nDays)
{
    CDate oDate;
    oDate.m_tDate = static_cast<int32_t>(std::clamp(nDays, kFirstDayNumber, kLastDayNumber) * SECS_PER_DAY);
    return oDate;
}

CDate::CDate(int iDay, int iMonth, int iYear) : m_tDate(0)
{
    Set(iDay, iMonth, iYear);
}

CDate::CDate(int32_t tValue) : m_tDate(FromDayNumber(FloorDiv(tValue, SECS_PER_DAY)).m_tDate)
{
}

void CDate::Set(int iDay, int iMonth, int iYear)
{
    REQUIRE_OR_RETURN((iYear >= MIN_YEAR) && (iYear <= MAX_YEAR), );
    REQUIRE_OR_RETURN((iMonth >= 1) && (iMonth <= 12), );
    REQUIRE_OR_RETURN((iDay >= 1) && (iDay <= DaysInMonth(iMonth, iYear)), );
    const int64_t nDays = DayNumber(iYear, iMonth, iDay);
    REQUIRE_OR_RETURN(InRange(nDays), );
    m_tDate = static_cast<int32_t>(nDays * SECS_PER_DAY);
}

void CDate::Get(int& iDay, int& iMonth, int& iYear) const
{
    CivilDate(FloorDiv(m_tDate, SECS_PER_DAY), iDay, iMonth, iYear);
}

int CDate::DaysInMonth(int iMonth, int iYear)
{
    ASSERT((iYear >= MIN_YEAR) && (iYear <= MAX_YEAR));
    REQUIRE_OR_RETURN((iMonth >= 1) && (iMonth <= 12), 0);
    return MonthLength(iMonth, iYear);
}

bool CDate::IsValid(int iDay, int iMonth, int iYear)
{
    return (iYear >= MIN_YEAR) && (iYear <= MAX_YEAR) && (iMonth >= 1) && (iMonth <= 12) && (iDay >= 1) &&
           (iDay <= MonthLength(iMonth, iYear)) && InRange(DayNumber(iYear, iMonth, iDay));
}

int CDate::DayOfWeek() const
{
    // Floored, so that the days before 1970 count on in the same week.
    const int64_t nDays = FloorDiv(m_tDate, SECS_PER_DAY) + kEpochDayOfWeek;
    return static_cast<int>(nDays - FloorDiv(nDays, 7) * 7);
}

CDate CDate::Today()
{
    return CLocalCalendar::Now().Date();
}

CDate CDate::Min()
{
    return CDate(0);
}

CDate CDate::Max()
{
    return FromDayNumber(DayNumber(2038, 1, 1));
}

CDate CDate::Earliest()
{
    return FromDayNumber(kFirstDayNumber);
}

CDate CDate::Latest()
{
    return FromDayNumber(kLastDayNumber);
}

CString CDate::Format(unsigned nFlags) const
{
    int iDay = 0, iMonth = 0, iYear = 0;
    Get(iDay, iMonth, iYear);
    const int iWeekDay = DayOfWeek();

    CString strText;
    if (nFlags & FMT_SHORT_DAY_NAME)
        AppendWord(strText, kShortDayNames[iWeekDay], " ");
    if (nFlags & FMT_LONG_DAY_NAME)
        AppendWord(strText, kLongDayNames[iWeekDay], " ");
    if (nFlags & FMT_DAY)
        AppendTwoDigits(strText, iDay, "/");
    if (nFlags & FMT_SHORT_MONTH_NAME)
        AppendWord(strText, kShortMonthNames[iMonth - 1], "");
    if (nFlags & FMT_LONG_MONTH_NAME)
        AppendWord(strText, kLongMonthNames[iMonth - 1], "");
    if (nFlags & FMT_MONTH)
        AppendTwoDigits(strText, iMonth, "/");
    if (nFlags & FMT_SHORT_YEAR)
        AppendTwoDigits(strText, iYear % 100, "");
    if (nFlags & FMT_LONG_YEAR)
        AppendTwoDigits(strText, iYear, "");

    const int nLength = strText.Length();
    if (nLength > 0 && (strText[nLength - 1] == '/' || strText[nLength - 1] == ' '))
        strText.Delete(nLength - 1, 1);
    return strText;
}

bool CDate::Parse(const char* pszText)
{
    GUARD(pszText != nullptr, false);
    const size_t nLength = std::strlen(pszText);
    if (nLength < 8 || nLength > 10)
        return false;

    int aFields[3] = {};   // day, month, year
    if (ParseFields(pszText, '/', aFields) != 3 || !IsValid(aFields[0], aFields[1], aFields[2]))
        return false;
    Set(aFields[0], aFields[1], aFields[2]);
    return true;
}

int CDate::ParseFields(const char* pszText, char cSep, int (&aFields)[3])
{
    GUARD(pszText != nullptr, 0);
    const char szSeps[2] = {cSep, '\0'};
    int nFields = 0;
    for (CStrTok oTok(pszText, szSeps); oTok.MoreTokens(); ++nFields)
    {
        if (nFields == 3)
            return -1;
        const CString strField = oTok.NextToken();
        // Day and month texts such as "08" are decimal, not octal.
        const char* pszDigits = strField;
        while (pszDigits[0] == '0' && pszDigits[1] >= '0' && pszDigits[1] <= '9')
            ++pszDigits;
        aFields[nFields] = CStrCvt::ParseInt(pszDigits);
    }
    return nFields;
}
