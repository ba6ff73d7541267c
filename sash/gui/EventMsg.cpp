/*
 * Turns Qt events into a message number with its two parameters. Translate unpacks a posted
 * message or works one out from a mouse or key event, while TypedChar reads the character from a
 * key press separately. One key press can therefore yield both a key message and a character.
 */
#include "sash/gui/EventMsg.h"

#include "sash/gui/QtText.h"
#include "sash/gui/VirtualKey.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace
{
// Has an event type of its own, and that type is what lets Translate cast a QEvent back to this
// class.
class CPostedMsgEvent : public QEvent
{
public:
    CPostedMsgEvent(UINT nMsg, WPARAM wParam, LPARAM lParam)
        : QEvent(Type()), m_nMsg(nMsg), m_wParam(wParam), m_lParam(lParam)
    {
    }

    static QEvent::Type Type()
    {
        // Registered once and kept, because each registration returns a new number and IsPosted
        // must compare with the one the events were made with.
        static const QEvent::Type s_eType = static_cast<QEvent::Type>(QEvent::registerEventType());
        return s_eType;
    }

    UINT m_nMsg;       // the message
    WPARAM m_wParam;   // its parameters
    LPARAM m_lParam;
};

WPARAM MouseKeys(const QMouseEvent& rEvent)
{
    WPARAM wKeys = 0;
    // buttons() gives the buttons held after the event, so the release of the left button no
    // longer sets MK_LBUTTON.
    const Qt::MouseButtons eButtons = rEvent.buttons();
    if (eButtons & Qt::LeftButton)
        wKeys |= MK_LBUTTON;
    if (eButtons & Qt::RightButton)
        wKeys |= MK_RBUTTON;
    if (eButtons & Qt::MiddleButton)
        wKeys |= MK_MBUTTON;
    if (rEvent.modifiers() & Qt::ShiftModifier)
        wKeys |= MK_SHIFT;
    if (rEvent.modifiers() & Qt::ControlModifier)
        wKeys |= MK_CONTROL;
    return wKeys;
}

// The message of a mouse event, WM_NULL when it has none.
UINT MouseMessage(const QMouseEvent& rEvent)
{
    // button() is the one button that changed. The middle button has no message here, though
    // MouseKeys reports it while held.
    const bool bLeft = rEvent.button() == Qt::LeftButton;
    const bool bRight = rEvent.button() == Qt::RightButton;
    switch (rEvent.type())
    {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return bLeft ? WM_LBUTTONDOWN : bRight ? WM_RBUTTONDOWN : WM_NULL;
    case QEvent::MouseButtonRelease:
        return bLeft ? WM_LBUTTONUP : bRight ? WM_RBUTTONUP : WM_NULL;
    case QEvent::MouseButtonDblClick:
        return bLeft ? WM_LBUTTONDBLCLK : bRight ? WM_RBUTTONDBLCLK : WM_NULL;
    default:
        return WM_NULL;
    }
}

bool TranslateMouse(QEvent* pEvent, MSG& rMsg)
{
    const auto& rMouse = static_cast<const QMouseEvent&>(*pEvent);
    rMsg.message = MouseMessage(rMouse);
    if (rMsg.message == WM_NULL)
        return false;
    // Qt's position is fractional and relative to the widget; (10.6, 4.2) becomes (11, 4).
    const QPoint ptPos = rMouse.position().toPoint();
    rMsg.wParam = MouseKeys(rMouse);
    rMsg.lParam = MAKELPARAM(ptPos.x(), ptPos.y());
    return true;
}

bool TranslateKey(QEvent* pEvent, MSG& rMsg)
{
    const auto& rKey = static_cast<const QKeyEvent&>(*pEvent);
    const UINT nVKey = VKeyFromQtKey(rKey.key());
    if (nVKey == 0)
        return false;
    const bool bDown = rKey.type() == QEvent::KeyPress;
    rMsg.message = bDown ? WM_KEYDOWN : WM_KEYUP;
    rMsg.wParam = nVKey;
    // The low bits hold a repeat count of 1. A first press gives just 1, an automatic repeat adds
    // KF_REPEAT_BIT, and a release sets both flags, since the key was down before it.
    rMsg.lParam = 1 | (rKey.isAutoRepeat() || !bDown ? KF_REPEAT_BIT : 0) | (bDown ? 0 : KF_UP_BIT);
    return true;
}

// Keys that type a control character even where the toolkit gives no text.
char ControlChar(int iQtKey)
{
    switch (iQtKey)
    {
    case Qt::Key_Backspace:
        return '\b';
    case Qt::Key_Tab:
        return '\t';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1B';
    default:
        return '\0';
    }
}
}   // namespace

QEvent* CEventMsg::MakePosted(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return new CPostedMsgEvent(nMsg, wParam, lParam);
}

bool CEventMsg::IsPosted(const QEvent* pEvent)
{
    return pEvent != nullptr && pEvent->type() == CPostedMsgEvent::Type();
}

bool CEventMsg::Translate(QWidget* pWidget, QEvent* pEvent, MSG& rMsg)
{
    // Filled afresh first, so that after a false result the message is WM_NULL and nothing is left
    // from an earlier event.
    rMsg = MSG{pWidget, WM_NULL, 0, 0, pEvent};
    // Tested ahead of the switch because the posted type is known only at run time and cannot be a
    // case label.
    if (IsPosted(pEvent))
    {
        const auto& rPosted = static_cast<const CPostedMsgEvent&>(*pEvent);
        rMsg.message = rPosted.m_nMsg;
        rMsg.wParam = rPosted.m_wParam;
        rMsg.lParam = rPosted.m_lParam;
        return true;
    }
    switch (pEvent->type())
    {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return TranslateMouse(pEvent, rMsg);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return TranslateKey(pEvent, rMsg);
    default:
        return false;
    }
}

bool CEventMsg::TypedChar(const QEvent* pEvent, char& rcChar)
{
    if (pEvent == nullptr || pEvent->type() != QEvent::KeyPress)
        return false;
    const auto& rKey = static_cast<const QKeyEvent&>(*pEvent);
    // Tested before the text is read, because Qt can give this key the text 0x7F, which would pass
    // for a character.
    if (rKey.key() == Qt::Key_Delete)
        return false;   // the delete key types nothing
    const QString strText = rKey.text();
    if (strText.isEmpty())
    {
        rcChar = ControlChar(rKey.key());
        return rcChar != '\0';
    }
    // Allows one UTF-16 unit or one surrogate pair; a longer text such as "ab" is not a single
    // character.
    if (strText.size() != 1 && !(strText.size() == 2 && strText.at(0).isHighSurrogate()))
        return false;
    const CString strChar = FromQString(strText);
    // A '?' that was not typed marks a character the code page lacks.
    if (strChar.Length() != 1 || (strChar[0] == '?' && strText != QLatin1String("?")))
        return false;
    rcChar = strChar[0];
    return true;
}
