/*
 * Draws with the device-context class on small images and checks the pixels, and tests the pens,
 * brushes, fonts, bitmaps, image lists and cursors that go with it. Drawing sits in an inner
 * block: its end destroys first the context, which puts the painter's settings back, and then the
 * painter, and the image is read after that. The line and edge tests turn the image into rows of
 * letters, so that a failure shows the shape. Other tests look at who owns a handle and at which
 * misuse fails a check.
 */
#include "sash/gui/DC.h"

#include "sash/core/Utf8.h"
#include "sash/gui/Bitmap.h"
#include "sash/gui/Brush.h"
#include "sash/gui/BusyCursor.h"
#include "sash/gui/Cursor.h"
#include "sash/gui/Font.h"
#include "sash/gui/ImageList.h"
#include "sash/gui/LogFont.h"
#include "sash/gui/MemDC.h"
#include "sash/gui/Pen.h"
#include "sash/gui/QtText.h"
#include "sash/gui/ScreenDC.h"
#include "sash/gui/TransparentBmp.h"

#include "support/QtApp.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
const QRgb BACKGROUND = qRgb(10, 20, 30);

class DCTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }

    // An image of the size in the background colour.
    static QImage Canvas(int nWidth, int nHeight, QRgb rgb = BACKGROUND)
    {
        QImage oImage(nWidth, nHeight, QImage::Format_RGB32);
        oImage.fill(rgb);
        return oImage;
    }

    // The image as rows of letters, one per pixel, named by colour.
    static std::vector<std::string> Letters(const QImage& rImage, const std::map<QRgb, char>& mapNames)
    {
        std::vector<std::string> vRows;
        for (int y = 0; y < rImage.height(); ++y)
        {
            std::string strRow;
            for (int x = 0; x < rImage.width(); ++x)
            {
                const auto it = mapNames.find(rImage.pixel(x, y));
                strRow += it != mapNames.end() ? it->second : '?';
            }
            vRows.push_back(strRow);
        }
        return vRows;
    }

    static QRgb Sys(int iIndex) { return CColour::ToQColor(CColour::Sys(iIndex)).rgb(); }

    // The four edge colours and the background.
    static std::map<QRgb, char> EdgeNames()
    {
        // The map is keyed by colour, so two edge colours that were alike would collapse into one
        // entry and the letters would mislead; the first test looks for all five.
        return {{Sys(COLOR_3DLIGHT), 'L'},
                {Sys(COLOR_BTNHIGHLIGHT), 'H'},
                {Sys(COLOR_BTNSHADOW), 'S'},
                {Sys(COLOR_3DDKSHADOW), 'D'},
                {BACKGROUND, '.'}};
    }

    CTestApp m_oApp;   // owns the edge pens
};
}   // namespace

TEST_F(DCTest, EdgeColoursAreFourDistinctSystemColours)
{
    EXPECT_EQ(EdgeNames().size(), 5u);
}

