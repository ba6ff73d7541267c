// The toolkit's application object for GUI tests, and a small application
// object of the framework. One toolkit application serves the whole test
// program; it is never destroyed, so no widget outlives what it needs.
#pragma once

#include "sash/gui/App.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

inline QApplication& QtApp()
{
    static int s_argc = 1;
    static char s_szName[] = "pitchlore-test";
    static char* s_argv[] = {s_szName, nullptr};
    static QApplication* s_pApp = [] {
        QLocale::setDefault(QLocale::c());
        return new QApplication(s_argc, s_argv);
    }();
    return *s_pApp;
}

// Runs what the loop would run next, deleting the widgets whose deletion
// was put off.
inline void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An application object with the program's title and no main window.
class CTestApp : public CApp
{
public:
    CTestApp() : CApp(NoWindow()) { Title("Pitchlore"); }
    ~CTestApp() override { CUiScript::Reset(); }

    static CWnd& NoWindow()
    {
        static CWnd s_oNone;
        return s_oNone;
    }
};
