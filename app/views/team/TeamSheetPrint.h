// CTeamSheetPrint: a team sheet printed on one page for the dressing-room
// wall: the club's name, "v" and the opponents, the date, the pitch with the
// names at their places, the starting side and the substitutes listed, and
// the notes. One page, the same on the printer and in the print preview,
// its pitch drawn in the sheet's formation. Refers to the club and the sheet
// without owning them.
#pragma once

#include "app/club/Match.h"
#include "app/views/team/PitchDrawing.h"
#include "sash/core/String.h"
#include "sash/gui/PrintDoc.h"
#include "sash/gui/Rect.h"

#include <array>
#include <optional>

class CDC;
class CFont;
class CPrinter;
class CRow;
class CTBKDB;

class CTeamSheetPrint : public CPrintDoc
{
public:
    // REQUIRES: rSheet is a row of rDB's TeamSels
    CTeamSheetPrint(const CTBKDB& rDB, const CRow& rSheet);

    // The heading: "<club> v <opponents>" (on two lines, the second from
    // "v", when one is too narrow for it).
    CString Heading() const;
    // The match day, "Saturday 12/09/2009", and the kick-off when the
    // sheet's fixture has one: "Saturday 12/09/2009, kick-off 15:00".
    CString Day() const;
    // Where and how the side plays: "Away at Victoria Park, formation
    // 4-4-2"; the venue and the ground only as far as the fixture tells.
    CString Details() const;

    // What the job is called on the printer and over the preview.
    static constexpr const char* JOB_NAME = "Team Sheet";
    // The preview's title: "Pitchlore - Team Sheet".
    static CString PreviewTitle();

    // Prints the page; false when the printer could not be opened or failed.
    bool Print(const CPrinter& rPrinter);
    // Draws the page into the rectangle of a context.
    void Draw(CDC& rDC, const CRect& rcPage) const;

    // One page, in rcPage.
    int Paginate(const CDC& rDC, const CRect& rcPage) override;
    void DrawPage(CDC& rDC, int nPage) override;

private:
    using Names = std::array<CPitchDrawing::PlaceName, CPitchDrawing::MAX_PLAYERS>;

    CString ClubName() const;
    CString Opponents() const;

    // Each draws from the top of rcArea and returns the height it used.
    // DrawCentred draws a line too wide for rcArea in a font small enough,
    // rFont being the one selected.
    int DrawHeading(CDC& rDC, const CRect& rcArea, const CFont& rFont) const;
    int DrawCentred(CDC& rDC, const CRect& rcArea, const char* pszText, const CFont& rFont) const;
    int DrawPitch(CDC& rDC, const CRect& rcArea) const;
    // The titles in rTitle, the lines in rText.
    int DrawLists(CDC& rDC, const CRect& rcArea, const CFont& rTitle, const CFont& rText) const;
    int DrawList(CDC& rDC, const CRect& rcColumn, const char* pszTitle, int nFirst, int nLast, const CFont& rTitle,
                 const CFont& rText) const;
    void DrawNotes(CDC& rDC, const CRect& rcArea, const CFont& rTitle, const CFont& rText) const;

    const CTBKDB& m_rDB;              // the club; not owned
    const CRow& m_rSheet;             // the team sheet; not owned
    std::optional<CMatch> m_oMatch;   // the sheet's fixture as the club plays it, if it has one
    Names m_aNames;                   // the name on each place, empty for none
    CRect m_rcPage;                   // where the last layout put the page
};
