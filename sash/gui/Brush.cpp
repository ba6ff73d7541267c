/*
 * Pairs a brush pointer with an ownership flag, so made and stock brushes can be used alike.
 * Create replaces the current brush through Release, which deletes only owned ones.
 */
#include "sash/gui/Brush.h"

#include <QBrush>

namespace
{
const QBrush* StockHandle(StockBrush eStock)
{
    // Function statics: built on the first call and shared by all CBrush objects, which must not
    // delete them.
    static const QBrush s_oWhite(QColor(255, 255, 255));
    static const QBrush s_oLtGray(QColor(192, 192, 192));
    static const QBrush s_oGray(QColor(128, 128, 128));
    static const QBrush s_oDkGray(QColor(64, 64, 64));
    static const QBrush s_oBlack(QColor(0, 0, 0));
    static const QBrush s_oNull(Qt::NoBrush);
    switch (eStock)
    {
    case StockBrush::WHITE_BRUSH:
        return &s_oWhite;
    case StockBrush::LTGRAY_BRUSH:
        return &s_oLtGray;
    case StockBrush::GRAY_BRUSH:
        return &s_oGray;
    case StockBrush::DKGRAY_BRUSH:
        return &s_oDkGray;
    case StockBrush::BLACK_BRUSH:
        return &s_oBlack;
    case StockBrush::NULL_BRUSH:
        return &s_oNull;
    }
    // Reached only for a value outside the enumeration; it paints nothing.
    return &s_oNull;
}
}   // namespace

// Both members need values first, because Create calls Release, which reads them.
CBrush::CBrush(COLORREF cr) : m_hBrush(nullptr), m_bOwner(false)
{
    Create(cr);
}

CBrush::CBrush(StockBrush eStock) : m_hBrush(StockHandle(eStock)), m_bOwner(false)
{
}

CBrush::~CBrush()
{
    Release();
}

void CBrush::Create(COLORREF cr)
{
    Release();
    m_hBrush = new QBrush(CColour::ToQColor(cr));
    m_bOwner = true;
}

void CBrush::Release()
{
    if (m_bOwner)
        delete m_hBrush;
    m_hBrush = nullptr;
    m_bOwner = false;
}
