// Windows-1252, the text of version-1 club files and lists and of many CSV
// files, and UTF-8, the program's own text: the conversions between the two,
// in one place without the GUI toolkit, so that the command-line tool and the
// data model share them. Results are owned by the caller.
#pragma once

#include <string>
#include <string_view>

class CCodePage
{
public:
    CCodePage() = delete;

    // Whether the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    static bool IsUtf8(std::string_view svBytes);

    // Windows-1252 text as UTF-8. The five bytes the code page leaves
    // undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
    // same value, as the system's own converters do, so every byte survives.
    static std::string ToUtf8(std::string_view svText);

    // Bytes that should be UTF-8 as well-formed UTF-8: every well-formed
    // character kept, every byte that starts none taken as a Windows-1252
    // character (a file of UTF-8 with a few bytes of the older code page).
    static std::string ReadUtf8(std::string_view svBytes);

    // UTF-8 as Windows-1252. A character the code page cannot hold is
    // replaced by '?' and, when pnBad is given, counted there; the first one
    // is put in pcpFirstBad when that is given. A byte that starts no
    // well-formed character is taken as a Windows-1252 byte.
    static std::string FromUtf8(std::string_view svUtf8, int* pnBad = nullptr, char32_t* pcpFirstBad = nullptr);
    // The length of the text FromUtf8 makes of the bytes, without making it,
    // so that a reader can refuse a text too long for its place before
    // copying a byte of it.
    static size_t CharCount(std::string_view svUtf8);

    // The character at rnPos, which moves past it. A byte that starts no
    // well-formed character is taken as a Windows-1252 byte, as FromUtf8
    // takes it. REQUIRES: rnPos < svUtf8.size()
    static char32_t NextUtf8(std::string_view svUtf8, size_t& rnPos);

    // The code point of a Windows-1252 byte.
    static char32_t ToCodePoint(unsigned char cByte);
    // The Windows-1252 byte of a code point, or -1 when it has none.
    static int FromCodePoint(char32_t cp);
};
