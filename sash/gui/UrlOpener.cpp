#include "sash/gui/UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace
{
#if !defined(_WIN32) && !defined(__APPLE__)
constexpr int QUERY_TIMEOUT_MS = 3000;

// Whether the desktop names a program for mail addresses. Without one its
// opener still starts, fails, and says so only on standard error; when the
// desktop cannot be asked, the opener is left to try.
bool HasMailProgram()
{
    QProcess oQuery;
    oQuery.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    if (!oQuery.waitForFinished(QUERY_TIMEOUT_MS))
    {
        oQuery.kill();
        oQuery.waitForFinished();
        return true;
    }
    if (oQuery.exitStatus() != QProcess::NormalExit || oQuery.exitCode() != 0)
        return true;
    return !oQuery.readAllStandardOutput().trimmed().isEmpty();
}
#else
bool HasMailProgram()
{
    return true;   // the system's opener says itself when it has no program
}
#endif

bool OpenWithDesktop(const QUrl& rUrl)
{
    if (rUrl.scheme() == QLatin1String("mailto") && !HasMailProgram())
        return false;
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
