#include "sash/core/TerminalText.h"

#include "sash/core/CodePage.h"
#include "sash/core/Debug.h"

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <iconv.h>
#include <langinfo.h>
#endif

namespace
{
constexpr const char* UTF8 = "UTF-8";

// The names under which the system calls UTF-8, and the ASCII of the C
// locale, which counts as UTF-8 here.
bool IsUtf8(const char* pszCharset)
{
    for (const char* pszName : {"UTF-8", "utf-8", "UTF8", "utf8", "ANSI_X3.4-1968", "ASCII", "US-ASCII", ""})
        if (std::strcmp(pszCharset, pszName) == 0)
            return true;
    return false;
}

#ifndef _WIN32
void* OpenConverter(const char* pszTo, const char* pszFrom)
{
    const iconv_t hConverter = iconv_open(pszTo, pszFrom);
    return hConverter == reinterpret_cast<iconv_t>(-1) ? nullptr : hConverter;
}

void CloseConverter(void* hConverter)
{
    if (hConverter != nullptr)
        iconv_close(static_cast<iconv_t>(hConverter));
}
#endif
}   // namespace

CTerminalText CTerminalText::FromLocale()
{
#ifdef _WIN32
    return CTerminalText(UTF8);
#else
    const char* pszCharset = nl_langinfo(CODESET);
    return CTerminalText(pszCharset != nullptr ? pszCharset : UTF8);
#endif
}

CTerminalText::CTerminalText(const char* pszCharset)
    : m_strCharset(UTF8), m_hToTerminal(nullptr), m_hFromTerminal(nullptr)
{
    if (!CHECKED(pszCharset != nullptr) || IsUtf8(pszCharset))
        return;
#ifndef _WIN32
    m_hToTerminal = OpenConverter(pszCharset, UTF8);
    m_hFromTerminal = OpenConverter(UTF8, pszCharset);
    if (m_hToTerminal != nullptr && m_hFromTerminal != nullptr)
    {
        m_strCharset = pszCharset;
        return;
    }
    CloseConverter(m_hToTerminal);
    CloseConverter(m_hFromTerminal);
    m_hToTerminal = m_hFromTerminal = nullptr;
#endif
}

CTerminalText::~CTerminalText()
{
#ifndef _WIN32
    CloseConverter(m_hToTerminal);
    CloseConverter(m_hFromTerminal);
#endif
}

CTerminalText::CTerminalText(CTerminalText&& rOther) noexcept
    : m_strCharset(std::move(rOther.m_strCharset)), m_hToTerminal(rOther.m_hToTerminal),
      m_hFromTerminal(rOther.m_hFromTerminal)
{
    rOther.m_hToTerminal = rOther.m_hFromTerminal = nullptr;
}

std::string CTerminalText::Out(std::string_view svText) const
{
    return m_hToTerminal == nullptr ? std::string(svText) : Convert(m_hToTerminal, svText, true);
}

CString CTerminalText::In(std::string_view svTerminal) const
{
    // A UTF-8 terminal's bytes are taken as they are, but a stray byte (of
    // another encoding) as the Windows-1252 character it would be.
    const std::string strUtf8 =
        m_hFromTerminal == nullptr ? CCodePage::ReadUtf8(svTerminal) : Convert(m_hFromTerminal, svTerminal, false);
    return CString(strUtf8.c_str());
}

std::string CTerminalText::Convert(void* hConverter, std::string_view svBytes, bool bFromUtf8)
{
    std::string strOut;
#ifndef _WIN32
    auto hIconv = static_cast<iconv_t>(hConverter);
    iconv(hIconv, nullptr, nullptr, nullptr, nullptr);   // a fresh start
    char* pIn = const_cast<char*>(svBytes.data());
    size_t nIn = svBytes.size();
    char acBuffer[256];
    while (nIn > 0)
    {
        char* pOut = acBuffer;
        size_t nOut = sizeof acBuffer;
        const size_t nDone = iconv(hIconv, &pIn, &nIn, &pOut, &nOut);
        strOut.append(acBuffer, static_cast<size_t>(pOut - acBuffer));
        if (nDone != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // A character the other side cannot hold, or bytes that are not
        // one: a '?', and on past the character.
        strOut += '?';
        size_t nSkip = 1;
        if (errno == EILSEQ && bFromUtf8)
        {
            while (nSkip < nIn && (static_cast<unsigned char>(pIn[nSkip]) & 0xC0) == 0x80)
                ++nSkip;
        }
        else if (errno == EINVAL)
            nSkip = nIn;   // cut short at the end
        pIn += nSkip;
        nIn -= nSkip;
    }
#else
    (void)hConverter;
    (void)bFromUtf8;
    strOut.assign(svBytes);
#endif
    return strOut;
}
