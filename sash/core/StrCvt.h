// CStrCvt: the conversions between numbers and text, all static. Formatting
// cannot fail; parsing reads the whole text or throws CStrCvtException
// ("Invalid format"), so a caller never gets half a number.
#pragma once

#include "sash/core/String.h"

class CStrCvt
{
public:
    CStrCvt() = delete;

    // Decimal text, with a leading minus sign for a negative value.
    static CString FormatInt(int nValue);
    static CString FormatLong(long nValue);
    // Up to 15 significant digits, the shortest of fixed or exponent notation
    // as printf's %.15g gives it: 12 -> "12", 0.5 -> "0.5", 1e20 -> "1e+20".
    static CString FormatDouble(double dValue);

    // strtol with base 0: "0x1F" is hexadecimal, "010" octal; leading white
    // space and a sign are accepted; the empty text is 0. Throws
    // CStrCvtException for any character left over (trailing spaces too) and
    // for a value out of range (of int for ParseInt, of long for ParseLong).
    // REQUIRES: pszText != nullptr
    static int ParseInt(const char* pszText);
    static long ParseLong(const char* pszText);
    // strtod, with the same rules: the whole text or an exception, and a value
    // too large (or too small) for a double is refused, as are the texts of
    // an infinity and of not-a-number ("inf", "nan").
    // REQUIRES: pszText != nullptr
    static double ParseDouble(const char* pszText);
};
