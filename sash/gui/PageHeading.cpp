/*
 * Prints a two-line heading, a rule and a page-number footer around a page's content. Body returns
 * the space left for the content and Draw fills the margins around it. Both derive their spacing
 * from the line height of the context's current font, so they agree only if called with the same
 * font selected. When Empty() holds, Body gives back the whole page and Draw leaves it untouched.
 */
#include "sash/gui/PageHeading.h"

#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/LogFont.h"
#include "sash/gui/Pen.h"

#include <algorithm>

namespace
{
constexpr int HEADING_LINES = 2;   // the owner and the date, then the title

constexpr UINT LINE_FORMAT = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
}   // namespace

CPageHeading::CPageHeading(const char* pszOwner, const char* pszTitle, const char* pszDate)
    : m_strOwner(pszOwner), m_strTitle(pszTitle), m_strDate(pszDate)
{
}

CString CPageHeading::PageText(int nPage, int nPages)
{
    CString strText;
    // nPage counts from 0: page 0 of 3 reads "Page 1 of 3".
    strText.Format("Page %d of %d", nPage + 1, nPages);
    return strText;
}

int CPageHeading::LineHeight(const CDC& rDC)
{
    // At least 1, so the spacing derived from it never collapses to zero.
    return std::max(rDC.TextExtent("Wy").cy, 1);
}

// The heading's lines, half a line, the rule and half a line more; the
// footer's line with half a line above it.
CRect CPageHeading::Body(const CDC& rDC, const CRect& rcPage) const
{
    if (Empty())
        return rcPage;
    const int nLine = LineHeight(rDC);
    // With a line height of 20 on a page from 0 to 1000, the body runs from 60 to 970.
    const int nTop = rcPage.top + HEADING_LINES * nLine + nLine;
    const int nBottom = rcPage.bottom - nLine - nLine / 2;
    return CRect(rcPage.left, std::min(nTop, rcPage.bottom), rcPage.right, std::max(nBottom, nTop));
}

void CPageHeading::Draw(CDC& rDC, const CRect& rcPage, int nPage, int nPages) const
{
    if (Empty())
        return;
    const int nLine = LineHeight(rDC);
    const CRect rcFirst(rcPage.left, rcPage.top, rcPage.right, rcPage.top + nLine);
    {
        // The bold goes with its own wrapper of the context.
        CDC oBoldDC(rDC.Handle());
        CLogFont oLogFont(oBoldDC.CurrentFont());
        oLogFont.lfWeight = FW_BOLD;
        const CFont oBold(oLogFont);
        oBoldDC.Select(oBold);
        const int nDateWidth = rDC.TextExtent(m_strDate).cx;
        // Stops one line height short of the date, so a long owner is cut with an ellipsis before
        // reaching it.
        oBoldDC.DrawText(CRect(rcFirst.left, rcFirst.top, rcFirst.right - nDateWidth - nLine, rcFirst.bottom),
                         m_strOwner, DT_LEFT | LINE_FORMAT);
    }
    rDC.DrawText(rcFirst, m_strDate, DT_RIGHT | LINE_FORMAT);
    rDC.DrawText(CRect(rcPage.left, rcFirst.bottom, rcPage.right, rcFirst.bottom + nLine), m_strTitle,
                 DT_LEFT | LINE_FORMAT);
    const int yRule = rcPage.top + HEADING_LINES * nLine + nLine / 2;
    {
        CDC oRuleDC(rDC.Handle());
        // The rule thickens with the font, a 48-unit line giving 3, and is at least 1 thick.
        const CPen oRule(PS_SOLID, std::max(nLine / 16, 1), 0);
        oRuleDC.Select(oRule);
        oRuleDC.Line(rcPage.left, yRule, rcPage.right, yRule);
    }
    rDC.DrawText(CRect(rcPage.left, rcPage.bottom - nLine, rcPage.right, rcPage.bottom), PageText(nPage, nPages),
                 DT_CENTER | LINE_FORMAT);
}
