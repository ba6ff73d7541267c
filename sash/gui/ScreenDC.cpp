/*
 * Builds a device context that paints on a private one-pixel image, with the application's or a
 * window's font.
 */
#include "sash/gui/ScreenDC.h"

#include "sash/core/Debug.h"
#include "sash/gui/DCData.h"
#include "sash/gui/Wnd.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace
{
// A context on a one-pixel scratch image with the screen's resolution.
std::unique_ptr<DCData> ScreenData(const QFont& rFont)
{
    auto pImage = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    pImage->fill(Qt::white);
    auto pData = std::make_unique<DCData>(pImage.get(), rFont);
    // The address is taken before the move, because pImage is null once pOwnDevice holds the
    // image. Begin still gets a valid device, as moving the pointer leaves the image where it is.
    QImage* pDevice = pImage.get();
    pData->pOwnDevice = std::move(pImage);
    pData->Begin(pDevice);
    return pData;
}

QFont WindowFont(const CWnd& rWnd)
{
    ASSERT(rWnd.Handle() != nullptr);
    return rWnd.Handle() != nullptr ? rWnd.Handle()->font() : QApplication::font();
}
}   // namespace

CScreenDC::CScreenDC() : CDC(ScreenData(QApplication::font()), nullptr)
{
}

CScreenDC::CScreenDC(const CWnd& rWnd) : CDC(ScreenData(WindowFont(rWnd)), rWnd.Handle())
{
}
