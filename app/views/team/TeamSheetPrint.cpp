/*
 * Lays a team sheet out on one page, scaled from the height of whatever rectangle it is given, so
 * that printer and preview share the same drawing code. The constructor looks up the fixture and
 * the players' names; the other texts are read from the row while drawing. Draw works down the
 * page: each part draws from the top of the area left and returns the height it used, which moves
 * the top for the next. Paginate must come before DrawPage, as it stores the rectangle that
 * DrawPage draws in.
 */
#include "app/views/team/TeamSheetPrint.h"

#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/StrArray.h"
#include "sash/gui/App.h"
#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/LogFont.h"
#include "sash/gui/Pen.h"
#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr COLORREF INK = RGB(0, 0, 0);
constexpr COLORREF NAME_ON_GRASS = RGB(255, 255, 255);

// The page's proportions, in parts of its printable height: each font's
// height and the pitch's greatest share.
constexpr int HEADING_PARTS = 32;   // a thirty-second of the height
// A greater divisor makes a smaller font: on a page 6720 units high the heading is 210, the day
// 140, the text 96 and the names 84.
constexpr int DAY_PARTS = 48;
constexpr int TEXT_PARTS = 70;
constexpr int NAME_PARTS = 80;
// Taken from the height still free below the heading lines, not from the whole page.
constexpr int PITCH_PERCENT = 54;

// The fonts of the page, made from the context's own.
struct PageFonts
{
    // Draw fills these by position, so their order here must match the order there.
    CFont oHeading, oDay, oText, oBold, oName;
};

// The typeface comes from the font selected at the time, so Draw makes all its fonts before it
// selects one. A negative lfHeight asks for the height of the characters themselves; at least 1 is
// used because 0 would mean a default size.
CFont MakeFont(const CDC& rDC, int nHeight, bool bBold)
{
    CLogFont oLogFont(rDC.CurrentFont());
    oLogFont.lfHeight = -std::max(nHeight, 1);
    oLogFont.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    return CFont(oLogFont);
}

// The words of a text in lines no wider than nWidth in the selected font;
// the text's own line breaks are kept.
CStrArray WrapLines(const CDC& rDC, const CString& strText, int nWidth)
{
    // Runs of blanks shrink to one space, and a word wider than nWidth gets a line to itself,
    // unbroken. "\r" counts as a blank, so "a\r\n\r\nb" gives "a", an empty line and "b".
    CStrArray vLines;
    CString strLine;
    CString strWord;
    const auto fnEndWord = [&]() {
        if (strWord.Empty())
            return;
        const CString strJoined = strLine.Empty() ? strWord : strLine + " " + strWord;
        // The test for an empty line keeps a too wide first word from adding an empty line before
        // itself.
        if (!strLine.Empty() && rDC.TextExtent(strJoined).cx > nWidth)
        {
            vLines.Add(strLine);
            strLine = strWord;
        }
        else
            strLine = strJoined;
        strWord = CString();
    };
    for (const char* p = strText; *p != '\0'; ++p)
    {
        if (*p == '\n')
        {
            fnEndWord();
            vLines.Add(strLine);
            strLine = CString();
        }
        else if (*p == ' ' || *p == '\t' || *p == '\r')
            fnEndWord();
        else
            strWord += *p;
    }
    fnEndWord();
    // Text that ends in a line break has already had its last line added, so no empty one follows
    // it.
    if (!strLine.Empty())
        vLines.Add(strLine);
    return vLines;
}
}   // namespace

