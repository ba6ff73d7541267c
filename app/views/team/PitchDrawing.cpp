/*
 * Computes where the pitch, bench, squares and names lie inside one rectangle, paints them, and
 * answers hit tests and keyboard steps from the same geometry. The place tables hold per cent of
 * the whole area, and PlaceCentre turns them into device points; SquareRect and NameRect build on
 * that, and painting and PlaceAt both use these two, so what is seen is what is hit. Draw fills
 * the whole area with grass, so DrawMark and DrawNames must come after it. Names are measured in
 * the context's current font, which must therefore be selected before DrawNames or FittingForm is
 * called.
 */
#include "app/views/team/PitchDrawing.h"

#include "app/club/Display.h"
#include "app/club/Members.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/core/Utf8.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DC.h"
#include "sash/gui/Pen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{
// Both values are per cent of the whole area, not of the pitch rectangle. The bench line at y = 95
// therefore falls in the bottom 15 per cent that BenchRect takes, and the other lines in the 85
// per cent above it.
struct PlacePos
{
    int x, y;   // per cent of the area's width and height
};

// The place centres of each formation.
constexpr PlacePos PLACES[CPitchDrawing::NUM_FORMATIONS][CPitchDrawing::MAX_PLAYERS] = {
    {{50, 6},
     {20, 25},
     {40, 25},
     {60, 25},
     {80, 25},
     {20, 50},
     {40, 50},
     {60, 50},
     {80, 50},
     {33, 70},
     {66, 70},
     {16, 95},
     {32, 95},
     {48, 95},
     {66, 95},
     {82, 95}},
    {{50, 6},
     {17, 25},
     {33, 25},
     {50, 25},
     {67, 25},
     {83, 25},
     {25, 50},
     {50, 50},
     {75, 50},
     {33, 70},
     {66, 70},
     {16, 95},
     {32, 95},
     {48, 95},
     {66, 95},
     {82, 95}},
};

// The share of the width a place alone on its line may use for its name.
constexpr int LONE_NAME_PERCENT = 40;

constexpr COLORREF GRASS = RGB(0, 127, 0);
// Behind a name, so that the lines it crosses do not break it up.
constexpr COLORREF NAME_BACKING = RGB(0, 90, 0);

// Comes on top of the characters a cut name keeps and is not counted in nChars, but its width is
// measured with the name, since Shown returns both together.
constexpr const char* ELLIPSIS = "…";

bool ValidPos(int nPos)
{
    return (nPos >= 0) && (nPos < CPitchDrawing::MAX_PLAYERS);
}

// A name's length and its first characters, as the reader counts them:
// never half of a character.
int CharCount(const CString& strText)
{
    return CUtf8::Length(strText.c_str());
}
CString FirstChars(const CString& strText, int nChars)
{
    // The std::string makes the cut end in a null, which c_str() needs to stop there; it lives
    // until the CString has been built from it.
    return CString(std::string(CUtf8::Left(strText.c_str(), nChars)).c_str());
}

// The places of a formation in the drawing's order: line by line from the
// top, each line from the left.
std::array<int, CPitchDrawing::MAX_PLAYERS> DrawingOrder(int nFormation)
{
    std::array<int, CPitchDrawing::MAX_PLAYERS> anOrder{};
    for (int n = 0; n < CPitchDrawing::MAX_PLAYERS; ++n)
        anOrder[static_cast<size_t>(n)] = n;
    const PlacePos* pPlaces = PLACES[nFormation];
    // Compares y first and x only within a line, so places belong to one line only if their y
    // values are equal: 50 and 51 would make two lines. NameRect and StepFrom rely on the same
    // equality.
    std::stable_sort(anOrder.begin(), anOrder.end(), [pPlaces](int a, int b) {
        return pPlaces[a].y != pPlaces[b].y ? pPlaces[a].y < pPlaces[b].y : pPlaces[a].x < pPlaces[b].x;
    });
    return anOrder;
}
}   // namespace

const char* CPitchDrawing::FormationName(int nFormation)
{
    // In the order of the rows of PLACES, as the formation's number indexes both; a new formation
    // needs an entry in each.
    static constexpr const char* s_apszNames[NUM_FORMATIONS] = {"4-4-2", "5-3-2"};
    GUARD(nFormation >= 0 && nFormation < NUM_FORMATIONS, s_apszNames[FORMATION_442]);
    return s_apszNames[nFormation];
}

