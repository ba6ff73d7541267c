// CPoint: a position in pixels (or in a device context's logical units).
// A plain value; copies freely.
#pragma once

#include <cstdint>

class CPoint
{
public:
    constexpr CPoint() : x(0), y(0) {}
    constexpr CPoint(int32_t nX, int32_t nY) : x(nX), y(nY) {}

    constexpr bool operator==(const CPoint& rOther) const { return x == rOther.x && y == rOther.y; }
    constexpr bool operator!=(const CPoint& rOther) const { return !(*this == rOther); }
    constexpr CPoint operator+(const CPoint& rOther) const { return CPoint(x + rOther.x, y + rOther.y); }
    constexpr CPoint operator-(const CPoint& rOther) const { return CPoint(x - rOther.x, y - rOther.y); }

    int32_t x;   // horizontal, growing to the right
    int32_t y;   // vertical, growing downwards
};