// The names are copied here, so later changes to the sheet's places do not show, while its date,
// opponents and notes are read at drawing time and the row must live as long as the page. A null
// ID, or one with no member, leaves the place's name empty, and a fixture not found leaves
// m_oMatch empty.
CTeamSheetPrint::CTeamSheetPrint(const CTBKDB& rDB, const CRow& rSheet) : m_rDB(rDB), m_rSheet(rSheet)
{
    const CField& rFixture = rSheet[CTeamSels::FIXTURE_ID];
    if (const CRow* pFixture = rFixture.IsNull() ? nullptr : rDB.m_oFixtures.SelectRow(CFixtures::ID, rFixture))
        m_oMatch.emplace(rDB, *pFixture);
    for (int nPos = 0; nPos < CPitchDrawing::MAX_PLAYERS; ++nPos)
    {
        const CField& rPlace = rSheet[CTeamSels::FIRST_PLACE + nPos];
        const CRow* pMember = rPlace.IsNull() ? nullptr : rDB.m_oMembers.SelectRow(CMembers::ID, rPlace);
        if (pMember != nullptr)
            m_aNames[static_cast<size_t>(nPos)] = CPitchDrawing::MemberName(*pMember);
    }
}

// The name comes from the first row of the club's details; with no row it is empty, and the
// heading starts at "v".
CString CTeamSheetPrint::ClubName() const
{
    return m_rDB.m_oClubDetails.RowCount() > 0 ? CString(m_rDB.m_oClubDetails.Row(0)[CClubDetails::NAME].GetString())
                                               : CString();
}

CString CTeamSheetPrint::Opponents() const
{
    return "v " + CString(m_rSheet[CTeamSels::OPPONENTS].GetString());
}

CString CTeamSheetPrint::Heading() const
{
    const CString strClub = ClubName();
    return strClub.Empty() ? Opponents() : strClub + " " + Opponents();
}

CString CTeamSheetPrint::Day() const
{
    const CDate oDay = CLocalCalendar::ToDate(static_cast<int32_t>(m_rSheet[CTeamSels::DATE].GetTimeT()));
    CString strDay = oDay.Format(CDate::FMT_LONG_DAY_NAME | CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR);
    if (m_oMatch && m_oMatch->KickOff())
        strDay += ", kick-off " + m_oMatch->KickOff()->Format(CTime::FMT_HOURS | CTime::FMT_MINS);
    return strDay;
}

CString CTeamSheetPrint::Details() const
{
    CString strPlace = m_oMatch ? CString(m_oMatch->VenueText()) : CString();
    // With a ground but no venue this gives "At Victoria Park, formation 4-4-2"; with neither, the
    // line is just "Formation 4-4-2".
    if (m_oMatch && !m_oMatch->Ground().Empty())
        strPlace += (strPlace.Empty() ? "At " : " at ") + m_oMatch->Ground();
    const char* pszFormation = CPitchDrawing::FormationName(CTeamSels::FormationOf(m_rSheet));
    CString strDetails;
    if (strPlace.Empty())
        strDetails.Format("Formation %s", pszFormation);
    else
        strDetails.Format("%s, formation %s", strPlace.c_str(), pszFormation);
    return strDetails;
}

CString CTeamSheetPrint::PreviewTitle()
{
    // Asks whether there is an application object first, so the title also works without one.
    const CString strApp = CApp::Exists() ? CApp::This().Title() : CString();
    return strApp.Empty() ? CString(JOB_NAME) : strApp + " - " + JOB_NAME;
}

bool CTeamSheetPrint::Print(const CPrinter& rPrinter)
{
    CPrinterDC oDC(rPrinter);
    return oDC.Print(JOB_NAME, *this);
}

int CTeamSheetPrint::Paginate(const CDC& /*rDC*/, const CRect& rcPage)
{
    // DrawPage is given no rectangle, so the page's is kept for it.
    m_rcPage = rcPage;
    return 1;
}

void CTeamSheetPrint::DrawPage(CDC& rDC, int /*nPage*/)
{
    Draw(rDC, m_rcPage);
}

