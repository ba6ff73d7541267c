// The program's pictures as strips: sizes, the key colour where nothing is
// drawn, and edges that never blend the key colour in.
#include "app/AppImages.h"
#include "sash/gui/CmdBmp.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

namespace
{
struct StripCase
{
    const char* pszName;
    QImage (*pfnStrip)();
    int nImages;
    int nSize;
    COLORREF crKey;
};

const StripCase s_aStrips[] = {
    {"commands", &CAppImages::CommandStrip, CAppImages::NUM_CMD_IMAGES, CAppImages::CMD_IMAGE_SIZE,
     CAppImages::CMD_KEY_COLOUR},
    {"views", &CAppImages::ViewStrip, CAppImages::NUM_VIEW_IMAGES, CAppImages::VIEW_IMAGE_SIZE,
     CAppImages::VIEW_KEY_COLOUR},
};

class ImagesTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }
};

TEST_F(ImagesTest, StripsHoldEveryImageSideBySide)
{
    for (const StripCase& c : s_aStrips)
    {
        SCOPED_TRACE(c.pszName);
        const QImage oStrip = c.pfnStrip();
        ASSERT_FALSE(oStrip.isNull());
        EXPECT_EQ(oStrip.width(), c.nImages * c.nSize);
        EXPECT_EQ(oStrip.height(), c.nSize);
        // Every image draws something, and leaves some of its square free.
        for (int n = 0; n < c.nImages; ++n)
        {
            int nOpaque = 0;
            int nFree = 0;
            for (int y = 0; y < c.nSize; ++y)
                for (int x = n * c.nSize; x < (n + 1) * c.nSize; ++x)
                {
                    const int nAlpha = qAlpha(oStrip.pixel(x, y));
                    nOpaque += nAlpha == 255;
                    nFree += nAlpha == 0;
                }
            EXPECT_GT(nOpaque, c.nSize) << n;
            EXPECT_GT(nFree, 0) << n;
        }
    }
}

// Where nothing is drawn the pixel is the key colour with no alpha; where
// something is, its colour is the picture's own, never the key's.
TEST_F(ImagesTest, KeyColourOnlyWhereNothingIsDrawn)
{
    for (const StripCase& c : s_aStrips)
    {
        SCOPED_TRACE(c.pszName);
        const QImage oStrip = c.pfnStrip();
        const QRgb rgbKey = qRgb(GetRValue(c.crKey), GetGValue(c.crKey), GetBValue(c.crKey));
        int nEdges = 0;
        for (int y = 0; y < oStrip.height(); ++y)
            for (int x = 0; x < oStrip.width(); ++x)
            {
                const QRgb rgb = oStrip.pixel(x, y);
                if (qAlpha(rgb) == 0)
                {
                    ASSERT_EQ(rgb | 0xFF000000, rgbKey) << x << "," << y;
                    continue;
                }
                ASSERT_NE(rgb | 0xFF000000, rgbKey) << x << "," << y;
                nEdges += qAlpha(rgb) < 255;
            }
        // The pictures are anti-aliased: their edges keep partial alpha.
        EXPECT_GT(nEdges, 0);
    }
}

// The tool bar's images sit on the button face wherever the strip is free.
TEST_F(ImagesTest, CommandStripMakesTheToolBarImages)
{
    CCmdBmp oBmp;
    oBmp.Create(CAppImages::CommandStrip());
    ASSERT_TRUE(oBmp.Loaded());
    EXPECT_EQ(oBmp.ImageSize(), CAppImages::CMD_IMAGE_SIZE);
    EXPECT_EQ(oBmp.ImageCount(), CAppImages::NUM_CMD_IMAGES);
}

TEST_F(ImagesTest, ProgramIconIsDrawn)
{
    const QImage oIcon = CAppImages::AppIcon();
    ASSERT_FALSE(oIcon.isNull());
    EXPECT_EQ(oIcon.size(), QSize(CAppImages::ICON_SIZE, CAppImages::ICON_SIZE));
    EXPECT_EQ(qAlpha(oIcon.pixel(CAppImages::ICON_SIZE / 2, CAppImages::ICON_SIZE / 2)), 255);
}

TEST_F(ImagesTest, MissingPictureGivesNoStrip)
{
    const char* apszFiles[] = {":/images/commands/new.svg", ":/images/commands/none.svg"};
    EXPECT_TRUE(CAppImages::RenderStrip(apszFiles, 2, 24, CAppImages::CMD_KEY_COLOUR).isNull());
}
}   // namespace
