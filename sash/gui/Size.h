// CSize: a width and a height in pixels (or logical units). A plain value.
#pragma once

#include <cstdint>

class CSize
{
public:
    constexpr CSize() : cx(0), cy(0) {}
    constexpr CSize(int32_t nWidth, int32_t nHeight) : cx(nWidth), cy(nHeight) {}

    constexpr bool operator==(const CSize& rOther) const { return cx == rOther.cx && cy == rOther.cy; }
    constexpr bool operator!=(const CSize& rOther) const { return !(*this == rOther); }

    int32_t cx;   // width
    int32_t cy;   // height
};
