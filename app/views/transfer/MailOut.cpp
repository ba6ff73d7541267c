/*
 * Collects people's addresses into a mailto: URL and hands it to the desktop. Send does this for
 * one common message, SendEach for a list of separate ones; both first call Announce, which names
 * those who cannot be reached, and both fall back to OfferAddresses when a URL does not open.
 */
#include "app/views/transfer/MailOut.h"

#include "app/views/transfer/MailNoticeDlg.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/UrlOpener.h"
#include "sash/gui/Wnd.h"

#include <QByteArray>
#include <QUrl>

void CMailOut::Add(const CRow& rRow, int nAddress, const CString& strName)
{
    const CField& rField = rRow[nAddress];
    // A null field becomes an empty address, so the person is still passed on by name and not
    // silently left out.
    const std::string strAddress = rField.IsNull() ? std::string() : std::string(rField.GetString());
    m_oMailTo.Add(strAddress, strName.c_str());
}

bool CMailOut::Send(CWnd& rParent) const
{
    if (!Announce(rParent))
        return false;
    if (Open(m_oMailTo.Url()))
        return true;
    OfferAddresses(rParent);
    return false;
}

bool CMailOut::Announce(CWnd& rParent) const
{
    const std::string strNotice = m_oMailTo.Notice();
    if (!strNotice.empty())
        rParent.NotifyMsg("%s", strNotice.c_str());
    // Said only if there was no other notice, so the user gets one message here, not two.
    if (m_oMailTo.Empty() && strNotice.empty())
        rParent.NotifyMsg("There is nobody to write to.");
    return !m_oMailTo.Empty();
}

// Without a mail program the addresses are the user's to take elsewhere.
void CMailOut::OfferAddresses(CWnd& rParent) const
{
    CMailNoticeDlg oNotice(m_oMailTo.AddressLine());
    oNotice.RunModal(rParent);
}

bool CMailOut::Open(const std::string& strUrl)
{
    // The address is ASCII already, every stored text in it percent-encoded.
    return CUrlOpener::Open(QUrl::fromEncoded(QByteArray::fromStdString(strUrl), QUrl::StrictMode));
}

bool CMailOut::SendEach(CWnd& rParent, const std::vector<Letter>& vLetters)
{
    // Gathers everybody alongside the single messages, so that the user sees one notice, not one
    // per letter, and the fallback has all the addresses.
    CMailOut oEveryone;   // for the one notice
    std::vector<std::string> vUrls;
    for (const Letter& rLetter : vLetters)
    {
        CMailOut oOne;
        oOne.Add(*rLetter.pRow, rLetter.nAddress, rLetter.strName);
        oEveryone.Add(*rLetter.pRow, rLetter.nAddress, rLetter.strName);
        oOne.Message(rLetter.strSubject, rLetter.strText);
        if (!oOne.m_oMailTo.Empty())
            vUrls.push_back(oOne.m_oMailTo.Url());
    }
    if (!oEveryone.Announce(rParent))
        return false;
    // Stops at the first URL that does not open: if the second of three fails, the third is not
    // tried and the addresses of all three are offered.
    for (const std::string& strUrl : vUrls)
        if (!Open(strUrl))
        {
            oEveryone.OfferAddresses(rParent);
            return false;
        }
    return true;
}
