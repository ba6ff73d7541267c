// CTime: a time of day as one 32-bit number of seconds since midnight
// (0 to 86 399), with no time zone. It copies, compares and streams as that
// number; CDateTime adds one to a CDate.
#pragma once

#include "sash/core/String.h"

#include <compare>
#include <cstdint>

class CStream;

class CTime
{
public:
    // Format flags, concatenated in this order; a final ":" is removed.
    static constexpr unsigned FMT_HOURS = 0x01;   // "09:"
    static constexpr unsigned FMT_MINS = 0x02;    // "05:"
    static constexpr unsigned FMT_SECS = 0x04;    // "07"

    CTime() : m_nSecs(0) {}
    // REQUIRES: IsValid(iHours, iMins, iSecs)
    CTime(int iHours, int iMins, int iSecs);
    // A raw count of seconds since midnight; anything outside a day is
    // reported and reduced to its time of day.
    // REQUIRES: (nSecs >= 0) && (nSecs < CDate::SECS_PER_DAY)
    explicit CTime(int32_t nSecs);

    // A failed requirement is reported and leaves the time unchanged.
    // REQUIRES: (iHours >= 0) && (iHours <= 23), (iMins >= 0) && (iMins <= 59),
    //           (iSecs >= 0) && (iSecs <= 59)
    void Set(int iHours, int iMins, int iSecs);
    void Get(int& iHours, int& iMins, int& iSecs) const;
    // True when Set would accept these fields; reports nothing.
    static bool IsValid(int iHours, int iMins, int iSecs);

    // The local time of day from the system clock.
    static CTime Current();

    // The parts whose FMT_ bits are set, in the fixed order of the flags.
    CString Format(unsigned nFlags) const;
    // Reads "hours:minutes[:seconds]" (5 to 8 characters, each field through
    // CStrCvt::ParseInt; missing seconds are 0). False, with the time
    // unchanged, for any other shape or a field out of range; a field that is
    // not a number throws CStrCvtException. REQUIRES: pszText != nullptr
    bool Parse(const char* pszText);

    int32_t Value() const { return m_nSecs; }

    auto operator<=>(const CTime&) const = default;

    // The stream encoding: the 4 bytes of the value.
    void Read(CStream& rStream);
    void Write(CStream& rStream) const;

private:
    int32_t m_nSecs;   // seconds since midnight, 0 to 86 399
};
