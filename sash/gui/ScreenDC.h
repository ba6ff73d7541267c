// CScreenDC: a context of the whole screen or of one window, for measuring
// text and making compatible bitmaps and memory contexts. Windows are drawn
// only by their paint handlers, so what is drawn through a screen context
// goes to a scratch surface and never shows on the screen.
#pragma once

#include "sash/gui/DC.h"

class CWnd;

class CScreenDC : public CDC
{
public:
    CScreenDC();
    // REQUIRES: the window exists
    explicit CScreenDC(const CWnd& rWnd);
};
