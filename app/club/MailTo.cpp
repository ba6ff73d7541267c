#include "app/club/MailTo.h"


#include <algorithm>
#include <cctype>

std::string CMailTo::Fault(const std::string& strAddress)
{
    // The characters first: a text of two addresses has two @ as well, and
    // its comma is the better reason.
    for (const char c : strAddress)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < ' ' || u == 0x7F)
            return "it holds a control character";
        if (c == ' ')
            return "it holds a space";
        if (c == ',')
            return "it holds a comma";
        if (c == ';')
            return "it holds a semicolon";
    }
    const size_t nAt = strAddress.find('@');
    if (nAt == std::string::npos)
        return "it has no @";
    if (strAddress.find('@', nAt + 1) != std::string::npos)
        return "it holds more than one @";
    if (nAt == 0)
        return "it has nothing before the @";
    if (nAt + 1 == strAddress.size())
        return "it has nothing after the @";
    return std::string();
}

bool CMailTo::Add(const std::string& strAddress, const std::string& strName)
{
    if (strAddress.empty())
    {
        AddMissing(strName);
        return false;
    }
    std::string strFault = Fault(strAddress);
    if (!strFault.empty())
    {
        m_vRefused.push_back({strName, std::move(strFault)});
        return false;
    }
    if (std::find(m_vAddresses.begin(), m_vAddresses.end(), strAddress) == m_vAddresses.end())
        m_vAddresses.push_back(strAddress);
    return true;
}

void CMailTo::AddMissing(const std::string& strName)
{
    m_vMissing.push_back(strName);
}

std::string CMailTo::Notice() const
{
    std::string strNotice;
    if (!m_vMissing.empty())
    {
        strNotice = "No e-mail address is stored for:\n";
        for (const std::string& strName : m_vMissing)
            strNotice += "\n" + strName;
    }
    for (size_t n = 0; n < m_vRefused.size(); ++n)
    {
        // A blank line between the two parts, one line for each refusal.
        const char* pszBefore = n > 0 ? "\n" : strNotice.empty() ? "" : "\n\n";
        strNotice += pszBefore + ("The e-mail address of " + m_vRefused[n].strName) +
                     " is not valid: " + m_vRefused[n].strReason + ".";
    }
    return strNotice;
}

namespace
{
// Everything but the unreserved characters is encoded, '@' included, as
// RFC 6068 allows.
std::string PercentEncode(std::string_view svBytes)
{
    static const char s_szHex[] = "0123456789ABCDEF";
    std::string strOut;
    for (const char c : svBytes)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x80 && std::isalnum(u)) || c == '-' || c == '.' || c == '_' || c == '~')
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
}   // namespace

// The bytes are the program's UTF-8 text, each byte of a letter beyond ASCII
// encoded on its own, as a URL wants it.
std::string CMailTo::Encode(const std::string& strAddress)
{
    return PercentEncode(strAddress);
}

std::string CMailTo::EncodeText(const std::string& strText)
{
    // A line break of either kind becomes CR LF, as a mailto: body wants it.
    std::string strLines;
    for (size_t n = 0; n < strText.size(); ++n)
    {
        if (strText[n] == '\r' && n + 1 < strText.size() && strText[n + 1] == '\n')
            continue;
        strLines += (strText[n] == '\n' || strText[n] == '\r') ? std::string("\r\n") : std::string(1, strText[n]);
    }
    return PercentEncode(strLines);
}

void CMailTo::Message(const std::string& strSubject, const std::string& strText)
{
    m_strSubject = strSubject;
    m_strText = strText;
}

std::string CMailTo::AddressLine() const
{
    std::string strLine;
    for (const std::string& strAddress : m_vAddresses)
        strLine += (strLine.empty() ? "" : ", ") + strAddress;
    return strLine;
}

std::string CMailTo::Url() const
{
    if (m_vAddresses.empty())
        return std::string();
    std::string strUrl = "mailto:";
    const char* pszNext = "?";   // before the next header field
    if (m_vAddresses.size() == 1)
        strUrl += Encode(m_vAddresses.front());
    else
    {
        strUrl += "?bcc=";
        for (size_t n = 0; n < m_vAddresses.size(); ++n)
            strUrl += (n > 0 ? "," : "") + Encode(m_vAddresses[n]);
        pszNext = "&";
    }
    if (!m_strSubject.empty())
    {
        strUrl += pszNext + ("subject=" + EncodeText(m_strSubject));
        pszNext = "&";
    }
    if (!m_strText.empty())
        strUrl += pszNext + ("body=" + EncodeText(m_strText));
    return strUrl;
}
