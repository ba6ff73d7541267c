/*
 * Builds a context with its own DCData on another context's device and window; Select then begins
 * painting on an existing bitmap.
 */
#include "sash/MemDC.h"

#include "sash/Bitmap.h"
#include "sash/DCData.h"
#include "sash/Debug.h"

#include <QApplication>
#include <QImage>

CMemDC::CMemDC(const CDC& rDC)
    : CDC(std::make_unique<DCData>(rDC.Device(), QApplication::font()), rDC.Window())
{
}

void CMemDC::Select(CBitmap& rBitmap)
{
    ASSERT(rBitmap.Exists());
    if (!rBitmap.Exists())
        return;
    const bool bBegun = m_hDC->Begin(rBitmap.Handle());
    ASSERT(bBegun);
}
