// CMailTo: a mailto: address (RFC 6068) built from the e-mail addresses the
// club has stored, and nothing else: a stored text is taken only when it is
// one address (a local part, an @ and a domain, with no comma, semicolon,
// space or control character), and every address is percent-encoded, so no
// text of a record can add a header, a body or another recipient. One
// recipient goes in the address itself; several go in Bcc, so that members
// do not see each other's addresses. A message may carry a subject and a
// text, percent-encoded as UTF-8. It also keeps who is not written to and
// why, for the notice its caller shows. Holds copies of the addresses,
// names and the message.
#pragma once

#include <string>
#include <vector>

class CMailTo
{
public:
    // Adds a person by his stored address: taken when it is one address;
    // otherwise he is named in Notice(), as having none when it is empty and
    // with the reason when it is not one. Returns whether it was taken.
    bool Add(const std::string& strAddress, const std::string& strName);
    // Someone the club has no record (and so no address) of.
    void AddMissing(const std::string& strName);

    bool Empty() const { return m_vAddresses.empty(); }
    int Count() const { return static_cast<int>(m_vAddresses.size()); }

    // The subject and text the message opens with, in the program's text;
    // line breaks in the text may be "\n" or "\r\n".
    void Message(const std::string& strSubject, const std::string& strText);

    // "mailto:a%40b.org" for one, "mailto:?bcc=a%40b.org,c%40d.org" for
    // several, then "subject=" and "body=" when the message has them; ""
    // when there is nobody to write to.
    std::string Url() const;
    // The addresses taken, as a mail program's address line takes them:
    // "a@b.org, c@d.org"; "" when there is none.
    std::string AddressLine() const;
    // Who is not written to: "No e-mail address is stored for:" and their
    // names, then a line "The e-mail address of NAME is not valid: REASON."
    // for each address refused; "" when everybody added is written to.
    std::string Notice() const;

    // One address as it stands in a mailto: URL.
    static std::string Encode(const std::string& strAddress);
    // A subject or a text as it stands in a mailto: URL: its UTF-8 bytes
    // percent-encoded, each line break as %0D%0A.
    static std::string EncodeText(const std::string& strText);
    // Why the text is not one e-mail address ("it holds a comma"); "" when
    // it is one.
    static std::string Fault(const std::string& strAddress);
    static bool IsAddress(const std::string& strAddress) { return Fault(strAddress).empty(); }

private:
    struct Refusal
    {
        std::string strName;
        std::string strReason;
    };

    std::vector<std::string> m_vAddresses;   // in the order added, each once
    std::vector<std::string> m_vMissing;     // the names of people without an address
    std::vector<Refusal> m_vRefused;         // people whose stored text is no address
    std::string m_strSubject;                // the program's text; empty for none
    std::string m_strText;
};
