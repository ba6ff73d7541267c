// CMsgFilter: something the message loop offers every message to before the
// message reaches its window (frames with their accelerators, the tool bar
// watching the mouse). The loop holds filters, it never owns them.
#pragma once

#include "sash/gui/WinDefs.h"

class CMsgFilter
{
public:
    virtual ~CMsgFilter() = default;

    // True when the filter consumed the message: nobody else sees it.
    virtual bool ProcessMsg(MSG& rMsg) = 0;
};
