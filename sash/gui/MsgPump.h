// CMsgPump: the toolkit side of the message loop. While the loop runs it
// watches every event of the application and offers the ones that are
// messages to the loop's filters (each event once, however far it
// propagates, and none while a modal window or a pop-up such as an open
// menu runs its own loop); it also
// receives the thread messages posted to the loop.
#pragma once

#include "sash/gui/WinDefs.h"

#include <QEvent>
#include <QObject>

class CMsgThread;

class CMsgPump : public QObject
{
public:
    explicit CMsgPump(CMsgThread& rThread);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private:
    bool Offered(const QEvent* pEvent);

    CMsgThread& m_rThread;        // the loop served
    const QEvent* m_pLastEvent;   // the input event last offered (it is offered again as it propagates)
    QEvent::Type m_eLastType;     // its type
    quint64 m_nLastTime;          // its time stamp
};
