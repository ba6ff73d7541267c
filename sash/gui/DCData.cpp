/*
 * Keeps a context's drawing state apart from the painter and pushes it onto the painter whenever
 * one is drawing. Begin makes an own painter for a device and applies the kept state; End drops
 * that painter but leaves the state, so the next Begin carries on with the same pen, font and
 * colours. Save and RestoreTo work as a stack of state copies addressed by level.
 */
#include "sash/gui/DCData.h"

#include "sash/gui/DC.h"

#include <QPaintDevice>
#include <QPainter>

namespace
{
// The state of a fresh context: black pen, white brush, black text on an
// opaque white background, one unit a pixel.
DCData::State DefaultState(const QFont& rFont)
{
    DCData::State oState;
    oState.oPen = QPen(Qt::black, 0);
    oState.oBrush = QBrush(Qt::white);
    oState.oFont = rFont;
    oState.crText = RGB(0, 0, 0);
    oState.crBk = RGB(255, 255, 255);
    oState.iBkMode = OPAQUE;
    oState.ptCurrent = CPoint();
    oState.iMapMode = MM_TEXT;
    oState.szWindowExt = CSize(1, 1);
    oState.szViewportExt = CSize(1, 1);
    return oState;
}
}   // namespace

DCData::DCData(QPaintDevice* pPaintDevice, const QFont& rFont)
    : pPainter(nullptr), pDevice(pPaintDevice), oState(DefaultState(rFont))
{
}

DCData::~DCData()
{
    End();
}

int DCData::Save()
{
    // The level is the index of the copy: two saves on a fresh context return 0 and 1, and
    // RestoreTo(0) brings back the first and discards both.
    vSaved.push_back(oState);
    return static_cast<int>(vSaved.size()) - 1;
}

void DCData::RestoreTo(int iLevel)
{
    if (iLevel < 0 || iLevel >= static_cast<int>(vSaved.size()))
        return;
    oState = vSaved[static_cast<size_t>(iLevel)];
    vSaved.resize(static_cast<size_t>(iLevel));
    Apply();
}

void DCData::Apply()
{
    if (!Drawing())
        return;
    pPainter->setPen(oState.oPen);
    pPainter->setBrush(oState.oBrush);
    pPainter->setFont(oState.oFont);
    pPainter->setBackground(QBrush(CColour::ToQColor(oState.crBk)));
    pPainter->setBackgroundMode(oState.iBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    if (oState.iMapMode == MM_ANISOTROPIC)
    {
        // A window extent of 100 with a viewport extent of 200 puts logical 10 at device 20.
        pPainter->setWindow(0, 0, oState.szWindowExt.cx, oState.szWindowExt.cy);
        pPainter->setViewport(0, 0, oState.szViewportExt.cx, oState.szViewportExt.cy);
        pPainter->setViewTransformEnabled(true);
    }
    else
        pPainter->setViewTransformEnabled(false);
}

bool DCData::Begin(QPaintDevice* pPaintDevice)
{
    // A device takes one active painter at a time, so the old one must finish first.
    End();
    pDevice = pPaintDevice;
    pOwnPainter = std::make_unique<QPainter>();
    if (!pOwnPainter->begin(pPaintDevice))
    {
        pOwnPainter.reset();
        return false;
    }
    pPainter = pOwnPainter.get();
    Apply();
    return true;
}

bool DCData::End()
{
    // A painter lent from outside is in pPainter alone and is neither ended nor cleared here.
    if (!pOwnPainter)
        return true;
    const bool bEnded = !pOwnPainter->isActive() || pOwnPainter->end();
    pOwnPainter.reset();
    pPainter = nullptr;
    return bEnded;
}

bool DCData::Drawing() const
{
    return pPainter != nullptr && pPainter->isActive();
}
