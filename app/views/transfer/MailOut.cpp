#include "app/views/transfer/MailOut.h"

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
    if (!m_oMailTo.Add(strAddress))
        m_vMissing.push_back(strName);
}

bool CMailOut::Send(const CWnd& rParent) const
{
    if (!m_vMissing.empty())
    {
        CString strNames;
        for (const CString& strName : m_vMissing)
            strNames += CString("\n") + strName;
        rParent.NotifyMsg("No e-mail address is stored for:\n%s", strNames.c_str());
    }
    if (m_oMailTo.Empty())
    {
        if (m_vMissing.empty())
            rParent.NotifyMsg("There is nobody to write to.");
        return false;
    }
    // The address is ASCII already, every stored text in it percent-encoded.
    const std::string strUrl = m_oMailTo.Url();
    if (CUrlOpener::Open(QUrl::fromEncoded(QByteArray::fromStdString(strUrl), QUrl::StrictMode)))
        return true;
    rParent.AlertMsg("The mail program could not be opened.");
    return false;
}
