// CCmdButton: a tool-bar button, drawn by the framework: the image of its
// command, then a raised edge (sunken while pressed). A click arrives at
// the parent like a menu command (WM_COMMAND with no control). Holds
// nothing beyond its binding.
#pragma once

#include "sash/gui/Button.h"

class CCmdButton : public CButton
{
public:
    void OnDrawItem(int iID, UINT nAction, UINT nState, CDC& rDC, int iItem, const CRect& rcItem) override;
    void OnReflectedMsg(int iCode) override;
    using CButton::OnReflectedMsg;

    // The size of a command image.
    static constexpr int IMAGE_SIZE = 16;

protected:
    UINT KindStyle() const override { return BS_OWNERDRAW; }
};
