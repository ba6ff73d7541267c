// CEventMsg: the messages behind the toolkit's input events, and the event
// that carries a posted message through the toolkit's queue. Both the
// message loop (for its filters) and the window hooks (for dispatch) read
// events through here, so they agree on what each event means.
#pragma once

#include "sash/gui/WinDefs.h"

class CEventMsg
{
public:
    // Makes the event for a posted message (the toolkit's queue owns it once posted).
    static QEvent* MakePosted(UINT nMsg, WPARAM wParam, LPARAM lParam);
    static bool IsPosted(const QEvent* pEvent);

    // Fills rMsg for a posted message, or a key or mouse event that has a
    // message (key down and up, left and right buttons, mouse moves);
    // false for any other event. Mouse positions are pWidget's client
    // coordinates.
    static bool Translate(QWidget* pWidget, QEvent* pEvent, MSG& rMsg);
    // The WM_CHAR character of a key press, when it typed one the program's
    // code page holds.
    static bool TypedChar(const QEvent* pEvent, char& rcChar);
};
