/*
 * Translates between the system colour numbers, COLORREF values and the toolkit's colours. Sys
 * finds the palette role in s_aRoles and passes the palette's colour through FromQColor, which
 * drops any alpha. Nothing is cached, so each call sees the current palette.
 */
#include "sash/gui/Colour.h"

#include "sash/core/Debug.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace
{
struct SysColourRole
{
    int iIndex;
    QPalette::ColorRole eRole;
};

// Which palette role stands for each system colour.
constexpr SysColourRole s_aRoles[] = {
    {COLOR_WINDOW, QPalette::Base},
    {COLOR_WINDOWTEXT, QPalette::Text},
    {COLOR_HIGHLIGHT, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Button},
    {COLOR_BTNSHADOW, QPalette::Dark},
    {COLOR_GRAYTEXT, QPalette::PlaceholderText},
    {COLOR_BTNTEXT, QPalette::ButtonText},
    {COLOR_BTNHIGHLIGHT, QPalette::Light},
    {COLOR_3DDKSHADOW, QPalette::Shadow},
    {COLOR_3DLIGHT, QPalette::Midlight},
    {COLOR_INFOTEXT, QPalette::ToolTipText},
    {COLOR_INFOBK, QPalette::ToolTipBase},
};
}   // namespace

// The Active group is used whether or not a window has the focus. An index missing from the table
// asserts and otherwise gives black, so a new system colour needs a row there.
COLORREF CColour::Sys(int iIndex)
{
    for (const SysColourRole& oRole : s_aRoles)
        if (oRole.iIndex == iIndex)
            return FromQColor(QGuiApplication::palette().color(QPalette::Active, oRole.eRole));
    ASSERT(!"a known system colour");
    return RGB(0, 0, 0);
}

QColor CColour::ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

COLORREF CColour::FromQColor(const QColor& rColour)
{
    return RGB(rColour.red(), rColour.green(), rColour.blue());
}
