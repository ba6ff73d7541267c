/*
 * Converts between whole pence and written or floating-point pounds. ParsePounds() and
 * FromPounds() go through a double and throw when the amount does not fit; ParseWritten() works in
 * integers throughout and returns false instead. It strips the text from the outside in, first
 * blanks, then brackets or sign and pound sign, and splits the rest at the point into whole pounds
 * and pence.
 */
#include "app/club/Money.h"

#include "sash/core/Debug.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrCvtException.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

int CMoney::ParsePounds(const char* pszPounds)
{
    if (!CHECKED(pszPounds != nullptr))
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
    return FromPounds(CStrCvt::ParseDouble(pszPounds));
}

int CMoney::FromPounds(double dPounds)
{
    // Rounding the product, not truncating it: 1.15 * 100 is 114.99999...
    const double dPence = std::round(dPounds * 100.0);
    // The range test is negated so that NaN, which fails every comparison, is refused as well;
    // converting it or an outsize value to int would be undefined.
    if (!(dPence >= std::numeric_limits<int>::min() && dPence <= std::numeric_limits<int>::max()))
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
    return static_cast<int>(dPence);
}

CString CMoney::Format(int nPence)
{
    CString strText;
    strText.Format("%.2f", nPence / 100.0);
    return strText;
}

// Takes 64 bits so that callers can add up or subtract first and narrow once at the end.
int CMoney::Clamp(int64_t nPence)
{
    if (nPence > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (nPence < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(nPence);
}

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void TrimBlanks(std::string_view& rsv)
{
    while (!rsv.empty() && IsBlank(rsv.front()))
        rsv.remove_prefix(1);
    while (!rsv.empty() && IsBlank(rsv.back()))
        rsv.remove_suffix(1);
}

// Takes a leading pound sign.
bool TakePound(std::string_view& rsv)
{
    constexpr std::string_view svPound = "£";
    if (rsv.substr(0, svPound.size()) != svPound)
        return false;
    // The sign may take more than one byte, as it does in UTF-8, so its whole length is removed.
    rsv.remove_prefix(svPound.size());
    return true;
}

bool TakeSign(std::string_view& rsv, bool& rbNegative)
{
    if (rsv.empty() || (rsv.front() != '-' && rsv.front() != '+'))
        return false;
    rbNegative = rsv.front() == '-';
    rsv.remove_prefix(1);
    return true;
}

// Whole pounds: digits, or groups of three after a first of one to three
// with commas between them ("1,250"). False for anything else, or more
// than a money column holds.
bool ParseWhole(std::string_view sv, int64_t& rnPounds)
{
    int64_t nPounds = 0;
    size_t nGroup = 0;   // the digits since the last comma
    bool bGrouped = false;
    // Runs one step past the last character, so that the end of the text closes the last group as
    // a comma does.
    for (size_t n = 0; n <= sv.size(); ++n)
    {
        if (n == sv.size() || sv[n] == ',')
        {
            const bool bFirst = !bGrouped;
            // The first group may be longer than three digits only when no comma follows: "1250"
            // and "1,250" pass, "1250,000" and "1,25" do not. An empty group fails, which also
            // refuses an empty text and a trailing comma.
            if (nGroup == 0 || (bFirst ? nGroup > 3 && n < sv.size() : nGroup != 3))
                return false;
            bGrouped = bGrouped || n < sv.size();
            nGroup = 0;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(sv[n])))
            return false;
        ++nGroup;
        nPounds = nPounds * 10 + (sv[n] - '0');
        // Stops a long row of digits before it can overflow. The bound is a little generous, as
        // ParseWritten() checks the exact limit once the pence are added.
        if (nPounds > int64_t{CMoney::MAX_PENCE} / 100 + 1)
            return false;
    }
    rnPounds = nPounds;
    return true;
}
}   // namespace

bool CMoney::ParseWritten(std::string_view svText, int& rnPence)
{
    std::string_view sv = svText;
    TrimBlanks(sv);
    bool bNegative = false;
    if (sv.size() >= 2 && sv.front() == '(' && sv.back() == ')')
    {
        // Brackets stand for a minus, as in accounts: "(45.00)" gives -4500.
        bNegative = true;
        sv = sv.substr(1, sv.size() - 2);
        TrimBlanks(sv);
    }
    else if (!TakeSign(sv, bNegative) && TakePound(sv))
        TakeSign(sv, bNegative);   // "£-45.00"
    else
        TakePound(sv);   // "-£45.00"
    const size_t nPoint = sv.find('.');
    const std::string_view svWhole = sv.substr(0, nPoint);
    const std::string_view svDecimals = nPoint == std::string_view::npos ? std::string_view() : sv.substr(nPoint + 1);
    // A point needs one or two digits after it, so "45." and "45.123" are refused.
    if (nPoint != std::string_view::npos && (svDecimals.empty() || svDecimals.size() > 2))
        return false;
    int64_t nPounds = 0;
    if (!ParseWhole(svWhole, nPounds))
        return false;
    int64_t nPence = nPounds * 100;
    for (size_t n = 0; n < 2; ++n)
    {
        // A missing decimal counts as 0: "4.5" gives 400 + 50 + 0, that is 450 pence, not 405.
        const char c = n < svDecimals.size() ? svDecimals[n] : '0';
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        nPence += (c - '0') * (n == 0 ? 10 : 1);
    }
    if (bNegative)
        nPence = -nPence;
    // Checked after the sign is applied, so each end of the range is held against its own limit.
    if (nPence > MAX_PENCE || nPence < MIN_PENCE)
        return false;
    // Written only on success; after a false return the caller's value is unchanged.
    rnPence = static_cast<int>(nPence);
    return true;
}
