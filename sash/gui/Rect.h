// CRect: a rectangle of four signed 32-bit edges. The right and bottom edges
// lie just outside the rectangle, so the width is right - left and a point
// on the right or bottom edge is not inside. A plain value.
#pragma once

#include "sash/gui/Point.h"
#include "sash/gui/Size.h"

#include <cstdint>

class CRect
{
public:
    constexpr CRect() : left(0), top(0), right(0), bottom(0) {}
    constexpr CRect(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
        : left(nLeft), top(nTop), right(nRight), bottom(nBottom)
    {
    }
    constexpr CRect(const CPoint& ptTopLeft, const CSize& rSize)
        : left(ptTopLeft.x), top(ptTopLeft.y), right(ptTopLeft.x + rSize.cx), bottom(ptTopLeft.y + rSize.cy)
    {
    }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // True when the rectangle holds no pixel.
    constexpr bool Empty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(const CPoint& pt) const
    {
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }

    constexpr CRect& Offset(int32_t dx, int32_t dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    // Moves every edge outwards (inwards for negative amounts).
    constexpr CRect& Inflate(int32_t dx, int32_t dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
        return *this;
    }

    constexpr bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const CRect& o) const { return !(*this == o); }

    int32_t left;     // first column inside
    int32_t top;      // first row inside
    int32_t right;    // first column outside
    int32_t bottom;   // first row outside
};
