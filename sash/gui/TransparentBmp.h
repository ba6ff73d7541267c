// CTransparentBmp: a bitmap drawn with one colour left out. It holds a
// black-and-white mask (white where the image has the transparent colour)
// and the image with those pixels turned black, so that AND-ing the mask and
// OR-ing the image into a destination keeps the destination under every
// transparent pixel and shows the image everywhere else. Owns both bitmaps.
#pragma once

#include "sash/gui/Bitmap.h"
#include "sash/gui/Colour.h"

class QImage;

class CTransparentBmp
{
public:
    CTransparentBmp() = default;

    // Loads bitmap nRscID and prepares it. REQUIRES: both bitmaps empty
    void LoadRsc(unsigned nRscID, COLORREF crTransparent);
    // Prepares a copy of an image. REQUIRES: both bitmaps empty
    void Create(const QImage& rImage, COLORREF crTransparent);

    // REQUIRES: both bitmaps exist (for all three)
    CSize Size() const;
    const CBitmap& Mask() const { return m_bmpMask; }
    const CBitmap& Image() const { return m_bmpImage; }

private:
    void Prepare(COLORREF crTransparent);

    CBitmap m_bmpMask;    // white on transparent pixels, black elsewhere
    CBitmap m_bmpImage;   // the image, transparent pixels black
};
