#include "sash/gui/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
bool OpenWithDesktop(const QUrl& rUrl)
{
    return QDesktopServices::openUrl(rUrl);
}

CUrlOpener::Opener s_pfnOpener = &OpenWithDesktop;
}   // namespace

bool CUrlOpener::Open(const QUrl& rUrl)
{
    return s_pfnOpener(rUrl);
}

CUrlOpener::Opener CUrlOpener::Set(Opener pfnOpener)
{
    Opener pfnPrevious = s_pfnOpener;
    s_pfnOpener = pfnOpener ? pfnOpener : &OpenWithDesktop;
    return pfnPrevious;
}
