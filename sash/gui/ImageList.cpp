/*
 * Cuts a bitmap strip into a list of pixmaps on the heap, which the destructor deletes if the
 * owner flag is set. LoadRsc loads the strip and leaves the cutting to Create. Create needs an
 * empty list, and Detach makes it empty again.
 */
#include "sash/gui/ImageList.h"

#include "sash/core/Debug.h"
#include "sash/gui/Bitmap.h"

#include <QImage>

CImageList::~CImageList()
{
    if (m_bOwner)
        delete m_hImageList;
}

void CImageList::LoadRsc(unsigned nRscID, int nImgWidth, COLORREF crMask, bool bOwner)
{
    ASSERT(m_hImageList == nullptr);
    CBitmap oStrip;
    oStrip.LoadRsc(nRscID);
    if (oStrip.Exists())
        Create(oStrip, nImgWidth, crMask, bOwner);
}

void CImageList::Create(const CBitmap& rStrip, int nImgWidth, COLORREF crMask, bool bOwner)
{
    GUARD(m_hImageList == nullptr);
    GUARD(rStrip.Exists() && nImgWidth > 0);
    // Works on a converted copy with an alpha channel, so the masked pixels can become transparent
    // and rStrip stays as it is.
    QImage oStrip = rStrip.Handle()->convertToFormat(QImage::Format_ARGB32);
    if (crMask != CLR_NONE)
    {
        // qRgb() sets full alpha, so just the opaque pixels of this colour match.
        const QRgb rgbMask = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
        for (int y = 0; y < oStrip.height(); ++y)
            for (int x = 0; x < oStrip.width(); ++x)
                if (oStrip.pixel(x, y) == rgbMask)
                    oStrip.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    m_hImageList = new QList<QPixmap>();
    // A remainder narrower than one image is dropped: a strip of 70 pixels cut at 16 gives 4
    // images.
    for (int x = 0; x + nImgWidth <= oStrip.width(); x += nImgWidth)
        m_hImageList->append(QPixmap::fromImage(oStrip.copy(x, 0, nImgWidth, oStrip.height())));
    m_bOwner = bOwner;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    m_hImageList = nullptr;
    m_bOwner = false;
    return hImageList;
}
