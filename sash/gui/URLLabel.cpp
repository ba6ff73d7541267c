/*
 * Turns a left click on the label into one call of the program's opener. WndProc calls Open, which
 * takes the checked string from Address, parses it again and hands it to CUrlOpener. The address
 * is put together from the prefix and the label's current text at each call, so a changed text
 * needs no further step.
 */
#include "sash/gui/URLLabel.h"

#include "sash/core/Debug.h"
#include "sash/gui/QtText.h"

#include "sash/gui/UrlOpener.h"

#include <QLabel>
#include <QUrl>

namespace
{
bool SafeScheme(const QString& strScheme)
{
    return strScheme == u"mailto" || strScheme == u"http" || strScheme == u"https";
}
}   // namespace

CURLLabel::CURLLabel() = default;

void CURLLabel::Protocol(const char* pszProtocol)
{
    ASSERT(pszProtocol != nullptr);
    m_strProtocol = pszProtocol ? pszProtocol : "";
}

CString CURLLabel::Address() const
{
    const CString strText = Text();
    const QString strPrefix = ToQString(m_strProtocol);
    const QUrl oPrefix(strPrefix);
    const QUrl oUrl(ToQString(m_strProtocol + strText), QUrl::StrictMode);
    const bool bSafe = !strText.Empty() && oUrl.isValid() && SafeScheme(oUrl.scheme()) &&
                       oUrl.scheme() == oPrefix.scheme().toLower() &&
                       (oUrl.scheme() == u"mailto" || !oUrl.host().isEmpty());
    return bSafe ? m_strProtocol + strText : CString();
}

bool CURLLabel::Open() const
{
    const CString strAddress = Address();
    return !strAddress.Empty() && CUrlOpener::Open(QUrl(ToQString(strAddress), QUrl::StrictMode));
}

CURLLabel::Opener CURLLabel::SetOpener(Opener pfnOpener)
{
    return CUrlOpener::Set(pfnOpener);
}

void CURLLabel::OnCreate(const CRect& rcClient)
{
    CLabel::OnCreate(rcClient);
    m_hWnd->setCursor(Qt::PointingHandCursor);
    QFont oFont = m_hWnd->font();
    oFont.setUnderline(true);
    m_hWnd->setFont(oFont);
    QPalette oPalette = m_hWnd->palette();
    oPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_hWnd->setPalette(oPalette);
    m_hWnd->setAutoFillBackground(false);
}

void CURLLabel::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_LBUTTONDOWN)
        Open();
    CLabel::WndProc(hWnd, nMsg, wParam, lParam);   // the click goes on to the label
}
