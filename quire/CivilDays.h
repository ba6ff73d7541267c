// CCivilDays: the days of the proleptic Gregorian calendar counted from
// 1 January 1970, and back, by arithmetic alone: no time zone, no C library.
// The SQL values use it for their date texts and the server's binary dates.
// Holds nothing.
#pragma once

#include <cstdint>

class CCivilDays
{
public:
    CCivilDays() = delete;

    static constexpr int64_t SECS_PER_DAY = 86400;

    // Days since 1970-01-01 of year y, month m (1-12), day d (1-31).
    static constexpr int64_t FromCivil(int64_t y, unsigned m, unsigned d)
    {
        y -= m <= 2;
        const int64_t nEra = (y >= 0 ? y : y - 399) / 400;
        const unsigned nYearOfEra = static_cast<unsigned>(y - nEra * 400);
        const unsigned nDayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
        const unsigned nDayOfEra = nYearOfEra * 365 + nYearOfEra / 4 - nYearOfEra / 100 + nDayOfYear;
        return nEra * 146097 + static_cast<int64_t>(nDayOfEra) - 719468;
    }

    // The year, month and day of a day count.
    static constexpr void ToCivil(int64_t nDays, int64_t& y, unsigned& m, unsigned& d)
    {
        nDays += 719468;
        const int64_t nEra = (nDays >= 0 ? nDays : nDays - 146096) / 146097;
        const unsigned nDayOfEra = static_cast<unsigned>(nDays - nEra * 146097);
        const unsigned nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
        const unsigned nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
        const unsigned nShifted = (5 * nDayOfYear + 2) / 153;
        d = nDayOfYear - (153 * nShifted + 2) / 5 + 1;
        m = nShifted < 10 ? nShifted + 3 : nShifted - 9;
        y = static_cast<int64_t>(nYearOfEra) + nEra * 400 + (m <= 2);
    }

    // a / b rounded towards minus infinity. REQUIRES: b > 0
    static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && (a < 0)); }

    // Whether d is a day of month m of year y.
    static constexpr bool IsDay(int64_t y, unsigned m, unsigned d)
    {
        if (m < 1 || m > 12 || d < 1)
            return false;
        constexpr unsigned s_anDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool bLeap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return d <= s_anDays[m - 1] + (m == 2 && bLeap ? 1u : 0u);
    }
};
