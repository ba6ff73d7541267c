// CMailOut: one message to people of the club (or one message each, with
// texts of their own): a mailto: address made from their stored e-mail
// addresses only (CMailTo), opened with the desktop's mail program through
// the program's URL opener; the people who have no address, or one that is
// none, are named in a notice instead (with the reason); without a mail
// program the addresses are offered for copying. Holds copies of the
// addresses, names and texts.
#pragma once

#include "app/club/MailTo.h"
#include "sash/core/String.h"

#include <string>
#include <vector>

class CRow;
class CWnd;

class CMailOut
{
public:
    // Adds a person by the address in field nAddress of the row; strName is
    // what the notice calls him when he has none.
    void Add(const CRow& rRow, int nAddress, const CString& strName);

    // Someone the club has no record (and so no address) of.
    void AddMissing(const CString& strName) { m_oMailTo.AddMissing(strName.c_str()); }

    // The subject and text the message opens with (the program's text).
    void Message(const std::string& strSubject, const std::string& strText) { m_oMailTo.Message(strSubject, strText); }

    const CMailTo& MailTo() const { return m_oMailTo; }

    // A message of one person's own: the address in field nAddress of the
    // row, his name for the notice, and the subject and text.
    struct Letter
    {
        const CRow* pRow;
        int nAddress;
        CString strName;
        std::string strSubject;
        std::string strText;
    };
    // One message for each letter whose person has an address, after one
    // notice naming those who have none; false when nobody could be written
    // to or no mail program answered (said over rParent, the addresses
    // offered for copying).
    static bool SendEach(CWnd& rParent, const std::vector<Letter>& vLetters);

    // Names the people without a usable address, then opens the mail
    // program on the others; false when there was nobody to write to or no
    // mail program answered (said over rParent, the second with the
    // addresses offered for copying: CMailNoticeDlg).
    bool Send(CWnd& rParent) const;

private:
    // Names the people without a usable address (or that there is nobody);
    // false when nobody is left to write to.
    bool Announce(CWnd& rParent) const;
    // No mail program answered: the addresses offered for copying.
    void OfferAddresses(CWnd& rParent) const;
    // Opens the mail program on the address; false when it would not open.
    static bool Open(const std::string& strUrl);

    CMailTo m_oMailTo;
};
