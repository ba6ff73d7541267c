// The program's message loop for GUI tests: a test that runs inside it (keys
// reach the accelerators only through it), and a key as the window system
// delivers one. For test programs that link the window layer.
#pragma once

#include "sash/gui/App.h"
#include "support/QtApp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

// Runs fnTest inside the application's message loop and returns once it has
// run; once per program, as the quit that ends the loop stays posted.
template <typename Fn>
void InLoop(Fn fnTest)
{
    QTimer::singleShot(0, [fnTest] {
        fnTest();
        ProcessEvents();
        CApp::This().MsgThread().PostQuitMessage(0);
    });
    CApp::This().Run();
}

// A key pressed and released with its modifiers already held (the modifier
// keys themselves are not sent), each event with a time stamp of its own.
inline void PressKey(QWidget* pWidget, Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
{
    static quint64 s_nTime = 1000;
    for (const QEvent::Type eType : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        QKeyEvent oKey(eType, eKey, eModifiers);
        oKey.setTimestamp(s_nTime += 10);
        QCoreApplication::sendEvent(pWidget, &oKey);
    }
}