void CTeamSheetPrint::Draw(CDC& rDC, const CRect& rcPage) const
{
    const int nHeight = rcPage.Height();
    // Margins a pin or a frame can take.
    CRect rcArea = rcPage;
    // A negative inflation shrinks the area: a page 1000 wide and 1400 high loses 70 on each side,
    // leaving 860 by 1260. The fonts and gaps are still worked out from the full height.
    rcArea.Inflate(-(rcPage.Width() * 7 / 100), -(nHeight * 5 / 100));
    const PageFonts oFonts{MakeFont(rDC, nHeight / HEADING_PARTS, true), MakeFont(rDC, nHeight / DAY_PARTS, false),
                           MakeFont(rDC, nHeight / TEXT_PARTS, false), MakeFont(rDC, nHeight / TEXT_PARTS, true),
                           MakeFont(rDC, nHeight / NAME_PARTS, true)};
    // Without this the names would stand in filled boxes on the pitch.
    rDC.BkMode(TRANSPARENT);
    rDC.TextColour(INK);

    rDC.Select(oFonts.oHeading);
    rcArea.top += DrawHeading(rDC, rcArea, oFonts.oHeading);
    rDC.Select(oFonts.oDay);
    rcArea.top += DrawCentred(rDC, rcArea, Day(), oFonts.oDay);
    rcArea.top += DrawCentred(rDC, rcArea, Details(), oFonts.oDay);
    rcArea.top += nHeight / 60;

    // DrawPitch selects no font itself, so the one for the names must be selected before it.
    rDC.Select(oFonts.oName);
    rcArea.top += DrawPitch(rDC, rcArea) + nHeight / 50;

    rcArea.top += DrawLists(rDC, rcArea, oFonts.oBold, oFonts.oText) + nHeight / 60;
    DrawNotes(rDC, rcArea, oFonts.oBold, oFonts.oText);
}

int CTeamSheetPrint::DrawHeading(CDC& rDC, const CRect& rcArea, const CFont& rFont) const
{
    const CString strHeading = Heading();
    // With no club name there is nothing to split, so DrawCentred shrinks a heading that is too
    // wide. Otherwise the two halves go on lines of their own at full size where they fit.
    if (ClubName().Empty() || rDC.TextExtent(strHeading).cx <= rcArea.Width())
        return DrawCentred(rDC, rcArea, strHeading, rFont);
    CRect rcRest = rcArea;
    rcRest.top += DrawCentred(rDC, rcRest, ClubName(), rFont);
    return rcRest.top - rcArea.top + DrawCentred(rDC, rcRest, Opponents(), rFont);
}

// Expects rFont to be selected already, since it measures with the current font. The height
// returned comes from that first measurement, so a line that had to shrink takes the same room as
// one that did not.
int CTeamSheetPrint::DrawCentred(CDC& rDC, const CRect& rcArea, const char* pszText, const CFont& rFont) const
{
    CSize szText = rDC.TextExtent(pszText);
    const int nLine = szText.cy * 5 / 4;
    // Text does not narrow exactly with its height: smaller until it fits.
    const CLogFont oLogFont(rDC.CurrentFont());
    CFont oSmaller;
    int nHeight = szText.cy;
    while (szText.cx > rcArea.Width() && nHeight > 1)
    {
        // A text 1200 wide at height 40, for a room of 900, goes to min(39, 40 * 900 / 1200) = 30
        // and is measured again. Taking off at least 1 each time makes the loop end, at height 1
        // at the latest.
        nHeight = std::min(nHeight - 1, nHeight * rcArea.Width() / std::max(szText.cx, 1));
        CLogFont oSmallerLog(oLogFont);
        oSmallerLog.lfHeight = -std::max(nHeight, 1);
        oSmaller.Create(oSmallerLog);
        rDC.Select(oSmaller);
        szText = rDC.TextExtent(pszText);
    }
    // A text still too wide starts at the left edge instead of to the left of it.
    rDC.TextOut(rcArea.left + std::max((rcArea.Width() - szText.cx) / 2, 0), rcArea.top, pszText);
    // The smaller font goes out of scope here, so the context must be given the caller's font
    // back.
    rDC.Select(rFont);
    return nLine;
}

