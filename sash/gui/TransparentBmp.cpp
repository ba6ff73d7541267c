#include "sash/gui/TransparentBmp.h"

#include "sash/core/Debug.h"

#include <QImage>

void CTransparentBmp::LoadRsc(unsigned nRscID, COLORREF crTransparent)
{
    ASSERT(!m_bmpMask.Exists() && !m_bmpImage.Exists());
    m_bmpImage.LoadRsc(nRscID);
    if (m_bmpImage.Exists())
        Prepare(crTransparent);
}

void CTransparentBmp::Create(const QImage& rImage, COLORREF crTransparent)
{
    ASSERT(!m_bmpMask.Exists() && !m_bmpImage.Exists());
    m_bmpImage.Create(rImage);
    Prepare(crTransparent);
}

CSize CTransparentBmp::Size() const
{
    ASSERT(m_bmpMask.Exists() && m_bmpImage.Exists());
    return m_bmpImage.Exists() ? m_bmpImage.Size() : CSize();
}

// The mask is white exactly where the image has the transparent colour;
// those pixels of the image turn black. AND-ing the mask into a destination
// then clears it where the image is opaque and keeps it elsewhere, and
// OR-ing the image paints the opaque pixels into the cleared places.
void CTransparentBmp::Prepare(COLORREF crTransparent)
{
    m_bmpMask.CreateMono(m_bmpImage.Size());
    QImage& rImage = *m_bmpImage.Handle();
    QImage& rMask = *m_bmpMask.Handle();
    const QRgb rgbTransparent = qRgb(GetRValue(crTransparent), GetGValue(crTransparent), GetBValue(crTransparent));
    const QRgb rgbWhite = qRgb(255, 255, 255);
    const QRgb rgbBlack = qRgb(0, 0, 0);
    for (int y = 0; y < rImage.height(); ++y)
        for (int x = 0; x < rImage.width(); ++x)
        {
            const bool bTransparent = (rImage.pixel(x, y) | 0xFF000000) == rgbTransparent;
            rMask.setPixel(x, y, bTransparent ? rgbWhite : rgbBlack);
            if (bTransparent)
                rImage.setPixel(x, y, rgbBlack);
        }
}
