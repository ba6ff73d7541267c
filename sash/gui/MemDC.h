// CMemDC: a memory context compatible with another context (it measures and
// maps like that one and belongs to the same window). It draws on the bitmap
// selected into it; until then it draws nowhere. It never owns the bitmap.
#pragma once

#include "sash/gui/DC.h"

class CMemDC : public CDC
{
public:
    explicit CMemDC(const CDC& rDC);

    void Select(CBitmap& rBitmap) override;
    using CDC::Select;
};
