#include "app/club/MailTo.h"

#include <algorithm>
#include <cctype>

bool CMailTo::IsAddress(const std::string& str)
{
    const size_t nAt = str.find('@');
    if (nAt == std::string::npos || nAt == 0 || nAt + 1 == str.size() || str.find('@', nAt + 1) != std::string::npos)
        return false;
    return std::none_of(str.begin(), str.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7F;
    });
}

bool CMailTo::Add(const std::string& strAddress)
{
    if (!IsAddress(strAddress))
        return false;
    if (std::find(m_vAddresses.begin(), m_vAddresses.end(), strAddress) == m_vAddresses.end())
        m_vAddresses.push_back(strAddress);
    return true;
}

// Everything but the unreserved characters is encoded, '@' included, as
// RFC 6068 allows; the bytes are the program's Windows-1252 text, which a
// stored address never leaves the ASCII range of in practice (a byte above
// it is encoded as it is).
std::string CMailTo::Encode(const std::string& strAddress)
{
    static const char s_szHex[] = "0123456789ABCDEF";
    std::string strOut;
    for (const char c : strAddress)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~')
            strOut += c;
        else
        {
            strOut += '%';
            strOut += s_szHex[u >> 4];
            strOut += s_szHex[u & 0x0F];
        }
    }
    return strOut;
}

std::string CMailTo::Url() const
{
    if (m_vAddresses.empty())
        return std::string();
    if (m_vAddresses.size() == 1)
        return "mailto:" + Encode(m_vAddresses.front());
    std::string strUrl = "mailto:?bcc=";
    for (size_t n = 0; n < m_vAddresses.size(); ++n)
        strUrl += (n > 0 ? "," : "") + Encode(m_vAddresses[n]);
    return strUrl;
}
