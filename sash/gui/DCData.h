// DCData: what an HDC stands for. The drawing state of one context, the
// painter it draws through and the device it measures against. The state is
// kept here rather than only in the painter because a context keeps it while
// it is not drawing (a memory context between bitmaps, a printer context
// before its document starts) and because text has a colour of its own.
// Only the drawing classes use this header.
#pragma once

#include "sash/gui/Colour.h"
#include "sash/gui/Point.h"
#include "sash/gui/Size.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

struct DCData
{
    struct State
    {
        QPen oPen;             // the selected pen
        QBrush oBrush;         // the selected brush
        QFont oFont;           // the selected font
        COLORREF crText;       // text colour
        COLORREF crBk;         // background colour (opaque text and pens)
        int iBkMode;           // TRANSPARENT or OPAQUE
        CPoint ptCurrent;      // where LineTo starts
        int iMapMode;          // MM_TEXT or MM_ANISOTROPIC
        CSize szWindowExt;     // logical extent (MM_ANISOTROPIC)
        CSize szViewportExt;   // device extent (MM_ANISOTROPIC)
    };

    // A context measured against pDevice, in the default state with rFont.
    DCData(QPaintDevice* pDevice, const QFont& rFont);
    ~DCData();

    // Pushes the state; returns the level to restore to.
    int Save();
    // Pops back to a level Save returned.
    void RestoreTo(int iLevel);
    // Puts the whole state onto the painter.
    void Apply();
    // Starts drawing on a device through an own painter.
    bool Begin(QPaintDevice* pDevice);
    // Stops drawing through the own painter.
    bool End();
    bool Drawing() const;

    QPainter* pPainter;                         // drawn through, or null
    std::unique_ptr<QPainter> pOwnPainter;      // the painter when the context made it
    QPaintDevice* pDevice;                      // measured against (and drawn on when drawing)
    std::unique_ptr<QPaintDevice> pOwnDevice;   // a device the context made (scratch surface, printer)
    State oState;                               // the current state
    std::vector<State> vSaved;                  // saved states, oldest first
};
