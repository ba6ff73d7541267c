/*
 * Converts dialog units to pixels for one font and finds a font whose window fits the screen. The
 * constructor measures the font once into two base units, and the conversions scale by them
 * through MulDiv. FittingFont makes trial units for ever smaller fonts and lets the caller's
 * function size the window with each.
 */
#include "sash/gui/DlgUnits.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace
{
// Rounds n * nMul / nDiv to the nearest whole number, halves away from zero.
int MulDiv(int n, int nMul, int nDiv)
{
    // Widened before multiplying, so the product cannot overflow int. With a base of 6, 7 units
    // across give (42 + 2) / 4 = 11 pixels, and -7 give -11.
    const long long nProduct = static_cast<long long>(n) * nMul;
    const long long nHalf = nDiv / 2;
    return static_cast<int>(nProduct >= 0 ? (nProduct + nHalf) / nDiv : (nProduct - nHalf) / nDiv);
}
}   // namespace

QFont CDlgUnits::FittingFont(const QWidget* pNear, const std::function<CSize(const CDlgUnits&)>& fnSize)
{
    QFont oFont = QApplication::font();
    const QScreen* pScreen = pNear != nullptr ? pNear->screen() : QGuiApplication::primaryScreen();
    if (pScreen == nullptr || oFont.pointSizeF() <= 0)
        return oFont;
    const QSize szRoom = pScreen->availableGeometry().size();
    for (double dPoints = oFont.pointSizeF(); dPoints > MIN_POINTS; dPoints -= 0.5)
    {
        const CSize szWindow = fnSize(CDlgUnits(oFont));
        // The frame the window manager adds: a title bar and the borders.
        const int nFrameY = 2 * QFontMetrics(oFont).height() + 8;
        if (szWindow.cx + 8 <= szRoom.width() && szWindow.cy + nFrameY <= szRoom.height())
            break;
        // The last step down sets MIN_POINTS and ends the loop unmeasured, so that size is
        // returned even if the window still does not fit.
        oFont.setPointSizeF(std::max(dPoints - 0.5, MIN_POINTS));
    }
    return oFont;
}

CDlgUnits::CDlgUnits() : CDlgUnits(QApplication::font())
{
}

CDlgUnits::CDlgUnits(const QFont& rFont)
{
    const QFontMetrics oMetrics(rFont);
    const int nLetters =
        oMetrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The dialog manager's rounding: half the width of 26 letters, rounded.
    m_nBaseX = (nLetters / 26 + 1) / 2;
    m_nBaseY = oMetrics.height();
}

int CDlgUnits::ToPixelsX(int nUnits) const
{
    return MulDiv(nUnits, m_nBaseX, 4);
}

int CDlgUnits::ToPixelsY(int nUnits) const
{
    return MulDiv(nUnits, m_nBaseY, 8);
}

CSize CDlgUnits::ToPixels(const CSize& rUnits) const
{
    return CSize(ToPixelsX(rUnits.cx), ToPixelsY(rUnits.cy));
}

CRect CDlgUnits::ToPixels(int x, int y, int cx, int cy) const
{
    // Position and size are rounded separately, so controls of equal size stay equal wherever they
    // stand.
    const int nLeft = ToPixelsX(x);
    const int nTop = ToPixelsY(y);
    return CRect(nLeft, nTop, nLeft + ToPixelsX(cx), nTop + ToPixelsY(cy));
}
