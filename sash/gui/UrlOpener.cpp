/*
 * Sends each address through one function pointer, which is never null because Set turns null into
 * the desktop handler, so Open calls it unchecked.
 */
#include "sash/gui/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
bool OpenWithDesktop(const QUrl& oUrl)
{
    return QDesktopServices::openUrl(oUrl);
}

CUrlOpener::Opener s_pfnOpener = &OpenWithDesktop;
}   // namespace

bool CUrlOpener::Open(const QUrl& oUrl)
{
    return s_pfnOpener(oUrl);
}

CUrlOpener::Opener CUrlOpener::Set(Opener pfnOpener)
{
    Opener pfnPrevious = s_pfnOpener;
    s_pfnOpener = pfnOpener ? pfnOpener : &OpenWithDesktop;
    return pfnPrevious;
}
