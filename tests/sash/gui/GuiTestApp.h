// The toolkit application of a window-layer test program, made once for
// the whole run, and a plain parent window for dialogs to run over.
#pragma once

#include "sash/gui/Wnd.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <clocale>
#include <memory>

inline QApplication& GuiTestApp()
{
    static int s_argc = 1;
    static char s_szName[] = "sash_gui_test";
    static char* s_argv[] = {s_szName, nullptr};
    static QApplication* s_pApp = [] {
        auto* pApp = new QApplication(s_argc, s_argv);
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return pApp;
    }();
    return *s_pApp;
}

// A top-level widget that dialogs name as their parent.
class CTestParent
{
public:
    CTestParent() : m_pWidget((GuiTestApp(), std::make_unique<QWidget>())), m_oWnd(m_pWidget.get())
    {
        m_pWidget->resize(400, 300);
    }
    CWnd& Wnd() { return m_oWnd; }
    QWidget* Widget() { return m_pWidget.get(); }

private:
    std::unique_ptr<QWidget> m_pWidget;   // the window
    CWnd m_oWnd;                          // its wrapper
};