CPitchDrawing::PlaceName CPitchDrawing::MemberName(const CRow& rMember)
{
    return {FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, false), rMember[CMembers::FORENAME].GetString(),
            rMember[CMembers::SURNAME].GetString()};
}

// A member with no surname is shown by the forename in each style, and INITIAL adds the initial
// only when both parts are there. CUT leaves a surname of nChars characters or fewer whole, with
// no ellipsis: with nChars 6, "Walker" stays "Walker" and "Robertson" becomes "Robert…".
CString CPitchDrawing::Shown(const PlaceName& rName, const NameForm& rForm)
{
    const CString& strSurname = rName.strSurname.Empty() ? rName.strForename : rName.strSurname;
    switch (rForm.eStyle)
    {
    case NameStyle::INITIAL:
        if (!rName.strForename.Empty() && !rName.strSurname.Empty())
            return FirstChars(rName.strForename, 1) + ". " + rName.strSurname;
        return strSurname;
    case NameStyle::SURNAME:
        return strSurname;
    case NameStyle::CUT:
        break;
    }
    // A count below 1 is raised to 1, so a cut name never shrinks to the ellipsis alone.
    const int nChars = std::max(rForm.nChars, 1);
    return CharCount(strSurname) <= nChars ? strSurname : FirstChars(strSurname, nChars) + ELLIPSIS;
}

// The other methods index PLACES with m_nFormation without checking it again, so a value that is
// no formation must not get past here.
CPitchDrawing::CPitchDrawing(const CRect& rcArea, int nFormation, int nSquareHalf)
    : m_rcArea(rcArea), m_nFormation(FORMATION_442), m_nSquareHalf(1)
{
    // A refused formation or size leaves the first formation and the smallest square.
    if (CHECKED((nFormation == FORMATION_442) || (nFormation == FORMATION_532)))
        m_nFormation = nFormation;
    if (CHECKED(nSquareHalf > 0))
        m_nSquareHalf = nSquareHalf;
}

CRect CPitchDrawing::PitchRect() const
{
    CRect rcPitch = m_rcArea;
    // The margins are taken from the shortened rectangle. In an area of 400 by 400 at the origin,
    // the bottom moves to 340, the margins are 12 and 10, and the pitch spans 12 to 388 across and
    // 10 to 330 down.
    rcPitch.bottom = m_rcArea.top + m_rcArea.Height() * 85 / 100;
    rcPitch.Inflate(-(rcPitch.Width() * 3 / 100), -(rcPitch.Height() * 3 / 100));
    return rcPitch;
}

CRect CPitchDrawing::BenchRect() const
{
    CRect rcBench = m_rcArea;
    // In the same 400 by 400 area the bench starts as 340 to 400. Three per cent of 60 rounds down
    // to 1, so the least margin of 2 applies and the frame runs from 342 to 398.
    rcBench.top = m_rcArea.bottom - m_rcArea.Height() * 15 / 100;
    const int dx = rcBench.Width() * 3 / 100;
    rcBench.left += dx;
    rcBench.right -= dx;
    // A margin below as above and beside it, so that its frame is seen whole.
    const int dy = std::max(rcBench.Height() * 3 / 100, 2);
    rcBench.top += dy;
    rcBench.bottom -= dy;
    return rcBench;
}

CPoint CPitchDrawing::PlaceCentre(int nPos) const
{
    GUARD(ValidPos(nPos), CPoint());
    const PlacePos& rPlace = PLACES[m_nFormation][nPos];
    return CPoint(X(rPlace.x), Y(rPlace.y));
}

CRect CPitchDrawing::SquareRect(int nPos) const
{
    const CPoint ptCentre = PlaceCentre(nPos);
    return CRect(ptCentre.x - m_nSquareHalf, ptCentre.y - m_nSquareHalf, ptCentre.x + m_nSquareHalf,
                 ptCentre.y + m_nSquareHalf);
}

