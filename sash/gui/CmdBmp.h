// CCmdBmp: the strip of command images for tool-bar buttons, as two bitmaps
// of the strip's size: the images over the button face, and their embossed
// grey look for disabled buttons. Images are square, as high as the strip;
// light grey RGB(192, 192, 192) is the strip's transparent colour. Owns both
// bitmaps.
#pragma once

#include "sash/gui/Bitmap.h"
#include "sash/gui/Colour.h"
#include "sash/gui/Rect.h"

class CDC;
class QImage;

class CCmdBmp
{
public:
    static constexpr COLORREF TRANSPARENT_COLOUR = RGB(192, 192, 192);

    CCmdBmp() : m_nSize(0) {}

    // Loads bitmap nRscID and builds both bitmaps from it.
    void LoadRsc(unsigned nRscID);
    // The same from a strip made in code.
    void Create(const QImage& rStrip);
    // REQUIRES: the bitmap exists
    void Create(const CBitmap& rStrip);

    bool Loaded() const { return m_nSize > 0; }
    int ImageSize() const { return m_nSize; }
    int ImageCount() const;
    const CBitmap& Enabled() const { return m_bmpEnabled; }
    const CBitmap& Disabled() const { return m_bmpDisabled; }

    // Copies image iIndex into rcDst, from the enabled or disabled images.
    // REQUIRES: 0 <= iIndex < ImageCount()
    void Draw(int iIndex, CDC& rDC, const CRect& rcDst, bool bEnabled) const;

private:
    void Build(const QImage& rStrip);

    int m_nSize;             // the side of each image, the strip's height; 0 before loading
    CBitmap m_bmpEnabled;    // the images over the face colour
    CBitmap m_bmpDisabled;   // the embossed images
};
