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
    const std::string strAddress = rField.IsNull() ? std::string() : std::string(rField.GetString());
    m_oMailTo.Add(strAddress, strName.c_str());
}

bool CMailOut::Send(CWnd& rParent) const
{
    const std::string strNotice = m_oMailTo.Notice();
    if (!strNotice.empty())
        rParent.NotifyMsg("%s", strNotice.c_str());
    if (m_oMailTo.Empty())
    {
        if (strNotice.empty())
            rParent.NotifyMsg("There is nobody to write to.");
        return false;
    }
    // The address is ASCII already, every stored text in it percent-encoded.
    const std::string strUrl = m_oMailTo.Url();
    if (CUrlOpener::Open(QUrl::fromEncoded(QByteArray::fromStdString(strUrl), QUrl::StrictMode)))
        return true;
    // Without a mail program the addresses are the user's to take elsewhere.
    CMailNoticeDlg oNotice(m_oMailTo.AddressLine());
    oNotice.RunModal(rParent);
    return false;
}
