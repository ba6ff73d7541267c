/*
 * Turns Windows-style pen values into Qt pens, or points at shared stock pens; the owner flag
 * decides whether Release deletes the handle.
 */
#include "sash/gui/Pen.h"

#include "sash/core/Debug.h"

#include <QPen>

namespace
{
Qt::PenStyle QtStyle(int iStyle)
{
    switch (iStyle)
    {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    case PS_NULL:
        return Qt::NoPen;
    // PS_SOLID ends up here, as does a value outside the known styles.
    default:
        return Qt::SolidLine;
    }
}

const QPen* StockHandle(StockPen eStock)
{
    static const QPen s_oWhite(Qt::white, 0);
    static const QPen s_oBlack(Qt::black, 0);
    static const QPen s_oNull(Qt::NoPen);
    switch (eStock)
    {
    case StockPen::WHITE_PEN:
        return &s_oWhite;
    case StockPen::BLACK_PEN:
        return &s_oBlack;
    case StockPen::NULL_PEN:
        return &s_oNull;
    }
    return &s_oNull;
}
}   // namespace

CPen::CPen(int iStyle, int iWidth, COLORREF cr) : m_hPen(nullptr), m_bOwner(false)
{
    // Create starts with Release, so the members must already hold null and false here.
    Create(iStyle, iWidth, cr);
}

CPen::CPen(StockPen eStock) : m_hPen(StockHandle(eStock)), m_bOwner(false)
{
}

CPen::~CPen()
{
    Release();
}

void CPen::Create(int iStyle, int iWidth, COLORREF cr)
{
    ASSERT((iStyle >= PS_SOLID) && (iStyle <= PS_NULL));
    Release();
    // Wider pens end round; a one-pixel pen ends where its line ends.
    auto pPen = new QPen(QtStyle(iStyle));
    pPen->setColor(CColour::ToQColor(cr));
    // A QPen of width 0 is cosmetic: one pixel under any transform. Widths 0 and 1 both become 0,
    // while 3 stays 3.
    pPen->setWidth(iWidth <= 1 ? 0 : iWidth);
    pPen->setCapStyle(iWidth <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pPen->setJoinStyle(Qt::RoundJoin);
    m_hPen = pPen;
    m_bOwner = true;
}

void CPen::Release()
{
    if (m_bOwner)
        delete m_hPen;
    m_hPen = nullptr;
    m_bOwner = false;
}