int CTeamSheetPrint::DrawPitch(CDC& rDC, const CRect& rcArea) const
{
    // With 860 of width and 1100 of height left, the pitch is min(860, 594) = 594 high. It is
    // never higher than it is wide, and takes the full width.
    const int nPitchHeight = std::min(rcArea.Width(), rcArea.Height() * PITCH_PERCENT / 100);
    const CRect rcPitch(rcArea.left, rcArea.top, rcArea.right, rcArea.top + nPitchHeight);
    const CPitchDrawing oDrawing(rcPitch, CTeamSels::FormationOf(m_rSheet), std::max(nPitchHeight / 40, 1));
    oDrawing.Draw(rDC);
    rDC.TextColour(NAME_ON_GRASS);
    oDrawing.DrawNames(rDC, m_aNames.data());
    // The lists and notes that follow are drawn in the current colour, and would be white on the
    // page without this.
    rDC.TextColour(INK);
    return nPitchHeight;
}

int CTeamSheetPrint::DrawLists(CDC& rDC, const CRect& rcArea, const CFont& rTitle, const CFont& rText) const
{
    CRect rcLeft = rcArea;
    rcLeft.right = rcArea.left + rcArea.Width() / 2;
    CRect rcRight = rcArea;
    rcRight.left = rcLeft.right;
    const int nLeft = DrawList(rDC, rcLeft, "Team", 0, CPitchDrawing::FIRST_SUB - 1, rTitle, rText);
    const int nRight =
        DrawList(rDC, rcRight, "Substitutes", CPitchDrawing::FIRST_SUB, CPitchDrawing::MAX_PLAYERS - 1, rTitle, rText);
    // The longer column decides where the notes may begin.
    return std::max(nLeft, nRight);
}

int CTeamSheetPrint::DrawList(CDC& rDC, const CRect& rcColumn, const char* pszTitle, int nFirst, int nLast,
                              const CFont& rTitle, const CFont& rText) const
{
    rDC.Select(rTitle);
    // Measured in the title font but used for the rows too, which works because Draw makes both
    // fonts of the same height. For a text 50 high a row is 60, and the first one starts 75 below
    // the title's top.
    const int nLine = rDC.TextExtent("Ag").cy * 6 / 5;
    rDC.TextOut(rcColumn.left, rcColumn.top, pszTitle);
    rDC.Select(rText);
    // The numbers go in a column of their own, the names after them.
    const int nNumberWidth = rDC.TextExtent("00  ").cx;
    int y = rcColumn.top + nLine * 5 / 4;
    for (int nPos = nFirst; nPos <= nLast; ++nPos)
    {
        const CPitchDrawing::PlaceName& rName = m_aNames[static_cast<size_t>(nPos)];
        if (rName.strFull.Empty())
            continue;
        CString strNumber;
        // The number belongs to the place, not to the row: with places 0 and 2 filled and 1 empty,
        // the list shows 1 and 3 on adjoining rows.
        strNumber.Format("%d", nPos + 1);
        rDC.TextOut(rcColumn.left, y, strNumber);
        rDC.TextOut(rcColumn.left + nNumberWidth, y,
                    CPitchDrawing::FitName(rDC, rName, rcColumn.Width() - nNumberWidth));
        y += nLine;
    }
    return y - rcColumn.top;
}

// Drawn last, as the notes take whatever height is left. Without any, the title is left out too.
void CTeamSheetPrint::DrawNotes(CDC& rDC, const CRect& rcArea, const CFont& rTitle, const CFont& rText) const
{
    const CString strNotes = m_rSheet[CTeamSels::NOTES].GetString();
    if (strNotes.Empty())
        return;
    rDC.Select(rTitle);
    const int nLine = rDC.TextExtent("Ag").cy * 6 / 5;
    rDC.TextOut(rcArea.left, rcArea.top, "Notes");
    rDC.Select(rText);
    int y = rcArea.top + nLine * 5 / 4;
    // The lines are measured in the selected font, so the text font has to be selected before
    // this.
    const CStrArray vLines = WrapLines(rDC, strNotes, rcArea.Width());
    // What the page cannot hold is left off rather than printed over its edge.
    for (int n = 0; n < vLines.Size() && y + nLine <= rcArea.bottom; ++n, y += nLine)
        rDC.TextOut(rcArea.left, y, vLines[n]);
}
