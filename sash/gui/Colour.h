// Colours as the drawing code names them: a COLORREF packs red, green and
// blue (red in the low byte), and the system colours come from the toolkit's
// palette of the running application.
#pragma once

#include <cstdint>

class QColor;

using COLORREF = uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF cr)
{
    return static_cast<int>(cr & 0xFF);
}
constexpr int GetGValue(COLORREF cr)
{
    return static_cast<int>((cr >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF cr)
{
    return static_cast<int>((cr >> 16) & 0xFF);
}

// "No colour" (an image list without mask colour).
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// System colour indexes.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

class CColour
{
public:
    // The system colour of the index, from the application's palette:
    // window = base, button face = button, highlight = light, light =
    // midlight, shadow = dark, dark shadow = shadow.
    // REQUIRES: the index is one of the COLOR_... values above
    static COLORREF Sys(int iIndex);

    static QColor ToQColor(COLORREF cr);
    static COLORREF FromQColor(const QColor& rColour);
};