// The room is the smallest of three limits: the lone-name share, the distance to the nearest place
// on the line less half of m_nSquareHalf, and what the area's edges allow. In an area 400 wide
// with m_nSquareHalf 10, the bench place at 16 per cent has its centre at 64 and its neighbour at
// 128, so it gets 64 - 5 = 59, below both 160 and 2 * 64. Names centred on neighbouring places
// thus keep a gap.
CRect CPitchDrawing::NameRect(int nPos, int nTextHeight) const
{
    GUARD(ValidPos(nPos), CRect());
    const PlacePos& rPlace = PLACES[m_nFormation][nPos];
    // The nearest place on the same line bounds the name on both sides.
    int nRoom = m_rcArea.Width() * LONE_NAME_PERCENT / 100;
    for (const PlacePos& rOther : PLACES[m_nFormation])
        if ((&rOther != &rPlace) && (rOther.y == rPlace.y))
            nRoom = std::min(nRoom, std::abs(X(rOther.x) - X(rPlace.x)) - m_nSquareHalf / 2);
    const CPoint ptCentre = PlaceCentre(nPos);
    // The name is centred on its place, so the nearer edge of the area limits both halves; hence
    // twice the smaller distance.
    nRoom = std::min(nRoom, 2 * std::min(ptCentre.x - m_rcArea.left, m_rcArea.right - ptCentre.x));
    nRoom = std::max(nRoom, 0);
    const int nGap = std::max(m_nSquareHalf / 5, 1);
    const int nTop =
        nPos >= FIRST_SUB ? ptCentre.y - m_nSquareHalf - nGap - nTextHeight : ptCentre.y + m_nSquareHalf + nGap;
    // The right edge is the left edge plus nRoom, not the centre plus half of it, so an odd room
    // keeps its full width: 59 gives 29 to the left of the centre and 30 to the right.
    return CRect(ptCentre.x - nRoom / 2, nTop, ptCentre.x - nRoom / 2 + nRoom, nTop + nTextHeight);
}

CRect CPitchDrawing::PlaceRect(int nPos, int nTextHeight) const
{
    CRect rcSquare = SquareRect(nPos);
    // The margin leaves space for DrawMark's frame: with m_nSquareHalf 10 it adds 5 on each side,
    // and the frame lies 3 outside the square.
    rcSquare.Inflate(m_nSquareHalf / 2, m_nSquareHalf / 2);
    const CRect rcName = NameRect(nPos, nTextHeight);
    return CRect(std::min(rcSquare.left, rcName.left), std::min(rcSquare.top, rcName.top),
                 std::max(rcSquare.right, rcName.right), std::max(rcSquare.bottom, rcName.bottom));
}

int CPitchDrawing::StepFrom(int nPos, Step eStep) const
{
    GUARD(ValidPos(nPos), -1);
    // Worked out afresh for each step, so the order follows the formation and is not tied to the
    // numbering of the places.
    const std::array<int, MAX_PLAYERS> anOrder = DrawingOrder(m_nFormation);
    const auto itHere = std::find(anOrder.begin(), anOrder.end(), nPos);
    switch (eStep)
    {
    case Step::FIRST:
        return anOrder.front();
    case Step::LAST:
        return anOrder.back();
    case Step::PREVIOUS:
        return itHere == anOrder.begin() ? -1 : *(itHere - 1);
    case Step::NEXT:
        return itHere + 1 == anOrder.end() ? -1 : *(itHere + 1);
    case Step::UP:
    case Step::DOWN:
        break;
    }
    // The nearest line above or below, then its place nearest across
    // (the left one of two as near).
    const PlacePos* pPlaces = PLACES[m_nFormation];
    // UP and DOWN take two passes: the first finds the y of the adjacent line, the second the
    // place on it with the smallest distance in x. From place 9 of 4-4-2, at (33, 70), UP finds
    // the line y = 50, where place 6 at x = 40 is 7 away and place 5 at x = 20 is 13 away, so it
    // gives 6.
    const PlacePos& rHere = pPlaces[nPos];
    const bool bUp = eStep == Step::UP;
    int nLine = -1;
    for (int n = 0; n < MAX_PLAYERS; ++n)
    {
        const int y = pPlaces[n].y;
        if ((bUp ? y < rHere.y : y > rHere.y) && (nLine < 0 || (bUp ? y > nLine : y < nLine)))
            nLine = y;
    }
    int nBest = -1;
    // Goes through the drawing's order so that, with the strict comparison, the left place wins a
    // tie: DOWN from the goalkeeper at x = 50 gives 40, not 60. If no line was found, nLine is
    // still -1, which matches no place, and the result is -1.
    for (int n : anOrder)
        if (pPlaces[n].y == nLine &&
            (nBest < 0 || std::abs(pPlaces[n].x - rHere.x) < std::abs(pPlaces[nBest].x - rHere.x)))
            nBest = n;
    return nBest;
}

