// Conversions between the framework's geometry and the toolkit's. A CRect's
// right and bottom lie outside it, as do those of a QRect built from a
// position and size, so widths and heights carry over unchanged.
#pragma once

#include "sash/gui/Point.h"
#include "sash/gui/Rect.h"
#include "sash/gui/Size.h"

#include <QPoint>
#include <QRect>
#include <QSize>

inline QRect ToQRect(const CRect& rc)
{
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}
inline CRect FromQRect(const QRect& rc)
{
    return CRect(rc.x(), rc.y(), rc.x() + rc.width(), rc.y() + rc.height());
}
inline QPoint ToQPoint(const CPoint& pt)
{
    return QPoint(pt.x, pt.y);
}
inline CPoint FromQPoint(const QPoint& pt)
{
    return CPoint(pt.x(), pt.y());
}
inline QSize ToQSize(const CSize& sz)
{
    return QSize(sz.cx, sz.cy);
}
inline CSize FromQSize(const QSize& sz)
{
    return CSize(sz.width(), sz.height());
}
