/*
 * Converts between UTF-8 bytes and code points and measures text in characters. Decode is the
 * strict reader the others build on: it returns the bytes used, or 0 for a malformed sequence.
 * Length turns that 0 into -1 for the whole text, which is what IsValid tests, while PrefixSize
 * counts the bad byte as one character and goes on. Append is the reverse of Decode and takes its
 * code point as valid.
 */
#include "sash/core/Utf8.h"

#include <cstdint>
#include <cstring>

// REQUIRES: nPos < sv.size(). After a return of 0, rcp may hold a partial value.
size_t CUtf8::Decode(std::string_view sv, size_t nPos, char32_t& rcp)
{
    const unsigned char c = static_cast<unsigned char>(sv[nPos]);
    if (c < 0x80)
    {
        rcp = c;
        return 1;
    }
    size_t nLength = 0;
    char32_t cpMin = 0;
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
    if (sv.size() - nPos < nLength)
        return 0;
    for (size_t i = 1; i < nLength; ++i)
    {
        const unsigned char cNext = static_cast<unsigned char>(sv[nPos + i]);
        if ((cNext & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        rcp = (rcp << 6) | (cNext & 0x3F);
    }
    // Refuses values written longer than needed (C0 80 gives 0, below 0x80), those past the
    // Unicode limit, and the surrogates.
    if (rcp < cpMin || rcp > 0x10FFFF || (rcp >= 0xD800 && rcp <= 0xDFFF))
        return 0;
    return nLength;
}

void CUtf8::Append(std::string& rstrOut, char32_t cp)
{
    if (cp < 0x80)
        rstrOut += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        // For 0xE9 the top bits give C3 and the low six give A9.
        rstrOut += static_cast<char>(0xC0 | (cp >> 6));
        rstrOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        rstrOut += static_cast<char>(0xE0 | (cp >> 12));
        rstrOut += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        rstrOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        rstrOut += static_cast<char>(0xF0 | (cp >> 18));
        rstrOut += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        rstrOut += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        rstrOut += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool CUtf8::IsValid(std::string_view sv)
{
    return Length(sv) >= 0;
}

int CUtf8::Length(std::string_view sv)
{
    int nChars = 0;
    char32_t cp = 0;
    for (size_t n = 0; n < sv.size(); ++nChars)
    {
        // ASCII, by far the most of any club's text, eight bytes at a time
        // while they last, then a byte at a time.
        uint64_t nWord = 0;
        if (sv.size() - n >= sizeof(nWord))
        {
            // Copied rather than read through a cast pointer, since the position need not be
            // aligned for a 64-bit read.
            std::memcpy(&nWord, sv.data() + n, sizeof(nWord));
            // A set high bit in one of the eight bytes means non-ASCII; the test works in either
            // byte order.
            if ((nWord & 0x8080808080808080u) == 0)
            {
                n += sizeof(nWord);
                // One less than eight, because the loop's own ++nChars still runs after continue.
                nChars += static_cast<int>(sizeof(nWord)) - 1;
                continue;
            }
        }
        if (static_cast<unsigned char>(sv[n]) < 0x80)
        {
            ++n;
            continue;
        }
        const size_t nLength = Decode(sv, n, cp);
        if (nLength == 0)
            return -1;
        n += nLength;
    }
    return nChars;
}

// Returns 0 for nChars <= 0 and the whole size when the text has fewer characters.
size_t CUtf8::PrefixSize(std::string_view sv, int nChars)
{
    size_t n = 0;
    char32_t cp = 0;
    for (int nChar = 0; nChar < nChars && n < sv.size(); ++nChar)
    {
        const size_t nLength = Decode(sv, n, cp);
        // Stepping one byte over a malformed sequence keeps the loop moving.
        n += nLength == 0 ? 1 : nLength;
    }
    return n;
}
