// CWndHook: turns the toolkit events of one widget into the messages of its
// window object and sends them through the shared window procedure. An
// event whose message was handled is consumed; any other goes on to the
// widget's own handling, which is the "default processing" of the toolkit.
// Notifications (resize, show, focus, activation) always go on as well. The
// hook is a child of its widget and goes with it; if the widget goes while
// still bound, the object gets WM_DESTROY and WM_NCDESTROY then.
#pragma once

#include "sash/gui/WinDefs.h"

#include <QObject>

class CMsgWnd;

class CWndHook : public QObject
{
public:
    CWndHook(QWidget* pWidget, CMsgWnd& rWnd);
    ~CWndHook() override;

    // The object lets go: from now on every event passes untouched, and the
    // hook goes with the next turn of the loop (or with its widget).
    void Release();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Sends a message when the widget is still bound; false when not handled.
    bool Send(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* plResult = nullptr);
    bool Bound() const { return m_pWnd != nullptr; }
    bool MouseEvent(QEvent* pEvent);
    bool KeyPress(QEvent* pEvent);
    bool TimerEvent(QEvent* pEvent);
    bool CloseEvent(QEvent* pEvent);
    void Notify(QEvent* pEvent);
    WPARAM SizeType() const;

    QWidget* m_pWidget;   // the widget watched; owns the hook
    CMsgWnd* m_pWnd;      // its object, or null once released
    bool m_bDying;        // the destructor is running
};
