// CView: the window that shows a document inside the frame, drawn by the
// framework with a sunken edge around it. Holds nothing beyond its binding.
#pragma once

#include "sash/gui/CtrlWnd.h"

class CView : public CCtrlWnd
{
public:
    void OnPaint(CDC& rDC) override;

protected:
    const char* ClassName() const override { return "View"; }
};
