// CUtf8: the program's text is UTF-8, and a text's length in characters
// (code points) is what columns, boxes and listings count. These are the
// few operations over its bytes that everything else builds on: decoding
// one character, checking a whole text, counting characters and cutting a
// text without splitting a character. Holds nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CUtf8
{
public:
    CUtf8() = delete;

    static constexpr int MAX_BYTES = 4;   // the bytes of one character at most

    // The character at nPos, its byte count returned; 0 when the bytes there
    // are not well-formed UTF-8 (an overlong form, a surrogate, a value
    // above U+10FFFF, a sequence cut short). REQUIRES: nPos < sv.size()
    static size_t Decode(std::string_view sv, size_t nPos, char32_t& rcp);
    // Appends the UTF-8 bytes of one code point. REQUIRES: cp <= 0x10FFFF
    static void Append(std::string& rstrOut, char32_t cp);

    static bool IsValid(std::string_view sv);
    // The characters of a well-formed text, or -1 when it is not one.
    static int Length(std::string_view sv);
    // The bytes of the first nChars characters (all of them when the text
    // has fewer); a byte that starts no character counts as one.
    static size_t PrefixSize(std::string_view sv, int nChars);
    // The text cut to at most nChars characters, at a character's start.
    static std::string_view Left(std::string_view sv, int nChars) { return sv.substr(0, PrefixSize(sv, nChars)); }
};
