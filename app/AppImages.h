// CAppImages: the program's pictures, drawn as SVG in the resource tree and
// turned into the bitmaps the windows use: the strip of command images
// (bitmap 13), the strip of icon-bar images (bitmap 20) and the program's
// icon (icon 10). Holds nothing; every image returned belongs to the caller.
//
// A strip is rendered image by image into a transparent image, so its alpha
// is the mask: where an image leaves the strip fully transparent the pixel
// also holds the strip's key colour (light grey for the commands, magenta
// for the icon bar), and no key colour is ever blended into an image's
// anti-aliased edges.
#pragma once

#include "sash/gui/Colour.h"

#include <QImage>

class CAppImages
{
public:
    CAppImages() = delete;

    static constexpr int NUM_CMD_IMAGES = 13;   // new ... about, undo, redo
    static constexpr int CMD_IMAGE_SIZE = 24;
    static constexpr int NUM_VIEW_IMAGES = 7;   // one per data view
    static constexpr int VIEW_IMAGE_SIZE = 32;
    static constexpr int ICON_SIZE = 64;

    static constexpr COLORREF CMD_KEY_COLOUR = RGB(192, 192, 192);
    static constexpr COLORREF VIEW_KEY_COLOUR = RGB(255, 0, 255);

    // The strips, side by side in image-index order; a null image when a
    // picture cannot be read.
    static QImage CommandStrip();
    static QImage ViewStrip();
    // The program's icon, ICON_SIZE square.
    static QImage AppIcon();

    // Renders the pictures side by side, each nSize square, keyed with
    // crKey where nothing is drawn. REQUIRES: nSize > 0
    static QImage RenderStrip(const char* const* apszFiles, int nFiles, int nSize, COLORREF crKey);
};