TEST_F(DCTest, ThreeDimensionalEdgesOfTenByTen)
{
    struct Case
    {
        const char* pszName;
        bool bRaised;
        bool bDouble;
        std::vector<std::string> vExpected;
    };
    // The pictures also fix who owns the corners. In each ring the left colour runs down to the
    // bottom-left corner and the right colour starts at the top-right one: raised single has S at
    // (9, 0) and L at (0, 9). A double edge has a second ring one pixel further in by the same
    // rule, with other colours, and the inside stays untouched.
    const Case aCases[] = {
        {"raised single",
         true,
         false,
         {"LLLLLLLLLS", "L........S", "L........S", "L........S", "L........S", "L........S", "L........S",
          "L........S", "L........S", "LSSSSSSSSS"}},
        {"sunken single",
         false,
         false,
         {"DDDDDDDDDL", "D........L", "D........L", "D........L", "D........L", "D........L", "D........L",
          "D........L", "D........L", "DLLLLLLLLL"}},
        {"raised double",
         true,
         true,
         {"HHHHHHHHHD", "HLLLLLLLSD", "HL......SD", "HL......SD", "HL......SD", "HL......SD", "HL......SD",
          "HL......SD", "HLSSSSSSSD", "HDDDDDDDDD"}},
        {"sunken double",
         false,
         true,
         {"SSSSSSSSSH", "SDDDDDDDLH", "SD......LH", "SD......LH", "SD......LH", "SD......LH", "SD......LH",
          "SD......LH", "SDLLLLLLLH", "SHHHHHHHHH"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        QImage oImage = Canvas(10, 10);
        {
            QPainter oPainter(&oImage);
            CDC oDC(oPainter);
            oDC.Draw3DEdge(CRect(0, 0, 10, 10), c.bRaised, c.bDouble);
            EXPECT_EQ(oDC.CurrentPos(), CPoint()) << "the edge leaves the context as it found it";
        }
        EXPECT_EQ(Letters(oImage, EdgeNames()), c.vExpected);
    }
}

TEST_F(DCTest, ThreeDimensionalLines)
{
    QImage oImage = Canvas(8, 6);
    {
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        // Runs from x = 1 up to but not including 6, in rows 0 and 1: highlight first, then
        // shadow.
        oDC.HorzLine3D(1, 6, 0, true);
        // Goes down from y = 2 to 5, with shadow in column 2 and highlight in column 3, the other
        // way round because it is not raised.
        oDC.VertLine3D(2, 2, 6, false);
    }
    EXPECT_EQ(Letters(oImage, EdgeNames()), (std::vector<std::string>{
                                                ".HHHHH..",
                                                ".SSSSS..",
                                                "..SH....",
                                                "..SH....",
                                                "..SH....",
                                                "..SH....",
                                            }));
}

TEST_F(DCTest, LinesLeaveOutTheirLastPixel)
{
    struct Case
    {
        const char* pszName;
        CPoint ptFrom;
        CPoint ptTo;
        std::vector<std::string> vExpected;
    };
    // The end point is left out whichever way the line goes: from (4, 1) to (0, 1) it colours x =
    // 4 down to 1. A line without length thus draws nothing.
    const Case aCases[] = {
        {"rightwards", {0, 0}, {4, 0}, {"####.", ".....", ".....", ".....", "....."}},
        {"leftwards", {4, 1}, {0, 1}, {".....", ".####", ".....", ".....", "....."}},
        {"upwards", {2, 4}, {2, 0}, {".....", "..#..", "..#..", "..#..", "..#.."}},
        {"diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        {"single step", {3, 3}, {4, 3}, {".....", ".....", ".....", "...#.", "....."}},
        {"no length", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        QImage oImage = Canvas(5, 5);
        {
            QPainter oPainter(&oImage);
            CDC oDC(oPainter);
            oDC.Line(c.ptFrom.x, c.ptFrom.y, c.ptTo.x, c.ptTo.y);
            // The position moves to the end point even though that pixel is not drawn, so a
            // following line can start there without a gap or a double pixel.
            EXPECT_EQ(oDC.CurrentPos(), c.ptTo);
        }
        EXPECT_EQ(Letters(oImage, {{qRgb(0, 0, 0), '#'}, {BACKGROUND, '.'}}), c.vExpected);
    }
}

TEST_F(DCTest, RectangleOutlinesInThePenAndFillsInTheBrush)
{
    QImage oImage = Canvas(7, 6);
    {
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        // No pen or brush is selected, so the context's black outline and white filling show. The
        // right and bottom edges are exclusive: the outline covers x 1 to 5 and y 1 to 4, around a
        // filling 3 wide and 2 high.
        oDC.Rectangle(CRect(1, 1, 6, 5));
    }
    EXPECT_EQ(Letters(oImage, {{qRgb(0, 0, 0), '#'}, {qRgb(255, 255, 255), 'w'}, {BACKGROUND, '.'}}),
              (std::vector<std::string>{".......", ".#####.", ".#www#.", ".#www#.", ".#####.", "......."}));
}

TEST_F(DCTest, ContextWrapperRestoresWhatItSelected)
{
    CScreenDC oDC;
    ASSERT_NE(oDC.Painter(), nullptr);
    const QPen oPenBefore = oDC.Painter()->pen();
    const QBrush oBrushBefore = oDC.Painter()->brush();
    const QFont oFontBefore = oDC.Painter()->font();
    const COLORREF crTextBefore = oDC.TextColour();
    const COLORREF crBkBefore = oDC.BkColour();
    const int iBkModeBefore = oDC.BkMode();
    {
        // A second wrapper on the same handle changes the shared state and puts it back when the
        // block ends. The pen, brush and font declared after it are destroyed before it, so the
        // restoring must work without them.
        CDC oInner(oDC.Handle());
        const CPen oPen(PS_DASH, 3, RGB(255, 0, 0));
        const CBrush oBrush(RGB(0, 255, 0));
        CLogFont oLogFont(oDC.CurrentFont());
        oLogFont.lfWeight = FW_BOLD;
        oLogFont.lfHeight = -30;
        const CFont oFont(oLogFont);
        oInner.Select(oPen);
        oInner.Select(oBrush);
        oInner.Select(oFont);
        oInner.TextColour(RGB(1, 2, 3));
        oInner.BkColour(RGB(4, 5, 6));
        oInner.BkMode(TRANSPARENT);
        oInner.MoveTo(7, 8);
        EXPECT_EQ(oDC.Painter()->pen().color(), QColor(255, 0, 0)) << "both wrappers share one context";
        EXPECT_EQ(oDC.TextColour(), RGB(1, 2, 3));
    }
    EXPECT_EQ(oDC.Painter()->pen(), oPenBefore);
    EXPECT_EQ(oDC.Painter()->brush(), oBrushBefore);
    EXPECT_EQ(oDC.Painter()->font(), oFontBefore);
    EXPECT_EQ(oDC.TextColour(), crTextBefore);
    EXPECT_EQ(oDC.BkColour(), crBkBefore);
    EXPECT_EQ(oDC.BkMode(), iBkModeBefore);
    EXPECT_EQ(oDC.CurrentPos(), CPoint());
}

TEST_F(DCTest, PaintHandlersPainterIsLeftAsItWasFound)
{
    QImage oImage = Canvas(4, 4);
    QPainter oPainter(&oImage);
    oPainter.setPen(QPen(Qt::green, 2));
    oPainter.setBrush(Qt::blue);
    {
        CDC oDC(oPainter);
        // The pen is a temporary that is gone at the end of the statement, so what is selected
        // must not depend on it.
        oDC.Select(CPen(StockPen::NULL_PEN));
        oDC.Select(CBrush(StockBrush::LTGRAY_BRUSH));
        // The mapping set here must not outlast the context; viewTransformEnabled() below would
        // report one left on.
        oDC.Scale(CSize(8, 8), CSize(4, 4));
    }
    EXPECT_EQ(oPainter.pen(), QPen(Qt::green, 2));
    EXPECT_EQ(oPainter.brush(), QBrush(Qt::blue));
    EXPECT_FALSE(oPainter.viewTransformEnabled());
}

TEST_F(DCTest, TransparentBitmapShowsEveryBackgroundThroughItsTransparentColour)
{
    const QRgb M = qRgb(255, 0, 255);   // the transparent colour
    // White and black stand among the opaque colours, and the two backgrounds differ in
    // brightness, so a method that merges colours bit by bit would show any leftover of the
    // background or the mask.
    const std::vector<QRgb> vPixels = {M, qRgb(255, 0, 0),     qRgb(0, 255, 0), M, qRgb(0, 0, 255),
                                       M, qRgb(255, 255, 255), qRgb(0, 0, 0)};
    QImage oSource(4, 2, QImage::Format_RGB32);
    for (int i = 0; i < 8; ++i)
        oSource.setPixel(i % 4, i / 4, vPixels[static_cast<size_t>(i)]);
    CTransparentBmp oBmp;
    oBmp.Create(oSource, RGB(255, 0, 255));
    ASSERT_EQ(oBmp.Size(), CSize(4, 2));
    for (const QRgb rgbBackground : {qRgb(255, 255, 0), qRgb(40, 40, 40)})
        for (const int nScale : {1, 2})
        {
            SCOPED_TRACE(std::to_string(rgbBackground) + " x" + std::to_string(nScale));
            QImage oImage = Canvas(12, 6, rgbBackground);
            {
                QPainter oPainter(&oImage);
                CDC oDC(oPainter);
                oDC.DrawTransparent(oBmp, CRect(0, 0, 4, 2), CRect(1, 1, 1 + 4 * nScale, 1 + 2 * nScale));
            }
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 12; ++x)
                {
                    // Maps the target pixel back to its source pixel. At scale 2, x = 8 gives (8 -
                    // 1) / 2 = 3, the last column, and x = 9 gives 4, outside.
                    const int sx = (x - 1) / nScale;
                    const int sy = (y - 1) / nScale;
                    // The test for x >= 1 is needed because integer division rounds towards zero:
                    // at scale 2, x = 0 gives (0 - 1) / 2 = 0, which looks like the first column.
                    // The same holds for y.
                    const bool bInside = x >= 1 && y >= 1 && sx < 4 && sy < 2;
                    const QRgb rgbSource = bInside ? vPixels[static_cast<size_t>(sy * 4 + sx)] : M;
                    const QRgb rgbExpected = rgbSource == M ? rgbBackground : rgbSource;
                    ASSERT_EQ(oImage.pixel(x, y), rgbExpected) << "at " << x << "," << y;
                }
        }
}

TEST_F(DCTest, TransparentBitmapOnADeviceWithoutRasterOperations)
{
    const QRgb M = qRgb(0, 128, 128);
    QImage oSource(2, 1, QImage::Format_RGB32);
    oSource.setPixel(0, 0, M);
    oSource.setPixel(1, 0, qRgb(200, 0, 0));
    CTransparentBmp oBmp;
    oBmp.Create(oSource, RGB(0, 128, 128));
    // A QPicture records drawing calls and has no pixels to combine with, so the transparency has
    // to be carried in what is recorded. Replaying it on an image shows the result.
    QPicture oPicture;
    {
        QPainter oPainter(&oPicture);
        CDC oDC(oPainter);
        oDC.DrawTransparent(oBmp, CRect(0, 0, 2, 1), CRect(0, 0, 2, 1));
    }
    QImage oImage = Canvas(2, 1);
    {
        QPainter oPainter(&oImage);
        oPainter.drawPicture(0, 0, oPicture);
    }
    EXPECT_EQ(oImage.pixel(0, 0), BACKGROUND);
    EXPECT_EQ(oImage.pixel(1, 0), qRgb(200, 0, 0));
}

TEST_F(DCTest, MemoryContextDrawsOnItsBitmapWhichCopiesOutScaled)
{
    SKIP_WITHOUT_CHECKS();
    CScreenDC oScreen;
    CBitmap oBitmap;
    oBitmap.CreateCompatible(CSize(4, 4), oScreen);
    {
        CMemDC oMem(oScreen);
        EXPECT_EQ(oMem.Painter(), nullptr) << "no bitmap, nothing to draw on";
        oMem.Select(oBitmap);
        oMem.Fill(CRect(0, 0, 4, 4), CBrush(RGB(255, 0, 0)));
        oMem.Fill(CRect(2, 2, 4, 4), CBrush(RGB(0, 0, 255)));
    }
    QImage oImage = Canvas(12, 12);
    {
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        // The target is twice the size of the source, which stretches the copy: source pixel (1,
        // 1) covers 4 and 5 each way, and (2, 2) starts at 2 + 2 * 2 = 6.
        oDC.BitBlt(oBitmap, CRect(0, 0, 4, 4), CRect(2, 2, 10, 10), SRCCOPY);
    }
    EXPECT_EQ(oImage.pixel(1, 1), BACKGROUND);
    EXPECT_EQ(oImage.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(oImage.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(oImage.pixel(6, 6), qRgb(0, 0, 255)) << "source pixel (2, 2) doubled";
    EXPECT_EQ(oImage.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(oImage.pixel(10, 10), BACKGROUND);

    CReportCapture oCapture;
    // A bitmap can be selected into a memory context but not into the screen's, and trying it must
    // be reported by the check.
    oScreen.Select(oBitmap);
    EXPECT_TRUE(oCapture.Failed("!\"a memory context\""));
}

TEST_F(DCTest, PatternOperations)
{
    QImage oImage = Canvas(4, 1, qRgb(255, 255, 255));
    {
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        // Each operation works on its own white pixel. DSTINVERT turns it black without using the
        // brush. PATINVERT combines brush and target by exclusive or: white with green leaves red
        // and blue at 255 and green at 0.
        oDC.Select(CBrush(RGB(0, 255, 0)));
        oDC.PatBlt(CRect(0, 0, 1, 1), PATCOPY);
        oDC.PatBlt(CRect(1, 0, 2, 1), DSTINVERT);
        oDC.PatBlt(CRect(2, 0, 3, 1), BLACKNESS);
        oDC.PatBlt(CRect(3, 0, 4, 1), PATINVERT);
    }
    EXPECT_EQ(oImage.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(oImage.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(oImage.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(oImage.pixel(3, 0), qRgb(255, 0, 255));
}

TEST_F(DCTest, ScaleMapsLogicalUnitsOntoTheDevice)
{
    QImage oImage = Canvas(200, 100);
    CSize szPlain;
    CSize szScaled;
    {
        QPainter oPainter(&oImage);
        CDC oDC(oPainter);
        szPlain = oDC.TextExtent("Wy");
        // One logical unit becomes two pixels each way, so the rectangle of 50 by 25 below fills
        // pixels 0 to 99 across and 0 to 49 down. A text 14 pixels high then measures 7 units.
        oDC.Scale(CSize(200, 100), CSize(100, 50));
        szScaled = oDC.TextExtent("Wy");
        oDC.Fill(CRect(0, 0, 50, 25), CBrush(RGB(0, 0, 0)));
    }
    EXPECT_EQ(oImage.pixel(99, 49), qRgb(0, 0, 0));
    EXPECT_EQ(oImage.pixel(100, 49), BACKGROUND);
    EXPECT_EQ(oImage.pixel(99, 50), BACKGROUND);
    EXPECT_EQ(szScaled.cy, szPlain.cy / 2) << "extents come back in logical units";
}

TEST_F(DCTest, TextIsMeasuredAndDrawnInItsBox)
{
    CScreenDC oScreen;
    const CSize szLy = oScreen.TextExtent("Ly");
    EXPECT_EQ(szLy.cy, 14) << "DejaVu Sans 9 pt at 96 dpi";
    EXPECT_GT(szLy.cx, 0);
    EXPECT_EQ(oScreen.TextExtent("").cx, 0);

    for (const int iBkMode : {OPAQUE, TRANSPARENT})
    {
        SCOPED_TRACE(iBkMode);
        QImage oImage = Canvas(60, 30);
        CSize szText;
        {
            QPainter oPainter(&oImage);
            CDC oDC(oPainter);
            oDC.TextColour(RGB(255, 255, 255));
            oDC.BkColour(RGB(0, 0, 255));
            oDC.BkMode(iBkMode);
            oDC.TextOut(5, 5,
                        "\xA3"
                        "Ly");
            szText = oDC.TextExtent("\xA3"
                                    "Ly");
        }
        // Smoothed letter edges have mixed colours and enter neither nText nor nBack, so these
        // counts are compared with bounds, not with exact numbers. The test for pixels outside the
        // box comes first, so that a spilled pixel is not taken for text.
        int nText = 0, nBack = 0, nOutside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
            {
                const bool bInBox = x >= 5 && x < 5 + szText.cx && y >= 5 && y < 5 + szText.cy;
                const QRgb rgb = oImage.pixel(x, y);
                if (!bInBox && rgb != BACKGROUND)
                    ++nOutside;
                else if (rgb == qRgb(255, 255, 255))
                    ++nText;
                else if (rgb == qRgb(0, 0, 255))
                    ++nBack;
            }
        EXPECT_GT(nText, 10);
        EXPECT_EQ(nOutside, 0);
        EXPECT_EQ(nBack > 0, iBkMode == OPAQUE);
    }
}

TEST_F(DCTest, DerivedFontKeepsWhatWasNotChanged)
{
    QFont oBase = QGuiApplication::font();
    oBase.setPointSize(11);
    // The false says that the wrapper does not own the font: oBase is a local variable and must
    // not be deleted.
    const CFont oWindowFont(&oBase, false);
    CLogFont oLogFont(oWindowFont);
    EXPECT_STREQ(oLogFont.lfFaceName, FromQString(oBase.family()));
    EXPECT_LT(oLogFont.lfHeight, 0);
    EXPECT_FALSE(oLogFont.lfUnderline);
    // The font goes into a description and back into a new font with one field changed. The point
    // size, which a height in pixels alone could lose to rounding, must come through as 11.
    oLogFont.lfUnderline = true;
    const CFont oUnderlined(oLogFont);
    ASSERT_NE(oUnderlined.Handle(), nullptr);
    EXPECT_TRUE(oUnderlined.Owner());
    EXPECT_TRUE(oUnderlined.Handle()->underline());
    EXPECT_EQ(oUnderlined.Handle()->pointSize(), 11) << "the size stays in points";
    EXPECT_EQ(oUnderlined.Handle()->family(), oBase.family());
    EXPECT_FALSE(oBase.underline()) << "the original is untouched";
}

TEST_F(DCTest, StockObjectsAreSharedAndNeverOwned)
{
    const CPen oWhite1(StockPen::WHITE_PEN);
    const CPen oWhite2(StockPen::WHITE_PEN);
    // Equal handles mean that both wrappers share one pen, so neither may delete it at its end;
    // Owner() is false for that reason.
    EXPECT_EQ(oWhite1.Handle(), oWhite2.Handle());
    EXPECT_FALSE(oWhite1.Owner());
    const CBrush oNull(StockBrush::NULL_BRUSH);
    EXPECT_EQ(oNull.Handle()->style(), Qt::NoBrush);
    EXPECT_FALSE(oNull.Owner());
    CPen oMade(PS_SOLID, 0, RGB(1, 2, 3));
    EXPECT_TRUE(oMade.Owner());
    EXPECT_EQ(oMade.Handle()->color(), QColor(1, 2, 3));
    oMade.Create(PS_DOT, 2, RGB(4, 5, 6));
    EXPECT_EQ(oMade.Handle()->style(), Qt::DotLine);
    EXPECT_EQ(oMade.Handle()->width(), 2);
}

TEST_F(DCTest, ImageListCutsTheStripAndMasksItsColour)
{
    QImage oStrip(6, 2, QImage::Format_RGB32);
    oStrip.fill(qRgb(192, 192, 192));
    oStrip.setPixel(0, 0, qRgb(255, 0, 0));
    oStrip.setPixel(3, 1, qRgb(0, 255, 0));
    CBitmap oBitmap;
    oBitmap.Create(oStrip);
    CImageList oList;
    // The strip of 6 by 2 is cut into pictures 2 wide, which makes three. Strip pixel (3, 1) lies
    // in the second one, at 3 - 2 = 1 across.
    oList.Create(oBitmap, 2, RGB(192, 192, 192), true);
    ASSERT_NE(oList.Handle(), nullptr);
    ASSERT_EQ(oList.Handle()->size(), 3);
    const QImage oFirst = oList.Handle()->at(0).toImage();
    const QImage oSecond = oList.Handle()->at(1).toImage();
    EXPECT_EQ(oFirst.size(), QSize(2, 2));
    EXPECT_EQ(oFirst.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(oFirst.pixelColor(1, 0).alpha(), 0) << "the mask colour is transparent";
    EXPECT_EQ(oSecond.pixelColor(1, 1), QColor(0, 255, 0));

    // Detach hands the list over and leaves the wrapper empty and without ownership, so its end
    // does not delete the list a second time.
    const HIMAGELIST hTaken = oList.Detach();
    EXPECT_EQ(oList.Handle(), nullptr);
    EXPECT_FALSE(oList.Owner());
    delete hTaken;   // whoever takes a list over deletes it
}

TEST_F(DCTest, BusyCursorsNestAndPutBackWhatWasShowing)
{
    // Override cursors form one stack for the whole application, so one left over from elsewhere
    // would spoil the checks that follow.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CBusyCursor oOuter;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CBusyCursor oInner;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DCTest, SystemCursorsLoadOnce)
{
    SKIP_WITHOUT_CHECKS();
    CCursor oHand;
    oHand.Load(IDC_HAND);
    ASSERT_TRUE(oHand.Loaded());
    EXPECT_EQ(oHand.Handle()->shape(), Qt::PointingHandCursor);
    CReportCapture oCapture;
    // A cursor object loads once: the second load fails the check and the hand stays.
    oHand.Load(IDC_ARROW);
    EXPECT_TRUE(oCapture.Failed("!Loaded()"));
    EXPECT_EQ(oHand.Handle()->shape(), Qt::PointingHandCursor);
    CCursor oUnknown;
    oUnknown.Load("nonesuch");
    EXPECT_TRUE(oCapture.Failed("pCursor != nullptr"));
    EXPECT_FALSE(oUnknown.Loaded());
}

TEST_F(DCTest, MissingResourceFailsTheLoadCheck)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    CBitmap oBitmap;
    oBitmap.LoadRsc(9999);
    EXPECT_TRUE(oCapture.Failed("bLoaded"));
    EXPECT_FALSE(oBitmap.Exists());
    // A missing resource gives an empty path, not a path to a file that is not there.
    EXPECT_TRUE(CModule::ResourcePath("bitmap", 9999).Empty());
}

TEST_F(DCTest, TextCrossesToTheToolkitWhole)
{
    // The program's text is UTF-8: every character crosses whole, both ways.
    const char* const apszTexts[] = {"",       "Members",           "£5",    "€ –", "José Müller",
                                     "A中B😀C", "Łukasz Wiśniewski", "\u0081"};
    // The texts have characters of one to four UTF-8 bytes; the emoji takes four, and two units in
    // a QString. Qt's own fromUtf8 is the measure for both directions.
    for (const char* pszText : apszTexts)
    {
        SCOPED_TRACE(pszText);
        const QString strUnicode = QString::fromUtf8(pszText);
        EXPECT_STREQ(FromQString(strUnicode), pszText);
        EXPECT_EQ(ToQString(pszText), strUnicode);
    }
    EXPECT_TRUE(ToQString(nullptr).isEmpty());
    // A NUL typed or pasted would cut the program's text short: it is refused as a foreign character.
    EXPECT_STREQ(FromQString(QString::fromUtf8("A\0B", 3)), "A?B");
    // Half a surrogate pair stands for no character and never makes bytes that are not UTF-8.
    const QChar aHalf[] = {QChar(u'x'), QChar(static_cast<char16_t>(0xD83D)), QChar(u'y')};
    // The lone half counts as one character in the result, so x, its replacement and y make 3.
    EXPECT_EQ(CUtf8::Length(FromQString(QString(aHalf, 3)).c_str()), 3);
}

namespace
{
// Where text pixels (white) fall: left, top, right, bottom (inclusive);
// all -1 when none.
struct Ink
{
    int nLeft = -1, nTop = -1, nRight = -1, nBottom = -1;
};
Ink InkOf(const QImage& rImage)
{
    // Rows are scanned from the top, so the first hit gives nTop and the latest one nBottom. Left
    // and right can change in any row and need a minimum and a maximum. As -1 is smaller than
    // every x, the left side must be set once before std::min can be used.
    Ink oInk;
    for (int y = 0; y < rImage.height(); ++y)
        for (int x = 0; x < rImage.width(); ++x)
            if (rImage.pixel(x, y) != BACKGROUND)
            {
                oInk.nLeft = oInk.nLeft < 0 ? x : std::min(oInk.nLeft, x);
                oInk.nRight = std::max(oInk.nRight, x);
                oInk.nTop = oInk.nTop < 0 ? y : oInk.nTop;
                oInk.nBottom = y;
            }
    return oInk;
}
}   // namespace

TEST_F(DCTest, TextInARectangleIsAlignedCentredAndCutAtItsEdges)
{
    // On the canvas of 120 by 40 the box leaves a margin of 10 pixels at the sides and 4 above and
    // below, where text that spills over would be found.
    const CRect rcBox(10, 4, 110, 36);
    const char* const pszLong = "Wolstenholme-Worthington, Maximilian";
    enum class Side
    {
        LEFT,
        CENTRE,
        RIGHT
    };
    struct Case
    {
        const char* pszName;
        const char* pszText;
        UINT nFormat;
        Side eSide;      // where the ink keeps to across
        bool bCentred;   // in the middle of the box's height, else at its top
        bool bFull;      // runs from edge to edge
    } aCases[] = {
        {"left", "Ly", DT_LEFT | DT_VCENTER, Side::LEFT, true, false},
        {"centre", "Ly", DT_CENTER | DT_VCENTER, Side::CENTRE, true, false},
        {"right", "Ly", DT_RIGHT | DT_VCENTER, Side::RIGHT, true, false},
        {"top", "Ly", DT_LEFT, Side::LEFT, false, false},
        {"cut", pszLong, DT_LEFT | DT_VCENTER, Side::LEFT, true, true},
        {"elided", pszLong, DT_LEFT | DT_VCENTER | DT_END_ELLIPSIS, Side::LEFT, true, false},
        {"right elided", pszLong, DT_RIGHT | DT_VCENTER | DT_END_ELLIPSIS, Side::RIGHT, true, false},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        QImage oImage = Canvas(120, 40);
        {
            QPainter oPainter(&oImage);
            CDC oDC(oPainter);
            oDC.TextColour(RGB(255, 255, 255));
            oDC.DrawText(rcBox, c.pszText, c.nFormat);
        }
        const Ink oInk = InkOf(oImage);
        ASSERT_GE(oInk.nLeft, 0) << "something is drawn";
        // Never outside the box.
        EXPECT_GE(oInk.nLeft, rcBox.left);
        // The ink's right and bottom are inclusive and the box's are exclusive, hence less than.
        EXPECT_LT(oInk.nRight, rcBox.right);
        EXPECT_GE(oInk.nTop, rcBox.top);
        EXPECT_LT(oInk.nBottom, rcBox.bottom);
        switch (c.eSide)
        {
        case Side::LEFT:
            // A letter's ink may start a little inside the space it takes up, so the sides have
            // two or three pixels of play.
            EXPECT_LE(oInk.nLeft, rcBox.left + 2);
            break;
        case Side::RIGHT:
            EXPECT_GE(oInk.nRight, rcBox.right - 3);
            break;
        case Side::CENTRE:
            EXPECT_NEAR((oInk.nLeft + oInk.nRight) / 2.0, (rcBox.left + rcBox.right) / 2.0, 2.0);
            break;
        }
        // The middle of the box's height is (4 + 36) / 2 = 20. The ink of a text need not sit in
        // the middle of its line, hence the 4 pixels of play.
        if (c.bCentred)
            EXPECT_NEAR((oInk.nTop + oInk.nBottom) / 2.0, (rcBox.top + rcBox.bottom) / 2.0, 4.0);
        else
            EXPECT_LE(oInk.nTop, rcBox.top + 4);
        // Compares two truth values, so both directions are tested: cut and right-aligned text
        // must come within two pixels of the right edge, x >= 108, and the others must stop short
        // of it. The elided text on the left is among those, as its ellipsis has to fit whole.
        EXPECT_EQ(oInk.nRight >= rcBox.right - 2, c.bFull || c.eSide == Side::RIGHT);
    }
    // An empty text draws nothing.
    QImage oEmpty = Canvas(120, 40);
    {
        QPainter oPainter(&oEmpty);
        CDC oDC(oPainter);
        oDC.DrawText(rcBox, "", DT_LEFT);
    }
    EXPECT_EQ(InkOf(oEmpty).nLeft, -1);
}
