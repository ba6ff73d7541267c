// pitchlore-render-icon SVG OUTDIR SIZE...: renders the program's icon
// drawing into OUTDIR/SIZExSIZE/apps/pitchlore.png for each SIZE, the PNG
// sizes of the icon theme. A build step; not installed.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int MIN_SIZE = 8;
constexpr int MAX_SIZE = 1024;

// Into a transparent square, edges anti-aliased, as the program draws it.
bool Render(QSvgRenderer& rRenderer, int nSize, const QString& strFile)
{
    QImage oImage(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    oImage.fill(Qt::transparent);
    {
        QPainter oPainter(&oImage);
        oPainter.setRenderHint(QPainter::Antialiasing);
        rRenderer.render(&oPainter, QRectF(0, 0, nSize, nSize));
    }
    return QDir().mkpath(QFileInfo(strFile).path()) &&
           oImage.convertToFormat(QImage::Format_ARGB32).save(strFile, "PNG");
}
}   // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fputs("Usage: pitchlore-render-icon SVG OUTDIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer oRenderer(QString::fromLocal8Bit(argv[1]));
    if (!oRenderer.isValid())
    {
        std::fprintf(stderr, "pitchlore-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int n = 3; n < argc; ++n)
    {
        const int nSize = std::atoi(argv[n]);
        if (nSize < MIN_SIZE || nSize > MAX_SIZE)
        {
            std::fprintf(stderr, "pitchlore-render-icon: bad size %s\n", argv[n]);
            return 2;
        }
        const QString strFile =
            QStringLiteral("%1/%2x%2/apps/pitchlore.png").arg(QString::fromLocal8Bit(argv[2])).arg(nSize);
        if (!Render(oRenderer, nSize, strFile))
        {
            std::fprintf(stderr, "pitchlore-render-icon: cannot write %s\n", qPrintable(strFile));
            return 1;
        }
    }
    return 0;
}
