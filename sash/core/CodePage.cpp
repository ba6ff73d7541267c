#include "sash/core/CodePage.h"

#include "sash/core/Utf8.h"

namespace
{
// Code points of 0x80..0x9F; the undefined five map to themselves.
constexpr char32_t s_aHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}   // namespace

char32_t CCodePage::ToCodePoint(unsigned char cByte)
{
    return (cByte >= 0x80 && cByte < 0xA0) ? s_aHigh[cByte - 0x80] : cByte;
}

int CCodePage::FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // U+0081 is entry 1 and gives 0x81, while U+0080 has no entry and gives -1.
    for (int n = 0; n < 32; ++n)
        if (s_aHigh[n] == cp)
            return 0x80 + n;
    return -1;
}

bool CCodePage::IsUtf8(std::string_view svBytes)
{
    return CUtf8::IsValid(svBytes);
}

std::string CCodePage::ToUtf8(std::string_view svText)
{
    std::string strOut;
    strOut.reserve(svText.size() + svText.size() / 8);
    for (const char c : svText)
        CUtf8::Append(strOut, ToCodePoint(static_cast<unsigned char>(c)));
    return strOut;
}

std::string CCodePage::ReadUtf8(std::string_view svBytes)
{
    if (CUtf8::IsValid(svBytes))
        return std::string(svBytes);
    std::string strOut;
    strOut.reserve(svBytes.size() + svBytes.size() / 8);
    for (size_t n = 0; n < svBytes.size();)
        CUtf8::Append(strOut, NextUtf8(svBytes, n));
    return strOut;
}

char32_t CCodePage::NextUtf8(std::string_view svUtf8, size_t& rnPos)
{
    char32_t cp = 0;
    const size_t nLength = CUtf8::Decode(svUtf8, rnPos, cp);
    if (nLength == 0)   // not UTF-8 after all: the byte's own value
    {
        cp = ToCodePoint(static_cast<unsigned char>(svUtf8[rnPos]));
        ++rnPos;
        return cp;
    }
    rnPos += nLength;
    return cp;
}

std::string CCodePage::FromUtf8(std::string_view svUtf8, int* pnBad, char32_t* pcpFirstBad)
{
    std::string strOut;
    strOut.reserve(svUtf8.size());
    int nBad = 0;
    for (size_t n = 0; n < svUtf8.size();)
    {
        const char32_t cp = NextUtf8(svUtf8, n);
        const int nByte = FromCodePoint(cp);
        if (nByte < 0)
        {
            if (nBad++ == 0 && pcpFirstBad != nullptr)
                *pcpFirstBad = cp;
            strOut += '?';
        }
        else
            strOut += static_cast<char>(nByte);
    }
    if (pnBad != nullptr)
        *pnBad = nBad;
    return strOut;
}

size_t CCodePage::CharCount(std::string_view svUtf8)
{
    size_t nCount = 0;
    for (size_t n = 0; n < svUtf8.size(); ++nCount)
        NextUtf8(svUtf8, n);   // a stray byte is one character, as FromUtf8 takes it
    return nCount;
}
