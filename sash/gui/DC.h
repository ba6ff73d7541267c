// CDC: a device context. It draws through the toolkit's painter with the
// classic drawing state: the selected pen, brush and font, text and
// background colours, background mode, current position and mapping. The
// state lives in the context's handle (HDC), so every CDC wrapping the same
// handle shares it; each CDC saves the state when made and restores it when
// destroyed, so whatever a function selects into a context it was given is
// undone when its own wrapper goes.
//
// Kinds: a context over the painter of a paint handler (or over an existing
// handle) restores the state only; CScreenDC, CMemDC and CPrinterDC make their
// own handle and release it. A CDC never owns the pens, brushes, fonts or
// bitmaps selected into it: they must outlive the selection.
#pragma once

#include "sash/gui/Colour.h"
#include "sash/gui/Rect.h"
#include "sash/gui/WinDefs.h"

#include <cstdint>
#include <memory>

class CBitmap;
class CBrush;
class CFont;
class CPen;
class CTransparentBmp;
class QPaintDevice;
class QPainter;

// Raster operations of BitBlt and PatBlt.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t DSTINVERT = 0x00550009;
constexpr uint32_t PATCOPY = 0x00F00021;
constexpr uint32_t PATINVERT = 0x005A0049;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;

// How DrawText places its text in the rectangle.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

class CDC
{
public:
    // A context over the painter of a paint handler, for the window pWnd.
    // The painter is left as it was found when the context goes.
    explicit CDC(QPainter& rPainter, QWidget* pWnd = nullptr);
    // Wraps an existing context (the paint, erase and owner-draw contexts
    // handed to handlers). Without bRestore what is selected stays when the
    // wrapper goes (for answering a colour request).
    // REQUIRES: hDC != nullptr
    explicit CDC(HDC hDC, bool bRestore = true);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC Handle() const { return m_hDC; }
    QWidget* Window() const { return m_pWnd; }
    // The painter drawn through; null while the context is not drawing (a
    // memory context without bitmap, a printer context before Start).
    QPainter* Painter() const;
    // What text is measured against.
    QPaintDevice* Device() const;

    // REQUIRES: the object has a handle (for each Select)
    void Select(const CPen& rPen);
    void Select(const CBrush& rBrush);
    void Select(const CFont& rFont);
    // Memory contexts only: the bitmap becomes what the context draws on.
    // REQUIRES: a memory context; the bitmap exists and outlives the selection
    virtual void Select(CBitmap& rBitmap);

    // Lines include their first pixel and leave out their last.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    CPoint CurrentPos() const;
    // Outline in the pen, inside in the brush.
    void Rectangle(const CRect& rcRect);
    void Ellipse(const CRect& rcBounds);
    // The arc of the ellipse in rcBounds drawn counter-clockwise from the
    // radial through ptStart to the radial through ptEnd.
    void Arc(const CRect& rcBounds, const CPoint& ptStart, const CPoint& ptEnd);

    // (x, y) is the top-left corner of the text.
    void TextOut(int x, int y, const char* pszText);
    // Width and height of the text in the selected font.
    CSize TextExtent(const char* pszText) const;
    // The text on one line inside the rectangle, aligned by nFormat
    // (DT_LEFT, DT_CENTER or DT_RIGHT, with DT_VCENTER) and cut at its
    // edges; with DT_END_ELLIPSIS a text too wide ends in "\u2026" instead.
    // Single-line drawing is all there is (DT_SINGLELINE is implied).
    void DrawText(const CRect& rcText, const char* pszText, UINT nFormat);

    void TextColour(COLORREF cr);
    COLORREF TextColour() const;
    void BkColour(COLORREF cr);
    COLORREF BkColour() const;
    // TRANSPARENT or OPAQUE.
    void BkMode(int iMode);
    int BkMode() const;
    // The selected font, not owned (valid until the next selection).
    CFont CurrentFont() const;
    // MM_TEXT (one unit a pixel) or MM_ANISOTROPIC (see Scale).
    void MapMode(int iMode);

    // PATCOPY, PATINVERT, DSTINVERT, BLACKNESS or WHITENESS over the rectangle.
    void PatBlt(const CRect& rcRect, uint32_t dwRop);
    void Fill(const CRect& rcRect, const CBrush& rBrush);
    // Copies rcSrc of the bitmap to rcDst, scaling when the sizes differ.
    // dwRop is SRCCOPY, SRCAND, SRCPAINT, SRCINVERT or NOTSRCCOPY.
    void BitBlt(const CBitmap& rBitmap, const CRect& rcSrc, const CRect& rcDst, uint32_t dwRop);
    // The mask with SRCAND, then the image with SRCPAINT: the destination
    // shows through every transparent pixel.
    void DrawTransparent(const CTransparentBmp& rTransBmp, const CRect& rcSrc, const CRect& rcDst);

    // Three-dimensional edges in the application's four edge pens.
    // REQUIRES: an application object exists (for all three)
    void Draw3DEdge(const CRect& rcRect, bool bRaised, bool bDouble);
    void HorzLine3D(int x1, int x2, int y, bool bRaised);
    void VertLine3D(int x, int y1, int y2, bool bRaised);

    // Logical units of rLogSize map onto rDevSize device units.
    void Scale(const CSize& rDevSize, const CSize& rLogSize);

    // The device's width and height in device units.
    int HorzRes() const;
    int VertRes() const;

protected:
    // For the kinds that make their own handle (released with the object).
    CDC(std::unique_ptr<DCData> pData, QWidget* pWnd);

    HDC m_hDC;           // the drawing state; never null
    QWidget* m_pWnd;     // the window the context belongs to, or null
    int m_iSavedState;   // the state level saved when the object was made, or -1 for none

private:
    void DrawLine(const CPoint& ptFrom, const CPoint& ptTo);
    void EdgeFrame(const CRect& rcRect, const CPen& rTopLeft, const CPen& rBottomRight);
    void Line3D(const CPoint& ptFrom, const CPoint& ptTo, const CPoint& ptStep, bool bRaised);
    CSize ToLogical(const CSize& szDevice) const;

    std::unique_ptr<DCData> m_pOwnData;   // the handle when this object made it (and releases it), else null
    QPainter* m_pRestorePainter;          // a paint handler's painter to put back, or null
};
