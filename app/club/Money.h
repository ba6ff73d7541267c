// CMoney: the club's money rules in one place. Every amount is a signed 32-bit
// whole number of pence; it is typed as pounds with two decimals, rounded to
// the nearest penny, and shown as pounds with "%.2f". Holds nothing.
#pragma once

#include "sash/core/String.h"

#include <cstdint>
#include <limits>
#include <string_view>

class CMoney
{
public:
    CMoney() = delete;

    // The largest and smallest amounts a money column holds.
    static constexpr int MAX_PENCE = std::numeric_limits<int>::max();   // 21474836.47
    static constexpr int MIN_PENCE = std::numeric_limits<int>::min();   // -21474836.48
    // The digits before the point of the largest amount, which is what a
    // box for an amount lets in.
    static constexpr int INT_DIGITS = 8;

    // The pence of a typed amount in pounds ("1.15" -> 115, "-2.5" -> -250),
    // rounded to the nearest penny. Throws CStrCvtException ("Invalid
    // format") for a text that is not a number or an amount no int holds.
    // REQUIRES: pszPounds != nullptr
    static int ParsePounds(const char* pszPounds);
    // The pence of an amount in pounds, rounded to the nearest penny. Throws
    // CStrCvtException for an amount no int holds (or not a number).
    static int FromPounds(double dPounds);
    // Pounds with two decimals and a leading minus when negative: 29 -> "0.29".
    static CString Format(int nPence);
    // An amount as people and banks write it: an optional sign (or the
    // amount in brackets for a negative one), an optional pound sign, whole
    // pounds with or without thousands
    // separators ("1,250"), and one or two decimals; blanks around it are
    // allowed. False for any other text, or an amount no money column holds.
    static bool ParseWritten(std::string_view svText, int& rnPence);
    // A sum of amounts as the nearest amount an int holds, so that a sum over
    // many lines never overflows.
    static int Clamp(int64_t nPence);
};
