/*
 * Turns one strip of square images into an enabled and a disabled picture, then copies single
 * images out of them. Loading and both Create forms end in Build, which must run before Draw
 * because ImageCount is 0 until then. The system colours are baked in at that moment, so a changed
 * palette needs another Build.
 */
#include "sash/gui/CmdBmp.h"

#include "sash/core/Debug.h"
#include "sash/gui/DC.h"

#include <QImage>

namespace
{
// The two formats order their bytes differently: RGB(192, 0, 0) is 0x0000C0 as a COLORREF and
// 0xFFC00000 as a QRgb.
QRgb ToRgb(COLORREF cr)
{
    return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

bool IsTransparent(QRgb rgb)
{
    // The mask drops the alpha byte, leaving only the colour to compare.
    return (rgb & 0xFFFFFF) == (ToRgb(CCmdBmp::TRANSPARENT_COLOUR) & 0xFFFFFF);
}

bool IsWhite(QRgb rgb)
{
    return (rgb & 0xFFFFFF) == 0xFFFFFF;
}

// The face colour with every pixel that is not transparent copied over it.
QImage EnabledImages(const QImage& rStrip, QRgb rgbFace)
{
    QImage oImage(rStrip.size(), QImage::Format_RGB32);
    for (int y = 0; y < rStrip.height(); ++y)
        for (int x = 0; x < rStrip.width(); ++x)
        {
            const QRgb rgb = rStrip.pixel(x, y);
            oImage.setPixel(x, y, IsTransparent(rgb) ? rgbFace : rgb);
        }
    return oImage;
}

// The shape (pixels neither transparent nor white) in the highlight colour
// one pixel right and down, then in the shadow colour in place.
QImage DisabledImages(const QImage& rStrip, QRgb rgbFace, QRgb rgbHighlight, QRgb rgbShadow)
{
    QImage oImage(rStrip.size(), QImage::Format_RGB32);
    oImage.fill(rgbFace);
    const auto InShape = [&rStrip](int x, int y) {
        const QRgb rgb = rStrip.pixel(x, y);
        return !IsTransparent(rgb) && !IsWhite(rgb);
    };
    // The highlight must be drawn before the shadow, which wins where they overlap. With shape
    // pixels (2,2) and (3,3), this pass colours (3,3) and (4,4); the next makes (2,2) and (3,3)
    // shadow, so only (4,4) stays highlighted.
    for (int y = 0; y < rStrip.height(); ++y)
        for (int x = 0; x < rStrip.width(); ++x)
            if (InShape(x, y) && x + 1 < rStrip.width() && y + 1 < rStrip.height())
                oImage.setPixel(x + 1, y + 1, rgbHighlight);
    for (int y = 0; y < rStrip.height(); ++y)
        for (int x = 0; x < rStrip.width(); ++x)
            if (InShape(x, y))
                oImage.setPixel(x, y, rgbShadow);
    return oImage;
}
}   // namespace

void CCmdBmp::LoadRsc(unsigned nRscID)
{
    // CBitmap::LoadRsc requires an empty bitmap, so a fresh local one lets a strip be loaded
    // again.
    CBitmap oStrip;
    oStrip.LoadRsc(nRscID);
    Create(oStrip);
}

void CCmdBmp::Create(const QImage& rStrip)
{
    Build(rStrip);
}

void CCmdBmp::Create(const CBitmap& rStrip)
{
    GUARD(rStrip.Exists());
    Build(*rStrip.Handle());
}

void CCmdBmp::Build(const QImage& rStrip)
{
    GUARD(!rStrip.isNull());
    const QImage oRgb = rStrip.convertToFormat(QImage::Format_RGB32);
    const QRgb rgbFace = ToRgb(CColour::Sys(COLOR_BTNFACE));
    m_bmpEnabled.Create(EnabledImages(oRgb, rgbFace));
    m_bmpDisabled.Create(
        DisabledImages(oRgb, rgbFace, ToRgb(CColour::Sys(COLOR_BTNHIGHLIGHT)), ToRgb(CColour::Sys(COLOR_BTNSHADOW))));
    m_nSize = oRgb.height();
}

int CCmdBmp::ImageCount() const
{
    // A strip 50 wide and 16 high has 3 images; the last 2 columns belong to none. The test also
    // avoids dividing by zero before loading.
    return m_nSize > 0 ? m_bmpEnabled.Size().cx / m_nSize : 0;
}

void CCmdBmp::Draw(int iIndex, CDC& rDC, const CRect& rcDst, bool bEnabled) const
{
    GUARD((0 <= iIndex) && (iIndex < ImageCount()));
    // Image 2 of size 16 spans x from 32 up to 48.
    const CRect rcSrc(iIndex * m_nSize, 0, (iIndex + 1) * m_nSize, m_nSize);
    rDC.BitBlt(bEnabled ? m_bmpEnabled : m_bmpDisabled, rcSrc, rcDst, SRCCOPY);
}
