#include "sash/gui/MsgPump.h"

#include "sash/gui/EventMsg.h"
#include "sash/gui/MsgThread.h"

#include <QApplication>
#include <QInputEvent>
#include <QWidget>

CMsgPump::CMsgPump(CMsgThread& rThread)
    : m_rThread(rThread), m_pLastEvent(nullptr), m_eLastType(QEvent::None), m_nLastTime(0)
{
}

// An input event that a widget ignores goes on to its parent as the same
// event object; the filters have seen it already.
bool CMsgPump::Offered(const QEvent* pEvent)
{
    const auto* pInput = dynamic_cast<const QInputEvent*>(pEvent);
    if (pInput == nullptr)
        return false;
    // The address alone is not enough, since a later event may be created at the same place; type
    // and time stamp tell them apart.
    const bool bSeen = pEvent == m_pLastEvent && pEvent->type() == m_eLastType && pInput->timestamp() == m_nLastTime;
    m_pLastEvent = pEvent;
    m_eLastType = pEvent->type();
    m_nLastTime = pInput->timestamp();
    return bSeen;
}

// A modal window and an open pop-up (a menu of the menu bar, a context
// menu, a list dropped down) each run a loop of their own: their keys are
// theirs, so that Return runs the highlighted menu item and never the
// window's accelerator for it.
bool CMsgPump::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!pWatched->isWidgetType() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return false;
    MSG oMsg;
    if (!CEventMsg::Translate(static_cast<QWidget*>(pWatched), pEvent, oMsg) || Offered(pEvent))
        return false;
    return m_rThread.Filter(oMsg);
}

bool CMsgPump::event(QEvent* pEvent)
{
    if (!CEventMsg::IsPosted(pEvent))
        return QObject::event(pEvent);
    MSG oMsg;
    CEventMsg::Translate(nullptr, pEvent, oMsg);
    m_rThread.ThreadMsg(oMsg.message, oMsg.wParam, oMsg.lParam);
    return true;
}
