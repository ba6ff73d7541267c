/*
 * Draws lines, shapes, text and images through a QPainter while the selected state lives in the
 * handle's data. Setters write that state first; Select also passes pens, brushes and fonts to the
 * painter, and the background and mapping setters call Apply. Drawing methods ask Painter() and
 * paint nothing when it is null, so state can be set before drawing begins. Changes for a single
 * drawing sit between the painter's save and restore, while helpers that select pens for the
 * caller use the handle's Save and RestoreTo.
 */
#include "sash/gui/DC.h"

#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/Bitmap.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DCData.h"
#include "sash/gui/Font.h"
#include "sash/gui/Pen.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/QtText.h"
#include "sash/gui/TransparentBmp.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
// The painter's mode for a raster operation; false when there is none.
bool RasterMode(uint32_t dwRop, QPainter::CompositionMode& reMode)
{
    switch (dwRop)
    {
    case SRCCOPY:
        // Source is a composition mode and not a raster operation, which is why BitBlt sets it
        // without asking HasRasterOps.
        reMode = QPainter::CompositionMode_Source;
        return true;
    case SRCAND:
        reMode = QPainter::RasterOp_SourceAndDestination;
        return true;
    case SRCPAINT:
        reMode = QPainter::RasterOp_SourceOrDestination;
        return true;
    case SRCINVERT:
        reMode = QPainter::RasterOp_SourceXorDestination;
        return true;
    case NOTSRCCOPY:
        reMode = QPainter::RasterOp_NotSource;
        return true;
    default:
        return false;
    }
}

bool HasRasterOps(const QPainter& rPainter)
{
    // A painter that is not active has no engine, which counts as having no raster operations.
    return rPainter.paintEngine() != nullptr && rPainter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

int Sign(int n)
{
    // Each comparison gives 0 or 1, so -7 yields 0 - 1 = -1 and 0 yields 0.
    return (n > 0) - (n < 0);
}

// The angle of the radial through pt, as the painter measures arcs of the
// ellipse: in sixteenths of a degree, counter-clockwise from three o'clock,
// on the circle the ellipse was squeezed from.
int ArcAngle(const QRectF& rcBounds, const CPoint& pt)
{
    // Dividing by the half axes turns the ellipse into a unit circle, and dy is taken from the
    // centre down to the point because y grows downwards. With bounds 100 by 50 at the origin, the
    // point (100, 0) gives dx = 1 and dy = 1, which is 45 degrees or 720 sixteenths.
    const double dx = (pt.x - rcBounds.center().x()) / (rcBounds.width() / 2.0);
    const double dy = (rcBounds.center().y() - pt.y) / (rcBounds.height() / 2.0);
    return static_cast<int>(std::lround(std::atan2(dy, dx) * 180.0 / std::numbers::pi * 16.0));
}
}   // namespace

CDC::CDC(QPainter& rPainter, QWidget* pWnd)
    : m_hDC(nullptr), m_pWnd(pWnd), m_iSavedState(0),
      m_pOwnData(std::make_unique<DCData>(rPainter.device(), rPainter.font())), m_pRestorePainter(&rPainter)
{
    // m_pOwnData is declared after m_hDC and so initialised later; the handle can be taken from it
    // only here.
    m_hDC = m_pOwnData.get();
    // The painter's own state is pushed before Apply can change it; the destructor pops it last,
    // after the handle's state has been rolled back.
    rPainter.save();
    m_hDC->pPainter = &rPainter;
    m_hDC->Apply();
    m_iSavedState = m_hDC->Save();
}

CDC::CDC(HDC hDC, bool bRestore) : m_hDC(hDC), m_pWnd(nullptr), m_iSavedState(-1), m_pRestorePainter(nullptr)
{
    ASSERT(hDC != nullptr);
    if (m_hDC != nullptr && bRestore)
        m_iSavedState = m_hDC->Save();
}

// This relies on the order of the member declarations: m_hDC takes its pointer from pData before
// m_pOwnData moves it away. Declared the other way round, m_hDC would be null.
CDC::CDC(std::unique_ptr<DCData> pData, QWidget* pWnd)
    : m_hDC(pData.get()), m_pWnd(pWnd), m_iSavedState(0), m_pOwnData(std::move(pData)), m_pRestorePainter(nullptr)
{
    m_iSavedState = m_hDC->Save();
}

