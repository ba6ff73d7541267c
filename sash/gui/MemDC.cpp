/*
 * Pairs the source context's device and window with the application's font, and starts drawing
 * once a bitmap is selected.
 */
#include "sash/gui/MemDC.h"

#include "sash/core/Debug.h"
#include "sash/gui/Bitmap.h"
#include "sash/gui/DCData.h"

#include <QApplication>
#include <QImage>

CMemDC::CMemDC(const CDC& rDC) : CDC(std::make_unique<DCData>(rDC.Device(), QApplication::font()), rDC.Window())
{
}

void CMemDC::Select(CBitmap& rBitmap)
{
    GUARD(rBitmap.Exists());
    const bool bBegun = m_hDC->Begin(rBitmap.Handle());
    ASSERT(bBegun);
}