// Needs the text height the names were drawn with, or the name areas tested differ from those on
// show. Where areas overlap, the lowest place number wins. The corners PlaceRect takes in beside
// the square or the name do not count as a hit.
int CPitchDrawing::PlaceAt(const CPoint& rPoint, int nTextHeight) const
{
    for (int nPos = 0; nPos < MAX_PLAYERS; ++nPos)
    {
        CRect rcSquare = SquareRect(nPos);
        rcSquare.Inflate(m_nSquareHalf / 2, m_nSquareHalf / 2);
        if (rcSquare.Contains(rPoint) || NameRect(nPos, nTextHeight).Contains(rPoint))
            return nPos;
    }
    return -1;
}

void CPitchDrawing::Draw(CDC& rDC) const
{
    const CBrush oGrass(GRASS);
    rDC.Fill(m_rcArea, oGrass);
    const CPen oWhite(StockPen::WHITE_PEN);
    rDC.Select(oWhite);
    DrawLines(rDC);
    const CBrush oBlack(StockBrush::BLACK_BRUSH);
    // Selected only after DrawLines, which puts a hollow brush in the context; with that one still
    // in use the squares would show the grass and the lines under them. The white pen stays and
    // outlines them.
    rDC.Select(oBlack);
    for (int nPos = 0; nPos < MAX_PLAYERS; ++nPos)
        rDC.Rectangle(SquareRect(nPos));
}

void CPitchDrawing::DrawLines(CDC& rDC) const
{
    const CBrush oHollow(StockBrush::NULL_BRUSH);
    // Without a hollow brush each rectangle would be filled and cover the grass and the lines
    // drawn before it.
    rDC.Select(oHollow);
    const CRect rcPitch = PitchRect();
    rDC.Rectangle(rcPitch);
    rDC.Rectangle(BenchRect());

    const int xMid = rcPitch.left + rcPitch.Width() / 2;
    // The half of the centre circle inside the pitch.
    const int rxCircle = rcPitch.Width() * 25 / 100;
    const int ryCircle = rcPitch.Height() * 25 / 100;
    // The arc runs anticlockwise from the first point to the second, so right to left gives the
    // upper half. Swapping the points would draw the half that lies over the bench.
    rDC.Arc(CRect(xMid - rxCircle, rcPitch.bottom - ryCircle, xMid + rxCircle, rcPitch.bottom + ryCircle),
            CPoint(xMid + rxCircle, rcPitch.bottom), CPoint(xMid - rxCircle, rcPitch.bottom));

    const CRect rcGoal(xMid - rcPitch.Width() * 10 / 100, rcPitch.top, xMid + rcPitch.Width() * 10 / 100,
                       rcPitch.top + rcPitch.Height() * 10 / 100);
    rDC.Rectangle(rcGoal);
    // This is the penalty area, not the drawing's m_rcArea; the arc below is sized from it.
    const CRect rcArea(xMid - rcPitch.Width() * 25 / 100, rcPitch.top, xMid + rcPitch.Width() * 25 / 100,
                       rcPitch.top + rcPitch.Height() * 25 / 100);
    rDC.Rectangle(rcArea);

    // The half of the penalty arc below the penalty area.
    const int xArc = rcArea.left + rcArea.Width() / 2;
    const int rxArc = rcArea.Width() * 30 / 100;
    const int ryArc = rcArea.Height() * 25 / 100;
    rDC.Arc(CRect(xArc - rxArc, rcArea.bottom - ryArc, xArc + rxArc, rcArea.bottom + ryArc),
            CPoint(xArc - rxArc, rcArea.bottom), CPoint(xArc + rxArc, rcArea.bottom));
}

void CPitchDrawing::DrawMark(CDC& rDC, int nPos, COLORREF crMark) const
{
    GUARD(ValidPos(nPos));
    // With m_nSquareHalf 10 the pen is 2 wide and the frame lies 3 outside the square, which keeps
    // it clear of the square's own outline.
    const int nWidth = std::max(m_nSquareHalf / 4, 2);
    const CPen oMark(PS_SOLID, nWidth, crMark);
    const CBrush oHollow(StockBrush::NULL_BRUSH);
    rDC.Select(oMark);
    rDC.Select(oHollow);
    CRect rcMark = SquareRect(nPos);
    rcMark.Inflate(nWidth + 1, nWidth + 1);
    rDC.Rectangle(rcMark);
}

