/*
 * Lays a list out as a table and draws it page by page. Paginate measures the titles and texts and
 * stores the line height, rows per page, page count, padding and column widths; DrawPage only
 * reads that stored layout. So the columns, heading and TOTAL test must be set before Paginate
 * runs, and changed columns need a new Paginate, because the widths are matched to the columns by
 * index. Landscape stands apart: it works from titles and weights alone and stores nothing.
 */
#include "app/views/print/ListPrinter.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlDefs.h"
#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/LogFont.h"
#include "sash/gui/Pen.h"

#include <algorithm>
#include <numeric>

namespace
{
// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two must stay paired. A format
// that is neither right nor centred falls back to left.
UINT TextFormat(int iAlignment)
{
    const UINT nAlign = iAlignment == LVCFMT_RIGHT ? DT_RIGHT : iAlignment == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    return nAlign | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
}

// The header's font: the context's own in bold.
CFont BoldFont(const CDC& rDC)
{
    CLogFont oLogFont(rDC.CurrentFont());
    oLogFont.lfWeight = FW_BOLD;
    return CFont(oLogFont);
}
}   // namespace

CListPrinter::CListPrinter(int nItems, CellText fnCellText)
    : m_nItems(std::max(nItems, 0)), m_fnCellText(std::move(fnCellText))
{
    ASSERT(nItems >= 0);
}

int CListPrinter::Paginate(const CDC& rDC, const CRect& rcPage)
{
    GUARD(!m_vColumns.empty(), 0);
    m_rcPage = rcPage;
    m_rcBody = m_oHeading.Body(rDC, rcPage);
    // At least 1, because the body height is divided by it next.
    m_nLineHeight = std::max(rDC.TextExtent("Wy").cy, 1);
    // A page too short for a header and a row still prints one row on it
    // rather than none at all.
    m_nRowsPerPage = std::max(m_rcBody.Height() / m_nLineHeight - 1, 1);
    // Rounds up: 25 items at 10 rows a page give 2 full pages and 1 for the remaining 5.
    m_nPages = m_nItems / m_nRowsPerPage + ((m_nItems % m_nRowsPerPage) != 0 ? 1 : 0);
    // An empty list still prints its header.
    m_nPages = std::max(m_nPages, 1);

    // Must be set before Needs runs, which adds it twice to every column's need.
    m_nPad = Pad(rDC);
    std::vector<int> vWeights;
    for (const PrintColumn& rColumn : m_vColumns)
        vWeights.push_back(rColumn.oColumn.nWidth);
    m_vWidths = Shared(Needs(rDC), vWeights, rcPage.Width());
    return m_nPages;
}

std::vector<int> CListPrinter::Needs(const CDC& rDC) const
{
    // A second wrapper on the same handle takes the bold font, so plain and bold texts can be
    // measured side by side.
    CDC oBold(rDC.Handle());
    const CFont oBoldFont = BoldFont(oBold);
    oBold.Select(oBoldFont);
    std::vector<int> vNeeds;
    for (const PrintColumn& rColumn : m_vColumns)
    {
        int nNeed = oBold.TextExtent(rColumn.oColumn.pszTitle).cx;
        for (int nItem = 0; nItem < m_nItems; ++nItem)
        {
            // A TOTAL row is measured in the bold that DrawTotalLine prints it in; measured plain,
            // its need would come out too small.
            const CDC& rCellDC = (m_fnIsTotal && m_fnIsTotal(nItem)) ? oBold : rDC;
            const CString strText = m_fnCellText(nItem, rColumn.nListColumn, rColumn.oColumn.nField);
            nNeed = std::max(nNeed, rCellDC.TextExtent(strText).cx);
        }
        // One more unit than the text: a text exactly as wide as its box is not cut.
        vNeeds.push_back(nNeed + 2 * m_nPad + 1);
    }
    return vNeeds;
}