CDC::~CDC()
{
    if (m_hDC != nullptr && m_iSavedState >= 0)
        m_hDC->RestoreTo(m_iSavedState);
    if (m_pRestorePainter != nullptr)
    {
        // The handle lets go of the borrowed painter before its data is destroyed, which happens
        // after this body. The restore then matches the save made in the constructor.
        m_hDC->pPainter = nullptr;
        m_pRestorePainter->restore();
    }
}

QPainter* CDC::Painter() const
{
    return m_hDC->Drawing() ? m_hDC->pPainter : nullptr;
}

QPaintDevice* CDC::Device() const
{
    return m_hDC->pDevice;
}

void CDC::Select(const CPen& rPen)
{
    GUARD(rPen.Handle() != nullptr);
    // The state is written even without a painter, so a selection made before drawing starts is
    // kept in the handle.
    m_hDC->oState.oPen = *rPen.Handle();
    if (QPainter* pPainter = Painter())
        pPainter->setPen(m_hDC->oState.oPen);
}

void CDC::Select(const CBrush& rBrush)
{
    GUARD(rBrush.Handle() != nullptr);
    m_hDC->oState.oBrush = *rBrush.Handle();
    if (QPainter* pPainter = Painter())
        pPainter->setBrush(m_hDC->oState.oBrush);
}

void CDC::Select(const CFont& rFont)
{
    GUARD(rFont.Handle() != nullptr);
    m_hDC->oState.oFont = *rFont.Handle();
    if (QPainter* pPainter = Painter())
        pPainter->setFont(m_hDC->oState.oFont);
}

void CDC::Select(CBitmap& /*rBitmap*/)
{
    ASSERT(!"a memory context");
}

void CDC::MoveTo(int x, int y)
{
    m_hDC->oState.ptCurrent = CPoint(x, y);
}

void CDC::LineTo(int x, int y)
{
    DrawLine(m_hDC->oState.ptCurrent, CPoint(x, y));
    // The position becomes the full end point although a thin line stops one pixel before it, so
    // the next LineTo begins by painting that pixel. It also moves when there is no painter.
    m_hDC->oState.ptCurrent = CPoint(x, y);
}

void CDC::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

CPoint CDC::CurrentPos() const
{
    return m_hDC->oState.ptCurrent;
}

// A one-pixel line stops one pixel short of its end, so that lines drawn
// end to end never paint a pixel twice; the painter's own lines include both
// ends, so the end is pulled back one step along the longer axis.
void CDC::DrawLine(const CPoint& ptFrom, const CPoint& ptTo)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr || ptFrom == ptTo)
        return;
    // Pulling the end back by one unit means one pixel only in MM_TEXT, so scaled contexts and
    // wider pens take the painter's line as it is. A pen of width 0 counts as thin.
    const bool bThin = m_hDC->oState.oPen.widthF() <= 1.0 && m_hDC->oState.iMapMode == MM_TEXT;
    if (!bThin)
    {
        pPainter->drawLine(ToQPoint(ptFrom), ToQPoint(ptTo));
        return;
    }
    const int dx = ptTo.x - ptFrom.x;
    const int dy = ptTo.y - ptFrom.y;
    CPoint ptLast;
    if (std::abs(dx) >= std::abs(dy))
    {
        ptLast.x = ptTo.x - Sign(dx);
        // The shorter axis follows the slope: from (0, 0) to (10, 5) the last pixel has x = 9 and
        // y = lround(4.5) = 5. dx cannot be zero here, since equal points have returned already
        // and dx is the longer side.
        ptLast.y = ptFrom.y + static_cast<int>(std::lround(static_cast<double>(ptLast.x - ptFrom.x) * dy / dx));
    }
    else
    {
        ptLast.y = ptTo.y - Sign(dy);
        ptLast.x = ptFrom.x + static_cast<int>(std::lround(static_cast<double>(ptLast.y - ptFrom.y) * dx / dy));
    }
    QPen oPen = m_hDC->oState.oPen;
    // A flat cap does not cover the end point, so ptLast could go unpainted. The cap is set on a
    // copy, which leaves the selected pen alone.
    oPen.setCapStyle(Qt::SquareCap);
    pPainter->save();
    pPainter->setPen(oPen);
    // A line one step long, such as (3, 3) to (4, 3), is pulled back onto its start and has no
    // length left, so it is painted as a point.
    if (ptLast == ptFrom)
        pPainter->drawPoint(ToQPoint(ptFrom));
    else
        pPainter->drawLine(ToQPoint(ptFrom), ToQPoint(ptLast));
    pPainter->restore();
}

