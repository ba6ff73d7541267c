#include "sash/gui/WndHook.h"

#include "sash/gui/EventMsg.h"
#include "sash/gui/MsgWnd.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

CWndHook::CWndHook(QWidget* pWidget, CMsgWnd& rWnd)
    : QObject(pWidget), m_pWidget(pWidget), m_pWnd(&rWnd), m_bDying(false)
{
    pWidget->installEventFilter(this);
}

// The widget is being deleted under a bound object: the object learns of it
// the way it learns of any destruction, and lets go.
CWndHook::~CWndHook()
{
    m_bDying = true;
    if (Bound())
        Send(WM_DESTROY, 0, 0);
    if (Bound())
        Send(WM_NCDESTROY, 0, 0);
}

void CWndHook::Release()
{
    m_pWnd = nullptr;
    if (m_bDying)
        return;
    m_pWidget->removeEventFilter(this);
    deleteLater();
}

bool CWndHook::Send(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* plResult)
{
    if (!Bound())
        return false;
    bool bHandled = false;
    const LRESULT lResult = CMsgWnd::WindowProc(m_pWidget, nMsg, wParam, lParam, &bHandled);
    if (plResult != nullptr)
        *plResult = lResult;
    return bHandled;
}

bool CWndHook::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pWidget || !Bound())
        return false;
    if (CEventMsg::IsPosted(pEvent))
    {
        MSG oMsg;
        CEventMsg::Translate(m_pWidget, pEvent, oMsg);
        Send(oMsg.message, oMsg.wParam, oMsg.lParam);
        return true;
    }
    switch (pEvent->type())
    {
    case QEvent::Paint:
        return Send(WM_PAINT, 0, reinterpret_cast<LPARAM>(pEvent));
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return MouseEvent(pEvent);
    case QEvent::KeyPress:
        return KeyPress(pEvent);
    case QEvent::KeyRelease:
    {
        MSG oMsg;
        return CEventMsg::Translate(m_pWidget, pEvent, oMsg) && Send(oMsg.message, oMsg.wParam, oMsg.lParam);
    }
    case QEvent::Timer:
        return TimerEvent(pEvent);
    case QEvent::Close:
        return CloseEvent(pEvent);
    default:
        Notify(pEvent);
        return false;
    }
}

// Before a mouse message the window says what part of it is under the
// mouse: the cursor follows from that, and a press on the part that answers
// HTBOTTOMRIGHT (a size grip) starts resizing the top-level window.
bool CWndHook::MouseEvent(QEvent* pEvent)
{
    MSG oMsg;
    if (!CEventMsg::Translate(m_pWidget, pEvent, oMsg))
        return false;
    const QPoint ptScreen = static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint();
    LRESULT lHit = HTNOWHERE;
    Send(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x(), ptScreen.y()), &lHit);
    if (oMsg.message == WM_MOUSEMOVE)
        Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_pWidget), MAKELPARAM(static_cast<int>(lHit), WM_MOUSEMOVE));
    if (oMsg.message == WM_LBUTTONDOWN && lHit == HTBOTTOMRIGHT)
    {
        QWindow* pWindow = m_pWidget->window()->windowHandle();
        if (pWindow != nullptr && pWindow->startSystemResize(Qt::BottomEdge | Qt::RightEdge))
            return true;
    }
    return Send(oMsg.message, oMsg.wParam, oMsg.lParam);
}

// A key press is a key-down message and, when it typed a character, a
// character message; it is consumed when either was handled.
bool CWndHook::KeyPress(QEvent* pEvent)
{
    MSG oMsg;
    const bool bKeyDown = CEventMsg::Translate(m_pWidget, pEvent, oMsg) && Send(oMsg.message, oMsg.wParam, oMsg.lParam);
    char cChar = '\0';
    const bool bChar = CEventMsg::TypedChar(pEvent, cChar) &&
                       Send(WM_CHAR, static_cast<unsigned char>(cChar), oMsg.message == WM_KEYDOWN ? oMsg.lParam : 1);
    return bKeyDown || bChar;
}

bool CWndHook::TimerEvent(QEvent* pEvent)
{
    const auto it = m_pWnd->m_mapTimers.find(static_cast<QTimerEvent*>(pEvent)->timerId());
    if (it == m_pWnd->m_mapTimers.end())
        return false;   // one of the widget's own timers
    Send(WM_TIMER, it->second, 0);
    return true;
}

// A handled close request has done whatever it does (destroying the window
// or refusing); the toolkit must not then hide the window itself.
bool CWndHook::CloseEvent(QEvent* pEvent)
{
    if (!Send(WM_CLOSE, 0, 0))
        return false;
    pEvent->ignore();
    return true;
}

void CWndHook::Notify(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::Resize:
        Send(WM_SIZE, SizeType(), MAKELPARAM(m_pWidget->width(), m_pWidget->height()));
        break;
    case QEvent::WindowStateChange:
        if (m_pWidget->isMinimized())
            Send(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(m_pWidget->width(), m_pWidget->height()));
        break;
    case QEvent::Show:
        Send(WM_SHOWWINDOW, 1, 0);
        break;
    case QEvent::Hide:
        Send(WM_SHOWWINDOW, 0, 0);
        break;
    case QEvent::FocusIn:
        Send(WM_SETFOCUS, 0, 0);
        break;
    case QEvent::FocusOut:
        Send(WM_KILLFOCUS, 0, 0);
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (m_pWidget->isWindow())
            Send(WM_ACTIVATE, pEvent->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
        break;
    default:
        break;
    }
}

WPARAM CWndHook::SizeType() const
{
    if (m_pWidget->isMinimized())
        return SIZE_MINIMIZED;
    return m_pWidget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}
