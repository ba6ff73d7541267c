// CMailTo: a mailto: address (RFC 6068) built from the e-mail addresses the
// club has stored, and nothing else: every address is percent-encoded, so no
// text of a record can add a header, a body or another recipient. One
// recipient goes in the address itself; several go in Bcc, so that members
// do not see each other's addresses. Holds copies of the addresses.
#pragma once

#include <string>
#include <vector>

class CMailTo
{
public:
    // Adds a stored address; false (and nothing added) when it is empty or
    // not of the form local@domain without blanks or control characters.
    bool Add(const std::string& strAddress);

    bool Empty() const { return m_vAddresses.empty(); }
    int Count() const { return static_cast<int>(m_vAddresses.size()); }

    // "mailto:a%40b.org" for one, "mailto:?bcc=a%40b.org,c%40d.org" for
    // several; "" when there is none.
    std::string Url() const;

    // One address as it stands in a mailto: URL.
    static std::string Encode(const std::string& strAddress);
    static bool IsAddress(const std::string& strAddress);

private:
    std::vector<std::string> m_vAddresses;   // in the order added, each once
};