// The painter strokes a rectangle one pixel wider and taller than it fills,
// so the outline is given one pixel less to end inside the rectangle.
void CDC::Rectangle(const CRect& rcRect)
{
    if (QPainter* pPainter = Painter())
        pPainter->drawRect(QRect(rcRect.left, rcRect.top, rcRect.Width() - 1, rcRect.Height() - 1));
}

void CDC::Ellipse(const CRect& rcBounds)
{
    // One pixel less, as in Rectangle: bounds from 0 to 10 pass a width of 9, and a one-pixel
    // outline then covers pixels 0 to 9.
    if (QPainter* pPainter = Painter())
        pPainter->drawEllipse(QRect(rcBounds.left, rcBounds.top, rcBounds.Width() - 1, rcBounds.Height() - 1));
}

void CDC::Arc(const CRect& rcBounds, const CPoint& ptStart, const CPoint& ptEnd)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr || rcBounds.Empty())
        return;
    const QRectF rcArc(rcBounds.left, rcBounds.top, rcBounds.Width() - 1, rcBounds.Height() - 1);
    const int iStart = ArcAngle(rcArc, ptStart);
    int iSpan = ArcAngle(rcArc, ptEnd) - iStart;
    // A positive span runs counter-clockwise. From 90 degrees (1440) to 0 the difference of -1440
    // becomes 4320, three quarters of a turn; equal angles become 5760, the whole ellipse.
    while (iSpan <= 0)
        iSpan += 360 * 16;
    pPainter->drawArc(rcArc, iStart, iSpan);
}

void CDC::TextOut(int x, int y, const char* pszText)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr || pszText == nullptr || *pszText == '\0')
        return;
    pPainter->save();
    // The painter colours text with its pen, so the text colour stands in for the selected pen
    // until the restore.
    pPainter->setPen(QPen(CColour::ToQColor(m_hDC->oState.crText)));
    // The painter places text by its baseline: with y = 20 and an ascent of 12, the baseline is at
    // 32.
    pPainter->drawText(QPoint(x, y + pPainter->fontMetrics().ascent()), ToQString(pszText));
    pPainter->restore();
}

void CDC::DrawText(const CRect& rcText, const char* pszText, UINT nFormat)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr || pszText == nullptr || *pszText == '\0' || rcText.Width() <= 0)
        return;
    const QRect rcBox = ToQRect(rcText);
    QString strText = ToQString(pszText);
    if ((nFormat & DT_END_ELLIPSIS) != 0)
        strText = pPainter->fontMetrics().elidedText(strText, Qt::ElideRight, rcBox.width());
    Qt::Alignment eAlign = (nFormat & DT_VCENTER) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    // DT_RIGHT wins when DT_CENTER is set as well. DT_LEFT is zero and cannot be tested as a bit,
    // so it is what remains.
    if ((nFormat & DT_RIGHT) != 0)
        eAlign |= Qt::AlignRight;
    else if ((nFormat & DT_CENTER) != 0)
        eAlign |= Qt::AlignHCenter;
    else
        eAlign |= Qt::AlignLeft;
    pPainter->save();
    // Intersecting keeps a clip that is already set; replacing it would let the text paint outside
    // that area.
    pPainter->setClipRect(rcBox, Qt::IntersectClip);
    pPainter->setPen(QPen(CColour::ToQColor(m_hDC->oState.crText)));
    pPainter->drawText(rcBox, static_cast<int>(eAlign | Qt::TextSingleLine), strText);
    pPainter->restore();
}

CSize CDC::TextExtent(const char* pszText) const
{
    // Measured from the state's font and the device, so no active painter is needed. The height is
    // the font's and does not depend on the text.
    const QFontMetrics oMetrics(m_hDC->oState.oFont, m_hDC->pDevice);
    const QString strText = ToQString(pszText);
    return ToLogical(CSize(oMetrics.horizontalAdvance(strText), oMetrics.height()));
}

CSize CDC::ToLogical(const CSize& szDevice) const
{
    const DCData::State& oState = m_hDC->oState;
    // A zero viewport extent would be a division by zero, so the size is returned unscaled. With a
    // window extent of 1000 and a viewport extent of 500, 20 device units become 20 * 1000 / 500 =
    // 40 logical ones.
    if (oState.iMapMode != MM_ANISOTROPIC || oState.szViewportExt.cx == 0 || oState.szViewportExt.cy == 0)
        return szDevice;
    return CSize(szDevice.cx * oState.szWindowExt.cx / oState.szViewportExt.cx,
                 szDevice.cy * oState.szWindowExt.cy / oState.szViewportExt.cy);
}

void CDC::TextColour(COLORREF cr)
{
    // No Apply is needed: TextOut and DrawText read this colour at each call.
    m_hDC->oState.crText = cr;
}

