/*
 * Draws the grip as diagonals that step away from the corner.
 */
#include "sash/gui/SizeGrip.h"

#include "sash/gui/DC.h"
#include "sash/gui/Pen.h"

void CSizeGrip::Draw(CDC& rDC, const CSize& rClient)
{
    CPen oFace(PS_SOLID, 0, CColour::Sys(COLOR_BTNFACE));
    CPen oShadow(PS_SOLID, 0, CColour::Sys(COLOR_BTNSHADOW));
    CPen oHighlight(PS_SOLID, 0, CColour::Sys(COLOR_BTNHIGHLIGHT));
    const CPen* apPens[4] = {&oFace, &oShadow, &oShadow, &oHighlight};
    for (int i = 0; i < 12; ++i)
    {
        rDC.Select(*apPens[i % 4]);
        // In a 100 x 20 client the first line joins (98, 19) and (99, 18), the last (87, 19) and
        // (99, 7).
        rDC.Line(rClient.cx - i - 2, rClient.cy - 1, rClient.cx - 1, rClient.cy - i - 2);
    }
}
