#include "app/AppImages.h"

#include "sash/core/Debug.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource tree is compiled into a static library: nothing would pull its
// registration in unless it is asked for by name.
static void InitImageResources()
{
    Q_INIT_RESOURCE(images);
}

namespace
{
// In image-index order.
constexpr const char* s_apszCmdFiles[CAppImages::NUM_CMD_IMAGES] = {
    ":/images/commands/new.svg",       ":/images/commands/open.svg",  ":/images/commands/save.svg",
    ":/images/commands/add.svg",       ":/images/commands/edit.svg",  ":/images/commands/delete.svg",
    ":/images/commands/deleteall.svg", ":/images/commands/print.svg", ":/images/commands/import.svg",
    ":/images/commands/export.svg",    ":/images/commands/about.svg", ":/images/commands/undo.svg",
    ":/images/commands/redo.svg",
};

// In view-number order.
constexpr const char* s_apszViewFiles[CAppImages::NUM_VIEW_IMAGES] = {
    ":/images/views/members.svg",  ":/images/views/fixtures.svg",   ":/images/views/balsheet.svg",
    ":/images/views/accounts.svg", ":/images/views/teamsheets.svg", ":/images/views/opponents.svg",
    ":/images/views/referees.svg",
};

constexpr const char* s_pszIconFile = ":/images/pitchlore.svg";

// Renders one picture into a transparent square of its own, so that nothing
// else can show through its edges.
bool RenderPicture(const char* pszFile, int nSize, QImage& rImage)
{
    QSvgRenderer oRenderer(QString::fromLatin1(pszFile));
    if (!oRenderer.isValid())
        return false;
    rImage = QImage(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    rImage.fill(Qt::transparent);
    QPainter oPainter(&rImage);
    oPainter.setRenderHint(QPainter::Antialiasing);
    oRenderer.render(&oPainter, QRectF(0, 0, nSize, nSize));
    return true;
}

// Puts the key colour into every pixel that is wholly transparent, keeping
// its alpha of 0; the other pixels keep their own colour and alpha.
void KeyTransparentPixels(QImage& rStrip, COLORREF crKey)
{
    const QRgb rgbKey = qRgba(GetRValue(crKey), GetGValue(crKey), GetBValue(crKey), 0);
    for (int y = 0; y < rStrip.height(); ++y)
    {
        QRgb* pLine = reinterpret_cast<QRgb*>(rStrip.scanLine(y));
        for (int x = 0; x < rStrip.width(); ++x)
            if (qAlpha(pLine[x]) == 0)
                pLine[x] = rgbKey;
    }
}
}   // namespace

QImage CAppImages::RenderStrip(const char* const* apszFiles, int nFiles, int nSize, COLORREF crKey)
{
    ASSERT(nSize > 0);
    InitImageResources();
    QImage oStrip(nSize * nFiles, nSize, QImage::Format_ARGB32_Premultiplied);
    oStrip.fill(Qt::transparent);
    {
        QPainter oPainter(&oStrip);
        for (int n = 0; n < nFiles; ++n)
        {
            QImage oPicture;
            if (!RenderPicture(apszFiles[n], nSize, oPicture))
                return QImage();
            oPainter.drawImage(n * nSize, 0, oPicture);
        }
    }
    // Straight (not premultiplied) colours, so that a pixel's colour is the
    // image's own colour whatever its alpha.
    oStrip = oStrip.convertToFormat(QImage::Format_ARGB32);
    KeyTransparentPixels(oStrip, crKey);
    return oStrip;
}

QImage CAppImages::CommandStrip()
{
    return RenderStrip(s_apszCmdFiles, NUM_CMD_IMAGES, CMD_IMAGE_SIZE, CMD_KEY_COLOUR);
}

QImage CAppImages::ViewStrip()
{
    return RenderStrip(s_apszViewFiles, NUM_VIEW_IMAGES, VIEW_IMAGE_SIZE, VIEW_KEY_COLOUR);
}

QImage CAppImages::AppIcon()
{
    InitImageResources();
    QImage oIcon;
    if (!RenderPicture(s_pszIconFile, ICON_SIZE, oIcon))
        return QImage();
    return oIcon.convertToFormat(QImage::Format_ARGB32);
}