COLORREF CDC::TextColour() const
{
    return m_hDC->oState.crText;
}

void CDC::BkColour(COLORREF cr)
{
    m_hDC->oState.crBk = cr;
    m_hDC->Apply();
}

COLORREF CDC::BkColour() const
{
    return m_hDC->oState.crBk;
}

void CDC::BkMode(int iMode)
{
    ASSERT((iMode == TRANSPARENT) || (iMode == OPAQUE));
    m_hDC->oState.iBkMode = iMode;
    m_hDC->Apply();
}

int CDC::BkMode() const
{
    return m_hDC->oState.iBkMode;
}

CFont CDC::CurrentFont() const
{
    return CFont(&m_hDC->oState.oFont, false);
}

void CDC::MapMode(int iMode)
{
    ASSERT((iMode == MM_TEXT) || (iMode == MM_ANISOTROPIC));
    m_hDC->oState.iMapMode = iMode;
    m_hDC->Apply();
}

void CDC::Scale(const CSize& rDevSize, const CSize& rLogSize)
{
    // The mode is set along with the extents because ToLogical ignores them in any other mode.
    m_hDC->oState.iMapMode = MM_ANISOTROPIC;
    m_hDC->oState.szWindowExt = rLogSize;
    m_hDC->oState.szViewportExt = rDevSize;
    m_hDC->Apply();
}

void CDC::PatBlt(const CRect& rcRect, uint32_t dwRop)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr)
        return;
    const QRect rcArea = ToQRect(rcRect);
    pPainter->save();
    switch (dwRop)
    {
    case PATCOPY:
        pPainter->fillRect(rcArea, m_hDC->oState.oBrush);
        break;
    case BLACKNESS:
        pPainter->fillRect(rcArea, Qt::black);
        break;
    case WHITENESS:
        pPainter->fillRect(rcArea, Qt::white);
        break;
    case PATINVERT:
    case DSTINVERT:
        // There is no substitute for inversion on a device without raster operations, so the area
        // stays as it was.
        if (HasRasterOps(*pPainter))
        {
            pPainter->setCompositionMode(dwRop == DSTINVERT ? QPainter::RasterOp_NotDestination
                                                            : QPainter::RasterOp_SourceXorDestination);
            // NotDestination ignores the source, so for DSTINVERT the black brush only marks which
            // pixels to invert. PATINVERT combines the selected brush with them.
            pPainter->fillRect(rcArea, dwRop == DSTINVERT ? QBrush(Qt::black) : m_hDC->oState.oBrush);
        }
        break;
    default:
        ASSERT(!"a known pattern operation");
        break;
    }
    pPainter->restore();
}

void CDC::Fill(const CRect& rcRect, const CBrush& rBrush)
{
    ASSERT(rBrush.Handle() != nullptr);
    QPainter* pPainter = Painter();
    if (pPainter != nullptr && rBrush.Handle() != nullptr)
        pPainter->fillRect(ToQRect(rcRect), *rBrush.Handle());
}

void CDC::BitBlt(const CBitmap& rBitmap, const CRect& rcSrc, const CRect& rcDst, uint32_t dwRop)
{
    ASSERT(rBitmap.Exists());
    QPainter* pPainter = Painter();
    if (pPainter == nullptr || !rBitmap.Exists())
        return;
    QPainter::CompositionMode eMode = QPainter::CompositionMode_Source;
    const bool bKnown = RasterMode(dwRop, eMode);
    ASSERT(bKnown);
    pPainter->save();
    // Devices without raster operations (printers) can only copy.
    if (bKnown && (dwRop == SRCCOPY || HasRasterOps(*pPainter)))
        pPainter->setCompositionMode(eMode);
    pPainter->drawImage(ToQRect(rcDst), *rBitmap.Handle(), ToQRect(rcSrc));
    pPainter->restore();
}

