#include "sash/core/CodePage.h"

namespace
{
// Code points of 0x80..0x9F; the undefined five map to themselves.
constexpr char32_t s_aHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& rOut, char32_t cp)
{
    if (cp < 0x80)
        rOut += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        rOut += static_cast<char>(0xC0 | (cp >> 6));
        rOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        rOut += static_cast<char>(0xE0 | (cp >> 12));
        rOut += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        rOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        rOut += static_cast<char>(0xF0 | (cp >> 18));
        rOut += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        rOut += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        rOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one character at n; returns its length, or 0 when the bytes there
// are not well-formed UTF-8.
size_t DecodeUtf8(std::string_view sv, size_t n, char32_t& rcp)
{
    const unsigned char c = static_cast<unsigned char>(sv[n]);
    size_t nLength = 0;
    char32_t cpMin = 0;
    if (c < 0x80)
    {
        rcp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0)
    {
        nLength = 2;
        rcp = c & 0x1F;
        cpMin = 0x80;
    }
    else if ((c & 0xF0) == 0xE0)
    {
        nLength = 3;
        rcp = c & 0x0F;
        cpMin = 0x800;
    }
    else if ((c & 0xF8) == 0xF0)
    {
        nLength = 4;
        rcp = c & 0x07;
        cpMin = 0x10000;
    }
    else
        return 0;
    if (sv.size() - n < nLength)
        return 0;
    for (size_t i = 1; i < nLength; ++i)
    {
        const unsigned char cNext = static_cast<unsigned char>(sv[n + i]);
        if ((cNext & 0xC0) != 0x80)
            return 0;
        rcp = (rcp << 6) | (cNext & 0x3F);
    }
    if (rcp < cpMin || rcp > 0x10FFFF || (rcp >= 0xD800 && rcp <= 0xDFFF))
        return 0;
    return nLength;
}
}   // namespace

char32_t CCodePage::ToCodePoint(unsigned char cByte)
{
    return (cByte >= 0x80 && cByte < 0xA0) ? s_aHigh[cByte - 0x80] : cByte;
}

int CCodePage::FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int n = 0; n < 32; ++n)
        if (s_aHigh[n] == cp)
            return 0x80 + n;
    return -1;
}

bool CCodePage::IsUtf8(std::string_view svBytes)
{
    char32_t cp = 0;
    for (size_t n = 0; n < svBytes.size();)
    {
        const size_t nLength = DecodeUtf8(svBytes, n, cp);
        if (nLength == 0)
            return false;
        n += nLength;
    }
    return true;
}

std::string CCodePage::ToUtf8(std::string_view svText)
{
    std::string strOut;
    strOut.reserve(svText.size() + svText.size() / 8);
    for (const char c : svText)
        AppendUtf8(strOut, ToCodePoint(static_cast<unsigned char>(c)));
    return strOut;
}

char32_t CCodePage::NextUtf8(std::string_view svUtf8, size_t& rnPos)
{
    char32_t cp = 0;
    const size_t nLength = DecodeUtf8(svUtf8, rnPos, cp);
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
    char32_t cp = 0;
    for (size_t n = 0; n < svUtf8.size(); ++nCount)
    {
        const size_t nLength = DecodeUtf8(svUtf8, n, cp);
        n += nLength == 0 ? 1 : nLength;   // a stray byte is one character, as FromUtf8 takes it
    }
    return nCount;
}
