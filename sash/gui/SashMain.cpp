#include "sash/gui/SashMain.h"

#include "sash/core/TraceLog.h"
#include "sash/gui/App.h"
#include "sash/gui/QtClipboard.h"
#include "sash/gui/QtText.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace
{
// The program's own arguments as one line: joined by single spaces, so a
// path with spaces that was not quoted still arrives whole.
CString CommandLine(int argc, char** argv)
{
    CString strLine;
    for (int i = 1; i < argc; ++i)
    {
        if (i > 1)
            strLine += ' ';
        strLine += FromQString(QString::fromLocal8Bit(argv[i]));
    }
    return strLine;
}
// Windows still open when the program ends go before the toolkit does, so
// their objects (members of the global application object) let go of them
// while the toolkit still works.
void DestroyRemainingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> vWindows;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        vWindows.append(pWindow);
    for (const QPointer<QWidget>& pWindow : vWindows)
        if (!pWindow.isNull() && pWindow->parentWidget() == nullptr)
            delete pWindow.data();
}
}   // namespace

int SashMain(int argc, char** argv)
{
    CTraceLog::Install();
    // The toolkit takes its own options out of argc and argv here; it keeps
    // a reference to argc, which lives as long as the application object.
    std::unique_ptr<QApplication> pToolkitApp;
    if (QCoreApplication::instance() == nullptr)
        pToolkitApp = std::make_unique<QApplication>(argc, argv);

    // The clipboard streams reach the desktop's clipboard through this
    // service while the toolkit lives.
    CQtClipboard oClipboard;
    CClipboardService* pOldClipboard = CClipboardService::Installed();
    CClipboardService::Install(&oClipboard);

    CApp& rApp = CApp::This();
    rApp.Module().Handle(QCoreApplication::instance());
    rApp.CmdLine(CommandLine(argc, argv));
    // A program started from a desktop or a terminal shows its window normally.
    rApp.CmdShow(SW_SHOWNORMAL);
    if (rApp.Open())
        rApp.Run();
    rApp.Close();
    CClipboardService::Install(pOldClipboard);
    if (pToolkitApp)
        DestroyRemainingWindows();
    return 0;
}
