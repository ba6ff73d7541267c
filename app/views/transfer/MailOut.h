// CMailOut: one message to people of the club: a mailto: address made from
// their stored e-mail addresses only (CMailTo), opened with the desktop's
// mail program through the program's URL opener; the people who have no
// address, or one that is none, are named in a notice instead (with the
// reason); without a mail program the addresses are offered for copying.
// Holds copies of the addresses and names.
#pragma once

#include "app/club/MailTo.h"
#include "sash/core/String.h"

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

    const CMailTo& MailTo() const { return m_oMailTo; }

    // Names the people without a usable address, then opens the mail
    // program on the others; false when there was nobody to write to or no
    // mail program answered (said over rParent, the second with the
    // addresses offered for copying: CMailNoticeDlg).
    bool Send(CWnd& rParent) const;

private:
    CMailTo m_oMailTo;
};
