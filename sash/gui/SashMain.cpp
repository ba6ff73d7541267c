#include "sash/gui/SashMain.h"

#include "sash/core/Path.h"
#include "sash/core/TraceLog.h"
#include "sash/gui/App.h"
#include "sash/gui/QtClipboard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The program's own arguments as one line: joined by single spaces, so a
// path with spaces that was not quoted still arrives whole. The bytes stay
// the system's own: the line names a file.
CString CommandLine(int argc, char** argv)
{
    CString strLine;
    for (int i = 1; i < argc; ++i)
    {
        if (i > 1)
            strLine += ' ';
        strLine += argv[i];
    }
    return strLine;
}

// While the toolkit's application object is made, the toolkit may find no
// display to show windows on (none is named, or the one named cannot be
// reached); it then ends the process with a page of its own and status 134.
// This watch ends it instead with one line that says what is missing, and
// status 1. The toolkit's messages of a start that fails go with it; those
// of a start that works are passed on once it has worked.
class CToolkitStart
{
public:
    explicit CToolkitStart(const char* pszProgram)
    {
        s_strProgram = CPath(pszProgram != nullptr ? pszProgram : "").FileName();
        s_pfnOuter = qInstallMessageHandler(&CToolkitStart::Hold);
    }
    ~CToolkitStart()
    {
        qInstallMessageHandler(s_pfnOuter);
        for (const auto& [eType, strMessage] : Held())
        {
            if (s_pfnOuter != nullptr)
                s_pfnOuter(eType, QMessageLogContext(), strMessage);
            else
                std::fprintf(stderr, "%s\n", strMessage.toLocal8Bit().constData());
        }
        Held().clear();
    }
    CToolkitStart(const CToolkitStart&) = delete;
    CToolkitStart& operator=(const CToolkitStart&) = delete;

private:
    static std::vector<std::pair<QtMsgType, QString>>& Held()
    {
        static std::vector<std::pair<QtMsgType, QString>> s_vHeld;   // the messages of the start so far
        return s_vHeld;
    }
    static void Hold(QtMsgType eType, const QMessageLogContext& /*rContext*/, const QString& strMessage)
    {
        if (eType != QtFatalMsg)
        {
            Held().emplace_back(eType, strMessage);
            return;
        }
        std::fprintf(stderr, "%s: cannot start: it needs a graphical session, and no display was found\n",
                     s_strProgram.Empty() ? "pitchlore" : s_strProgram.c_str());
        std::fflush(stderr);
        std::_Exit(1);   // nothing was set up that would need ending
    }

    static inline CString s_strProgram;                    // the executable's name, for the line
    static inline QtMessageHandler s_pfnOuter = nullptr;   // the handler before the start
};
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
    {
        CToolkitStart oStart(argc > 0 ? argv[0] : nullptr);
        pToolkitApp = std::make_unique<QApplication>(argc, argv);
    }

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