// An empty strFull marks a place with nobody on it, which sets no limit. The text height is passed
// as 0 because it only moves a name's room up or down and never changes its width.
bool CPitchDrawing::AllFit(const CDC& rDC, const PlaceName* pNames, const NameForm& rForm) const
{
    for (int nPos = 0; nPos < MAX_PLAYERS; ++nPos)
        if (!pNames[nPos].strFull.Empty() && rDC.TextExtent(Shown(pNames[nPos], rForm)).cx > NameRect(nPos, 0).Width())
            return false;
    return true;
}

CPitchDrawing::NameForm CPitchDrawing::FittingForm(const CDC& rDC, const PlaceName* pNames) const
{
    GUARD(pNames != nullptr, NameForm());
    for (NameStyle eStyle : {NameStyle::INITIAL, NameStyle::SURNAME})
        if (AllFit(rDC, pNames, {eStyle, 0}))
            return {eStyle, 0};
    // The search starts one below the longest surname, since a cut at its full length would leave
    // every name whole, the form that has just failed. With a longest surname of 9 it tries 8 down
    // to 2, and the first count that fits is the longest.
    int nLongest = 0;
    for (int nPos = 0; nPos < MAX_PLAYERS; ++nPos)
        nLongest = std::max(nLongest, CharCount(Shown(pNames[nPos], {NameStyle::SURNAME, 0})));
    for (int nChars = nLongest - 1; nChars > 1; --nChars)
        if (AllFit(rDC, pNames, {NameStyle::CUT, nChars}))
            return {NameStyle::CUT, nChars};
    // One character is the floor and is returned unmeasured, so a name in this form may still be
    // wider than its room.
    return {NameStyle::CUT, 1};
}

CPitchDrawing::NameForm CPitchDrawing::DrawNames(CDC& rDC, const PlaceName* pNames) const
{
    GUARD(pNames != nullptr, NameForm());
    rDC.BkMode(TRANSPARENT);
    const CBrush oBacking(NAME_BACKING);
    const int nTextHeight = rDC.TextExtent("Ag").cy;
    const NameForm oForm = FittingForm(rDC, pNames);
    for (int nPos = 0; nPos < MAX_PLAYERS; ++nPos)
    {
        if (pNames[nPos].strFull.Empty())
            continue;
        const CRect rcName = NameRect(nPos, nTextHeight);
        const CString strShown = Shown(pNames[nPos], oForm);
        const int nWidth = rDC.TextExtent(strShown).cx;
        // Centres the text in its room. The backing reaches nPad beyond the text but stops at the
        // room's edges, so it cannot paint over a neighbour's name already drawn. With a room of
        // 59, a text 40 wide and 16 high, the text starts at 9 and the backing runs from 7 to 51.
        const int x = rcName.left + (rcName.Width() - nWidth) / 2;
        const int nPad = std::max(nTextHeight / 8, 1);
        rDC.Fill(CRect(std::max(x - nPad, rcName.left), rcName.top, std::min(x + nWidth + nPad, rcName.right),
                       rcName.bottom),
                 oBacking);
        rDC.TextOut(x, rcName.top, strShown);
    }
    return oForm;
}

// Fits a single name to a given width, apart from the common form the drawing uses, and so may
// also return the full name, which no NameStyle stands for. An empty name comes back empty without
// being measured.
CString CPitchDrawing::FitName(const CDC& rDC, const PlaceName& rName, int nWidth)
{
    const auto fnFits = [&rDC, nWidth](const CString& strText) { return rDC.TextExtent(strText).cx <= nWidth; };
    if (rName.strFull.Empty() || fnFits(rName.strFull))
        return rName.strFull;
    for (NameStyle eStyle : {NameStyle::INITIAL, NameStyle::SURNAME})
        if (const CString strShown = Shown(rName, {eStyle, 0}); fnFits(strShown))
            return strShown;
    // Starts one below the full length, as the whole surname has just been found too wide; the
    // last resort of one character is returned without a test.
    for (int nChars = CharCount(Shown(rName, {NameStyle::SURNAME, 0})) - 1; nChars > 1; --nChars)
        if (const CString strCut = Shown(rName, {NameStyle::CUT, nChars}); fnFits(strCut))
            return strCut;
    return Shown(rName, {NameStyle::CUT, 1});
}
