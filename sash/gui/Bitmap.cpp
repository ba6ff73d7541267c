#include "sash/gui/Bitmap.h"

#include "sash/core/Debug.h"
#include "sash/gui/DC.h"
#include "sash/gui/Module.h"

#include <QImage>
#include <QPaintDevice>

namespace
{
// Bitmaps are kept in one format the painter draws on and combines with
// raster operations.
constexpr QImage::Format FORMAT = QImage::Format_RGB32;

// An image of the size with the resolution of the device, so that text
// drawn on it comes out the size it has on that device.
std::unique_ptr<QImage> BlankImage(const CSize& rSize, const QPaintDevice* pDevice)
{
    auto pImage = std::make_unique<QImage>(rSize.cx, rSize.cy, FORMAT);
    pImage->fill(Qt::black);
    if (pDevice != nullptr)
    {
        constexpr double INCHES_PER_METRE = 39.3700787;
        pImage->setDotsPerMeterX(static_cast<int>(pDevice->logicalDpiX() * INCHES_PER_METRE + 0.5));
        pImage->setDotsPerMeterY(static_cast<int>(pDevice->logicalDpiY() * INCHES_PER_METRE + 0.5));
    }
    return pImage;
}
}   // namespace

CBitmap::CBitmap() : m_bMono(false)
{
}

CBitmap::~CBitmap() = default;

void CBitmap::LoadRsc(unsigned nRscID)
{
    ASSERT(!Exists());
    const CString strPath = CModule::ResourcePath("bitmap", nRscID);
    QImage oImage;
    const bool bLoaded = !strPath.Empty() && oImage.load(QString::fromLatin1(strPath.c_str()));
    GUARD(bLoaded);
    Create(oImage);
}

void CBitmap::CreateMono(const CSize& rSize)
{
    Set(BlankImage(rSize, nullptr), true);
}

void CBitmap::CreateCompatible(const CSize& rSize, const CDC& rDC)
{
    Set(BlankImage(rSize, rDC.Device()), false);
}

void CBitmap::Create(const QImage& rImage)
{
    Set(std::make_unique<QImage>(rImage.convertToFormat(FORMAT)), false);
}

CSize CBitmap::Size() const
{
    ASSERT(Exists());
    return Exists() ? CSize(m_pImage->width(), m_pImage->height()) : CSize();
}

void CBitmap::Set(std::unique_ptr<QImage> pImage, bool bMono)
{
    m_pImage = std::move(pImage);
    m_bMono = bMono;
}
