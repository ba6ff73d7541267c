// CCmdSource: what the tool bar and its buttons ask about a command: its
// image and its two texts. The command controller implements it and
// installs itself while it exists; the source is held, never owned.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/Rect.h"

class CDC;

class CCmdSource
{
public:
    virtual ~CCmdSource() = default;

    // Draws the command's image into rcDst, greyed when not enabled.
    virtual void DrawCmd(int iCmdID, CDC& rDC, const CRect& rcDst, bool bEnabled) = 0;
    // The status-bar hint and the tool-tip text of the command.
    virtual CString CmdHintStr(int iCmdID) = 0;
    virtual CString CmdToolTipStr(int iCmdID) = 0;

    // The installed source (null for none).
    static void Install(CCmdSource* pSource);
    static CCmdSource* Installed();
};
