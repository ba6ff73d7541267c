// CBrush: a brush handle and whether this object owns it. A made brush is
// owned and deleted with the object; a stock brush is shared.
#pragma once

#include "sash/gui/Colour.h"

class QBrush;

enum class StockBrush
{
    WHITE_BRUSH,
    LTGRAY_BRUSH,
    GRAY_BRUSH,
    DKGRAY_BRUSH,
    BLACK_BRUSH,
    NULL_BRUSH
};

class CBrush
{
public:
    CBrush() : m_hBrush(nullptr), m_bOwner(false) {}
    // A solid brush.
    explicit CBrush(COLORREF cr);
    explicit CBrush(StockBrush eStock);
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    ~CBrush();

    // Makes a new solid brush, deleting an owned one first.
    void Create(COLORREF cr);

    const QBrush* Handle() const { return m_hBrush; }
    bool Owner() const { return m_bOwner; }

private:
    void Release();

    const QBrush* m_hBrush;   // the brush, or null
    bool m_bOwner;            // delete m_hBrush with the object
};
