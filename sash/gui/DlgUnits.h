// CDlgUnits: the dialog units of one font, the way the desktop's dialog
// manager measures them: the horizontal base unit is the average width of
// the 52 letters A-Z and a-z (rounded), the vertical one the font's height;
// a horizontal dialog unit is a quarter of the first, a vertical one an
// eighth of the second. A plain value.
#pragma once

#include "sash/gui/Rect.h"
#include "sash/gui/Size.h"

#include <QFont>

#include <functional>

class QWidget;

class CDlgUnits
{
public:
    // The units of the application's default font.
    CDlgUnits();
    explicit CDlgUnits(const QFont& rFont);

    // The smallest font FittingFont goes down to, in points.
    static constexpr double MIN_POINTS = 6.0;

    // The font a window is built with: the application's, or a smaller one
    // (in half points, down to MIN_POINTS) when the window fnSize gives for
    // a font's units, with its frame, would not fit the available area of
    // the screen pNear is on (null: the primary screen).
    static QFont FittingFont(const QWidget* pNear, const std::function<CSize(const CDlgUnits&)>& fnSize);

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

    // Dialog units to pixels, rounded to the nearest pixel.
    int ToPixelsX(int nUnits) const;
    int ToPixelsY(int nUnits) const;
    CSize ToPixels(const CSize& rUnits) const;
    // A rectangle given as (x, y, cx, cy) in dialog units.
    CRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;   // average letter width in pixels
    int m_nBaseY;   // font height in pixels
};
