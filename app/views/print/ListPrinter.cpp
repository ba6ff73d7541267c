#include "app/views/print/ListPrinter.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlDefs.h"
#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/LogFont.h"

#include <algorithm>
#include <numeric>

namespace
{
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
    m_nLineHeight = std::max(rDC.TextExtent("Wy").cy, 1);
    // A page too short for a header and a row still prints one row on it
    // rather than none at all.
    m_nRowsPerPage = std::max(rcPage.Height() / m_nLineHeight - 1, 1);
    m_nPages = m_nItems / m_nRowsPerPage + ((m_nItems % m_nRowsPerPage) != 0 ? 1 : 0);
    // An empty list still prints its header.
    m_nPages = std::max(m_nPages, 1);

    m_vWidths = ColumnWidths(rcPage.Width());
    m_nPad = Pad(rDC);
    return m_nPages;
}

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

void CListPrinter::DrawPage(CDC& rDC, int nPage)
{
    GUARD((nPage >= 0) && (nPage < m_nPages));
    int y = m_rcPage.top;
    {
        // The header's bold goes with its own wrapper of the context.
        CDC oHeader(rDC.Handle());
        const CFont oBold = BoldFont(oHeader);
        oHeader.Select(oBold);
        DrawLine(oHeader, y, [this](int i) { return CString(m_vColumns[i].oColumn.pszTitle); });
    }
    const int nLast = std::min((nPage + 1) * m_nRowsPerPage, m_nItems);
    for (int nItem = nPage * m_nRowsPerPage; nItem < nLast; ++nItem)
    {
        y += m_nLineHeight;
        DrawLine(rDC, y, [this, nItem](int i) {
            const PrintColumn& rColumn = m_vColumns[i];
            return m_fnCellText(nItem, rColumn.nListColumn, rColumn.oColumn.nField);
        });
    }
}

void CListPrinter::DrawLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const
{
    int x = m_rcPage.left;
    for (size_t i = 0; i < m_vColumns.size(); ++i)
    {
        const CRect rcCell(x, y, x + m_vWidths[i], y + m_nLineHeight);
        const CRect rcText(rcCell.left + m_nPad, rcCell.top, rcCell.right - m_nPad, rcCell.bottom);
        rDC.DrawText(rcText, fnText(static_cast<int>(i)), TextFormat(m_vColumns[i].oColumn.iFormat));
        x = rcCell.right;
    }
}