// Example with room: needs 30 and 50, weights 1 and 3, width 100. The spare 20 splits into 5 and
// 15, giving 35 and 65. Example too narrow: needs 20, 90 and 60, equal weights, width 120. Each
// share is 40, so the first column keeps 20; the remaining 100 gives the others 50 each, which
// neither need fits, so the result is 20, 50, 50.
std::vector<int> CListPrinter::Shared(const std::vector<int>& vNeeds, const std::vector<int>& vWeights, int nWidth)
{
    GUARD(vNeeds.size() == vWeights.size(), std::vector<int>(vNeeds.size(), 0));
    const size_t nColumns = vNeeds.size();
    std::vector<int> vWidths(nColumns, 0);
    if (nColumns == 0)
        return vWidths;
    // Weights of nothing share alike.
    std::vector<long long> vWeigh(vWeights.begin(), vWeights.end());
    long long nAllWeights = 0;
    for (long long& n : vWeigh)
        nAllWeights += (n = std::max(n, 0LL));
    if (nAllWeights == 0)
        std::fill(vWeigh.begin(), vWeigh.end(), 1LL);
    const auto fnShare = [&](const std::vector<bool>& vOpen, int nRoom) {
        long long nOpenWeights = 0;
        for (size_t i = 0; i < nColumns; ++i)
            nOpenWeights += vOpen[i] ? vWeigh[i] : 0;
        std::vector<int> vShares(nColumns, 0);
        int nGiven = 0;
        size_t iLastOpen = nColumns;
        for (size_t i = 0; i < nColumns; ++i)
        {
            if (!vOpen[i] || nOpenWeights == 0)
                continue;
            // The product is formed in long long, the type of vWeigh, and rounds down: 100 over
            // three equal weights gives 33 each, and the last open column then gets the 1 left.
            vShares[i] = static_cast<int>(nRoom * vWeigh[i] / nOpenWeights);
            nGiven += vShares[i];
            iLastOpen = i;
        }
        // What rounding leaves goes to the last open column.
        if (iLastOpen < nColumns)
            vShares[iLastOpen] += nRoom - nGiven;
        return vShares;
    };
    const long long nAllNeeds = std::accumulate(vNeeds.begin(), vNeeds.end(), 0LL);
    if (nAllNeeds <= nWidth)
    {
        const std::vector<int> vExtra =
            fnShare(std::vector<bool>(nColumns, true), nWidth - static_cast<int>(nAllNeeds));
        for (size_t i = 0; i < nColumns; ++i)
            vWidths[i] = vNeeds[i] + vExtra[i];
        return vWidths;
    }
    // Too narrow: those needing less than their share keep their need,
    // until every column left needs more than its share of what is left.
    std::vector<bool> vOpen(nColumns, true);
    int nRoom = nWidth;
    // Each repeated pass has closed at least one column, so the loop ends. Closing takes the same
    // amount from the room and from the open needs, so the open needs stay larger than the room
    // and some column is left to take the rest.
    for (bool bFixed = true; bFixed;)
    {
        bFixed = false;
        // Worked out once per pass; the room freed by columns closed below counts only from the
        // next pass.
        const std::vector<int> vShares = fnShare(vOpen, nRoom);
        for (size_t i = 0; i < nColumns; ++i)
        {
            if (vOpen[i] && vNeeds[i] <= vShares[i])
            {
                vOpen[i] = false;
                vWidths[i] = vNeeds[i];
                nRoom -= vNeeds[i];
                bFixed = true;
            }
        }
        if (!bFixed)
            for (size_t i = 0; i < nColumns; ++i)
                if (vOpen[i])
                    vWidths[i] = vShares[i];
    }
    return vWidths;
}

// Plain shares by weight, ignoring the texts; rounding remainders are not handed out. With no
// weight at all every width is 0.
std::vector<int> CListPrinter::ColumnWidths(int nPageWidth) const
{
    const int nWeights = std::accumulate(m_vColumns.begin(), m_vColumns.end(), 0,
                                         [](int n, const PrintColumn& rCol) { return n + rCol.oColumn.nWidth; });
    std::vector<int> vWidths;
    for (const PrintColumn& rColumn : m_vColumns)
        vWidths.push_back(nWeights > 0 ? nPageWidth * rColumn.oColumn.nWidth / nWeights : 0);
    return vWidths;
}

