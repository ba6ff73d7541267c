// A text made of a piece repeated, for the tests that fill a column to its
// length (or past it) with letters of one, two, three or four bytes.
#pragma once

#include <string>

inline std::string Repeated(const char* pszPiece, int nTimes)
{
    std::string strText;
    for (int n = 0; n < nTimes; ++n)
        strText += pszPiece;
    return strText;
}
