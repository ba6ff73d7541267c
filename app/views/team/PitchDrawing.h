// CPitchDrawing: the drawing of the pitch with its sixteen places in an area
// of a device: the grass, the pitch and bench lines, the squares of the
// formation and the players' names. The pitch control paints with it on the
// screen and the printed team sheet on the page, so both show the same
// picture; the square size is the only thing a device changes. Holds the
// area, the formation and the square size; never the names it draws.
#pragma once

#include "app/club/TeamSels.h"

#include "sash/core/String.h"
#include "sash/gui/Colour.h"
#include "sash/gui/Rect.h"

class CDC;
class CRow;

class CPitchDrawing
{
public:
    // Places 0 to 10 are on the pitch, 11 to 15 on the bench.
    static constexpr int MAX_PLAYERS = 16;
    static constexpr int FIRST_SUB = 11;
    // Formations.
    static constexpr int FORMATION_442 = CTeamSels::FORMATION_442;
    static constexpr int FORMATION_532 = CTeamSels::FORMATION_532;
    static constexpr int NUM_FORMATIONS = 2;
    // Half the side of a square on the screen.
    static constexpr int SQUARE_HALF = 10;

    // What a place shows: the name forename first, and the surname for the
    // shortened forms. Both empty for an empty place.
    struct PlaceName
    {
        CString strFull;
        CString strSurname;
    };

    // The name a member's place shows. REQUIRES: rMember is a Members row
    static PlaceName MemberName(const CRow& rMember);

    // REQUIRES: nFormation is FORMATION_442 or FORMATION_532; nSquareHalf > 0
    CPitchDrawing(const CRect& rcArea, int nFormation, int nSquareHalf = SQUARE_HALF);

    // The pitch and bench rectangles.
    CRect PitchRect() const;
    CRect BenchRect() const;
    // REQUIRES: (nPos >= 0) && (nPos < MAX_PLAYERS) (for the three below)
    CPoint PlaceCentre(int nPos) const;
    CRect SquareRect(int nPos) const;
    // Where the place's name goes for a line of text nTextHeight high:
    // under the square on the pitch, above it on the bench, as wide as the
    // place may be without reaching its neighbours' names.
    CRect NameRect(int nPos, int nTextHeight) const;
    // The place whose square or name holds the point, or -1.
    int PlaceAt(const CPoint& rPoint, int nTextHeight) const;

    // The grass, the lines and the squares, in the context's current font.
    void Draw(CDC& rDC) const;
    // A frame in the colour round the place's square (the hover or drop
    // target, the selected place).
    void DrawMark(CDC& rDC, int nPos, COLORREF crMark) const;
    // Each named place's name in the text colour, shortened to its room.
    void DrawNames(CDC& rDC, const PlaceName* pNames) const;

    // The longest of "Forename Surname", "F. Surname", "Surname" and the
    // surname cut short with an ellipsis that fits nWidth in the context's
    // font (the cut surname may still be wider when even one letter is).
    static CString FitName(const CDC& rDC, const PlaceName& rName, int nWidth);

private:
    int X(int nPercent) const { return m_rcArea.left + m_rcArea.Width() * nPercent / 100; }
    int Y(int nPercent) const { return m_rcArea.top + m_rcArea.Height() * nPercent / 100; }
    void DrawLines(CDC& rDC) const;

    CRect m_rcArea;      // the client area or the part of the page drawn on
    int m_nFormation;    // FORMATION_442 or FORMATION_532
    int m_nSquareHalf;   // half a square's side, in device units
};
