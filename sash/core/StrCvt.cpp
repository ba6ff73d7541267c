#include "sash/core/StrCvt.h"

#include "sash/core/Debug.h"
#include "sash/core/StrCvtException.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// A parse is good only when it consumed every character and stayed in range.
void CheckParsed(const char* pszEnd)
{
    if (errno == ERANGE || *pszEnd != '\0')
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
}
}   // namespace

CString CStrCvt::FormatInt(int nValue)
{
    return FormatLong(nValue);
}

CString CStrCvt::FormatLong(long nValue)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%ld", nValue);
    return CString(szText);
}

// 15 significant digits are within what a double holds exactly, so the text
// reads back as the value the user saw. A whole number gets no trailing
// point and a small fraction stays in fixed notation down to 0.0001.
CString CStrCvt::FormatDouble(double dValue)
{
    char szText[40];   // sign, 15 digits, point, "e-308" and room to spare
    std::snprintf(szText, sizeof(szText), "%.15g", dValue);
    return CString(szText);
}

int CStrCvt::ParseInt(const char* pszText)
{
    const long nValue = ParseLong(pszText);
    if (nValue < INT_MIN || nValue > INT_MAX)
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
    return static_cast<int>(nValue);
}

long CStrCvt::ParseLong(const char* pszText)
{
    GUARD(pszText != nullptr, 0);
    char* pszEnd = nullptr;
    errno = 0;
    const long nValue = std::strtol(pszText, &pszEnd, 0);
    CheckParsed(pszEnd);
    return nValue;
}

double CStrCvt::ParseDouble(const char* pszText)
{
    GUARD(pszText != nullptr, 0.0);
    char* pszEnd = nullptr;
    errno = 0;
    const double dValue = std::strtod(pszText, &pszEnd);
    CheckParsed(pszEnd);
    if (!std::isfinite(dValue))
        throw CStrCvtException(CStrCvtException::INVALID_FORMAT);
    return dValue;
}
