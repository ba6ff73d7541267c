// CDate: a calendar date as one 32-bit number, the seconds from 1 January 1970
// to midnight of the date counted in whole days of 86 400 seconds with no time
// zone, so setting and reading a date agree in every zone. It copies, compares
// and streams as that number. The conversion between a CDate and a column's
// time value (local wall-clock time) is CLocalCalendar's, never this class's.
#pragma once

#include "sash/core/String.h"

#include <compare>
#include <cstdint>

class CStream;

class CDate
{
public:
    static constexpr int MIN_YEAR = 1901;
    static constexpr int MAX_YEAR = 2099;
    static constexpr int32_t SECS_PER_DAY = 86400;

    // Format flags, concatenated in this order; a final "/" or space is removed.
    static constexpr unsigned FMT_SHORT_DAY_NAME = 0x01;     // "Mon "
    static constexpr unsigned FMT_LONG_DAY_NAME = 0x02;      // "Monday "
    static constexpr unsigned FMT_DAY = 0x04;                // "05/"
    static constexpr unsigned FMT_SHORT_MONTH_NAME = 0x08;   // "Jan"
    static constexpr unsigned FMT_LONG_MONTH_NAME = 0x10;    // "January"
    static constexpr unsigned FMT_MONTH = 0x20;              // "01/"
    static constexpr unsigned FMT_SHORT_YEAR = 0x40;         // "70"
    static constexpr unsigned FMT_LONG_YEAR = 0x80;          // "1970"

    CDate() : m_tDate(0) {}
    // REQUIRES: IsValid(iDay, iMonth, iYear)
    CDate(int iDay, int iMonth, int iYear);
    // The day of a whole-day time value: the value truncated down to its day.
    // The hours before the first whole day (13 December 1901, whose midnight
    // no 32-bit value holds) give Earliest().
    explicit CDate(int32_t tValue);

    // Every field must be in range and the date must be one a 32-bit value
    // holds (Earliest() to Latest()); a failed requirement is reported and
    // leaves the date unchanged.
    // REQUIRES: (iYear >= MIN_YEAR) && (iYear <= MAX_YEAR), (iMonth >= 1) && (iMonth <= 12),
    //           (iDay >= 1) && (iDay <= DaysInMonth(iMonth, iYear)), the date within Earliest()..Latest()
    void Set(int iDay, int iMonth, int iYear);
    // The fields of the stored value: day 1-31, month 1-12, four-digit year.
    void Get(int& iDay, int& iMonth, int& iYear) const;

    // REQUIRES: (iYear >= MIN_YEAR) && (iYear <= MAX_YEAR), (iMonth >= 1) && (iMonth <= 12)
    // A failed requirement is reported; a month outside 1-12 gives 0.
    static int DaysInMonth(int iMonth, int iYear);
    // True when Set would accept these fields; reports nothing.
    static bool IsValid(int iDay, int iMonth, int iYear);

    // Monday 0 to Sunday 6.
    int DayOfWeek() const;

    // The local calendar date from the system clock.
    static CDate Today();
    // The range of dates the user can pick: 1 January 1970 to 1 January 2038.
    static CDate Min();
    static CDate Max();
    // The first and last date a 32-bit value holds: 14 December 1901 and
    // 19 January 2038 (wider than Min()-Max()).
    static CDate Earliest();
    static CDate Latest();

    // The parts whose FMT_ bits are set, in the fixed order of the flags.
    CString Format(unsigned nFlags) const;
    // Reads "day/month/year" (8 to 10 characters, each field through
    // CStrCvt::ParseInt). False, with the date unchanged, for any other shape
    // or a date Set would refuse; a field that is not a number throws
    // CStrCvtException. REQUIRES: pszText != nullptr
    bool Parse(const char* pszText);

    // The numbers of a date or time text split at cSep, shared by the text
    // forms of CDate and CTime: each field through CStrCvt::ParseInt, read as
    // decimal (a leading zero does not make "08" octal). Returns how many
    // fields there were, or -1 for more than 3. Throws CStrCvtException for a
    // field that is not a number. REQUIRES: pszText != nullptr
    static int ParseFields(const char* pszText, char cSep, int (&aFields)[3]);

    int32_t Value() const { return m_tDate; }

    auto operator<=>(const CDate&) const = default;

    // The stream encoding: the 4 bytes of the value.
    void Read(CStream& rStream);
    void Write(CStream& rStream) const;

private:
    static CDate FromDayNumber(int64_t nDays);   // clamped to Earliest()..Latest()

    int32_t m_tDate;   // seconds from 1 Jan 1970 to the date, whole days, no zone
};
