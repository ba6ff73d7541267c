// CTerminalText: the program's text as a terminal shows it, and a terminal's
// text (an argument typed there) as the program's. The terminal's encoding
// is the character set of the locale (LC_CTYPE, which the program takes from
// the environment before it asks); the C or POSIX locale, which promises
// nothing beyond ASCII, counts as UTF-8, as terminals today are. Holds the
// encoding's name and, for one other than UTF-8, the system's converters,
// which it owns.
#pragma once

#include "sash/core/String.h"

#include <string>
#include <string_view>

class CTerminalText
{
public:
    // The encoding of the locale in force: call std::setlocale(LC_CTYPE, "")
    // first for the user's own.
    static CTerminalText FromLocale();
    // An encoding by the name the system's converters know ("UTF-8",
    // "ISO-8859-15"); one they do not know counts as UTF-8.
    // REQUIRES: pszCharset != nullptr
    explicit CTerminalText(const char* pszCharset);
    ~CTerminalText();
    CTerminalText(CTerminalText&& rOther) noexcept;
    CTerminalText(const CTerminalText&) = delete;
    CTerminalText& operator=(const CTerminalText&) = delete;
    CTerminalText& operator=(CTerminalText&&) = delete;

    // The encoding's name, "UTF-8" for the C locale and for UTF-8 itself.
    const std::string& Charset() const { return m_strCharset; }

    // The program's UTF-8 text in the terminal's encoding; a character the
    // encoding cannot hold becomes '?'.
    std::string Out(std::string_view svText) const;
    // A terminal's text as the program's UTF-8.
    CString In(std::string_view svTerminal) const;

private:
    // Bytes of one encoding as another through a converter; a character
    // that does not convert becomes '?'. bFromUtf8: the bytes are UTF-8, so
    // a character that does not convert is passed over whole.
    static std::string Convert(void* hConverter, std::string_view svBytes, bool bFromUtf8);

    std::string m_strCharset;   // the terminal's encoding
    void* m_hToTerminal;        // UTF-8 to the terminal's encoding, or null for UTF-8 itself; owned
    void* m_hFromTerminal;      // the terminal's encoding to UTF-8, or null; owned
};