// Half a space each side keeps neighbouring texts apart.
int CListPrinter::Pad(const CDC& rDC)
{
    return rDC.TextExtent(" ").cx / 2;
}

// Example: weights 160 and 80 on a page 1200 wide give cells of 800 and 400. A second title 390
// wide with a pad of 8 each side needs 406, so the page is turned. One such title is enough.
bool CListPrinter::Landscape(const CDC& rDC, const CRect& rcPage)
{
    const std::vector<int> vWidths = ColumnWidths(rcPage.Width());
    CDC oHeader(rDC.Handle());
    const CFont oBold = BoldFont(oHeader);
    oHeader.Select(oBold);
    const int nPads = 2 * Pad(rDC);
    for (size_t i = 0; i < m_vColumns.size(); ++i)
        if (oHeader.TextExtent(m_vColumns[i].oColumn.pszTitle).cx + nPads > vWidths[i])
            return true;
    return false;
}

// Pages count from 0. Until Paginate has run the page count is 0, so no page number passes the
// check.
void CListPrinter::DrawPage(CDC& rDC, int nPage)
{
    GUARD((nPage >= 0) && (nPage < m_nPages));
    m_oHeading.Draw(rDC, m_rcPage, nPage, m_nPages);
    int y = m_rcBody.top;
    {
        // The header's bold goes with its own wrapper of the context.
        CDC oHeader(rDC.Handle());
        const CFont oBold = BoldFont(oHeader);
        oHeader.Select(oBold);
        DrawLine(oHeader, y, [this](int i) { return CString(m_vColumns[i].oColumn.pszTitle); });
    }
    // The last page may be short: with 25 items at 10 rows, page 2 runs from item 20 up to, not
    // including, 25. An empty list draws the header only.
    const int nLast = std::min((nPage + 1) * m_nRowsPerPage, m_nItems);
    for (int nItem = nPage * m_nRowsPerPage; nItem < nLast; ++nItem)
    {
        // Stepping down before drawing leaves the body's first line to the header, the line
        // Paginate subtracts from the rows.
        y += m_nLineHeight;
        const auto fnText = [this, nItem](int i) {
            const PrintColumn& rColumn = m_vColumns[i];
            return m_fnCellText(nItem, rColumn.nListColumn, rColumn.oColumn.nField);
        };
        if (m_fnIsTotal && m_fnIsTotal(nItem))
            DrawTotalLine(rDC, y, fnText);
        else
            DrawLine(rDC, y, fnText);
    }
}

void CListPrinter::DrawTotalLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const
{
    CDC oTotal(rDC.Handle());
    const CFont oBold = BoldFont(oTotal);
    oTotal.Select(oBold);
    const CPen oRule(PS_SOLID, std::max(m_nLineHeight / 16, 1), 0);
    oTotal.Select(oRule);
    DrawLine(oTotal, y, fnText);
    // After the texts, whose backgrounds would otherwise paint over it.
    const int nRight = m_rcBody.left + std::accumulate(m_vWidths.begin(), m_vWidths.end(), 0);
    oTotal.Line(m_rcBody.left, y, nRight, y);
}

// Cells touch, each starting where the last ended. The text box is narrower by the pad on both
// sides, the same space Needs allowed for.
void CListPrinter::DrawLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const
{
    int x = m_rcBody.left;
    for (size_t i = 0; i < m_vColumns.size(); ++i)
    {
        const CRect rcCell(x, y, x + m_vWidths[i], y + m_nLineHeight);
        const CRect rcText(rcCell.left + m_nPad, rcCell.top, rcCell.right - m_nPad, rcCell.bottom);
        rDC.DrawText(rcText, fnText(static_cast<int>(i)), TextFormat(m_vColumns[i].oColumn.iFormat));
        x = rcCell.right;
    }
}
