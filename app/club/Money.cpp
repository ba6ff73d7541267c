/*
 * Converts between pounds and whole pence, refusing typed amounts that do not fit an int but
 * limiting sums to its range.
 */
#include "app/club/Money.h"

#include "sash/core/Debug.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrCvtException.h"

#include <cmath>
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
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // It must come before the cast, which is undefined for values out of range.
    if (!(dPence >= std::numeric_limits<int>::min() && dPence <= std::numeric_limits<int>::max()))
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
    return static_cast<int>(dPence);
}

CString CMoney::Format(int nPence)
{
    CString strText;
    // Dividing by 100.0 keeps the pence; an integer division would drop them.
    strText.Format("%.2f", nPence / 100.0);
    return strText;
}

int CMoney::Clamp(int64_t nPence)
{
    if (nPence > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (nPence < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(nPence);
}