void CDC::DrawTransparent(const CTransparentBmp& rTransBmp, const CRect& rcSrc, const CRect& rcDst)
{
    QPainter* pPainter = Painter();
    if (pPainter == nullptr)
        return;
    if (HasRasterOps(*pPainter))
    {
        // The mask must come first: white keeps the destination and black clears it, and the image
        // is then added with OR. A destination of 0x40 under white stays 0x40 if the image is 0
        // there; under black it becomes 0 and takes the image's value. The image therefore has to
        // be black wherever the mask is white.
        BitBlt(rTransBmp.Mask(), rcSrc, rcDst, SRCAND);
        BitBlt(rTransBmp.Image(), rcSrc, rcDst, SRCPAINT);
        return;
    }
    // Where the device cannot combine pixels, the mask becomes the alpha
    // of a copy of the image: the same pixels show through.
    QImage oImage = rTransBmp.Image().Handle()->convertToFormat(QImage::Format_ARGB32);
    // The mask is read at the image's coordinates, so it must be at least as large as the image.
    // Only pure white counts as transparent.
    const QImage& rMask = *rTransBmp.Mask().Handle();
    for (int y = 0; y < oImage.height(); ++y)
        for (int x = 0; x < oImage.width(); ++x)
            if (rMask.pixel(x, y) == qRgb(255, 255, 255))
                oImage.setPixel(x, y, qRgba(0, 0, 0, 0));
    pPainter->drawImage(ToQRect(rcDst), oImage, ToQRect(rcSrc));
}

// Walks round the frame from the bottom-left corner. For a rectangle from 0 to 10 the path is (0,
// 9), (0, 0), (9, 0), (9, 9), (0, 9). As one-pixel lines leave out their last pixel, each corner
// is painted once: bottom-left in the first pen, top-right in the second. The second pen stays
// selected, so callers save and restore the state.
void CDC::EdgeFrame(const CRect& rcRect, const CPen& rTopLeft, const CPen& rBottomRight)
{
    Select(rTopLeft);
    MoveTo(rcRect.left, rcRect.bottom - 1);
    LineTo(rcRect.left, rcRect.top);
    LineTo(rcRect.right - 1, rcRect.top);
    Select(rBottomRight);
    LineTo(rcRect.right - 1, rcRect.bottom - 1);
    LineTo(rcRect.left, rcRect.bottom - 1);
}

void CDC::Draw3DEdge(const CRect& rcRect, bool bRaised, bool bDouble)
{
    GUARD(CApp::Exists());
    CApp& rApp = CApp::This();
    const CPen& rOuterTL = bRaised ? rApp.HighlightPen() : rApp.ShadowPen();
    const CPen& rOuterBR = bRaised ? rApp.DarkShadowPen() : rApp.HighlightPen();
    const CPen& rInnerTL = bRaised ? rApp.LightPen() : rApp.DarkShadowPen();
    const CPen& rInnerBR = bRaised ? rApp.ShadowPen() : rApp.LightPen();
    const int iLevel = m_hDC->Save();
    // A double edge has the outer pens on the rim and the inner pens one pixel further in. A
    // single edge uses the inner pens on the rim itself.
    if (bDouble)
    {
        EdgeFrame(CRect(rcRect).Inflate(-1, -1), rInnerTL, rInnerBR);
        EdgeFrame(rcRect, rOuterTL, rOuterBR);
    }
    else
        EdgeFrame(rcRect, rInnerTL, rInnerBR);
    m_hDC->RestoreTo(iLevel);
}

void CDC::Line3D(const CPoint& ptFrom, const CPoint& ptTo, const CPoint& ptStep, bool bRaised)
{
    GUARD(CApp::Exists());
    CApp& rApp = CApp::This();
    const int iLevel = m_hDC->Save();
    // Light comes first for a raised line and shadow first for a sunken one; the second line,
    // moved by ptStep, takes the opposite pen.
    Select(bRaised ? rApp.HighlightPen() : rApp.ShadowPen());
    Line(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
    Select(bRaised ? rApp.ShadowPen() : rApp.HighlightPen());
    Line(ptFrom.x + ptStep.x, ptFrom.y + ptStep.y, ptTo.x + ptStep.x, ptTo.y + ptStep.y);
    m_hDC->RestoreTo(iLevel);
}

void CDC::HorzLine3D(int x1, int x2, int y, bool bRaised)
{
    // The step of (0, 1) puts the second line on row y + 1, so x1 = 0, x2 = 10 and y = 5 cover
    // pixels 0 to 9 of rows 5 and 6.
    Line3D(CPoint(x1, y), CPoint(x2, y), CPoint(0, 1), bRaised);
}

void CDC::VertLine3D(int x, int y1, int y2, bool bRaised)
{
    Line3D(CPoint(x, y1), CPoint(x, y2), CPoint(1, 0), bRaised);
}

int CDC::HorzRes() const
{
    // Without a device the width is 0, so callers that divide by it must check first.
    return m_hDC->pDevice != nullptr ? m_hDC->pDevice->width() : 0;
}

int CDC::VertRes() const
{
    return m_hDC->pDevice != nullptr ? m_hDC->pDevice->height() : 0;
}
