// CPitchDrawing: the drawing of the pitch with its sixteen places in an area
// of a device: the grass, the pitch and bench lines, the squares of the
// formation and the players' names. The pitch control paints with it on the
// screen and the printed team sheet on the page, so both show the same
// picture; the square size is the only thing a device changes. It also
// knows the places' order for the keyboard: the drawing read line by line,
// top to bottom and left to right. Holds the area, the formation and the
// square size; never the names it draws.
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

    // Who is on a place: the name forename first, and its two parts for the
    // shorter forms. All empty for an empty place.
    struct PlaceName
    {
        CString strFull;
        CString strForename;
        CString strSurname;
    };

    // The form every name on the drawing takes, one for all places so that
    // the side reads alike: "F. Surname", "Surname", or the surname cut to
    // nChars characters and an ellipsis (a shorter one whole). A member with
    // one name only shows that name in each form.
    enum class NameStyle
    {
        INITIAL,
        SURNAME,
        CUT
    };
    struct NameForm
    {
        NameStyle eStyle = NameStyle::INITIAL;
        int nChars = 0;   // for CUT: the characters kept, at least 1

        bool operator==(const NameForm&) const = default;
    };

    // The ways the keyboard moves from a place: to the previous or next in
    // the drawing's order, or to the nearest place on the line above or
    // below.
    enum class Step
    {
        PREVIOUS,
        NEXT,
        UP,
        DOWN,
        FIRST,
        LAST
    };

    // "4-4-2", "5-3-2". REQUIRES: a formation
    static const char* FormationName(int nFormation);

    // The name a member's place shows. REQUIRES: rMember is a Members row
    static PlaceName MemberName(const CRow& rMember);
    // The name in the form. REQUIRES: rForm.nChars > 0 for CUT
    static CString Shown(const PlaceName& rName, const NameForm& rForm);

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
    // The square and the name's room together, for a line of text nTextHeight high.
    CRect PlaceRect(int nPos, int nTextHeight) const;
    // The place whose square or name holds the point, or -1.
    int PlaceAt(const CPoint& rPoint, int nTextHeight) const;
    // Where the step leads from the place: -1 past the first or the last
    // place, or with no line above or below. REQUIRES: a valid place
    int StepFrom(int nPos, Step eStep) const;

    // The grass, the lines and the squares, in the context's current font.
    void Draw(CDC& rDC) const;
    // A frame in the colour round the place's square (the hover or drop
    // target, the selected place).
    void DrawMark(CDC& rDC, int nPos, COLORREF crMark) const;
    // The fullest form in which the name of every named place fits its
    // room in the context's current font: "F. Surname", else "Surname",
    // else the surname cut as long as every room allows (to one character
    // and the ellipsis at least). REQUIRES: pNames holds MAX_PLAYERS names
    NameForm FittingForm(const CDC& rDC, const PlaceName* pNames) const;
    // Each named place's name in the text colour, all in the form that
    // fits them (FittingForm); returns that form.
    NameForm DrawNames(CDC& rDC, const PlaceName* pNames) const;

    // The longest of "Forename Surname", "F. Surname", "Surname" and the
    // surname cut short with an ellipsis that fits nWidth in the context's
    // font (the cut surname may still be wider when even one letter is).
    static CString FitName(const CDC& rDC, const PlaceName& rName, int nWidth);

private:
    int X(int nPercent) const { return m_rcArea.left + m_rcArea.Width() * nPercent / 100; }
    int Y(int nPercent) const { return m_rcArea.top + m_rcArea.Height() * nPercent / 100; }
    // Whether every named place's name fits its room in the form.
    bool AllFit(const CDC& rDC, const PlaceName* pNames, const NameForm& rForm) const;
    void DrawLines(CDC& rDC) const;

    CRect m_rcArea;      // the client area or the part of the page drawn on
    int m_nFormation;    // FORMATION_442 or FORMATION_532
    int m_nSquareHalf;   // half a square's side, in device units
};
