/*
 * Fits two windows to the sides of a split position. PaneRect works out both rectangles from
 * m_nPos and the client area, and setting a pane, moving the split or resizing places the windows
 * by it. OnPaint draws only the panes that have no existing window.
 */
#include "sash/gui/SplitWnd.h"

#include "sash/core/Debug.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DC.h"

CSplitWnd::CSplitWnd(bool bVertical, bool bFlag)
    : m_apPanes{nullptr, nullptr}, m_bVertical(bVertical), m_bFlag(bFlag), m_nPos(INITIAL_POS)
{
}

void CSplitWnd::GetClassParams(ClassParams& rParams)
{
    CCtrlWnd::GetClassParams(rParams);
    // The platform takes a system colour as a class background in the form index plus one.
    rParams.iBackground = COLOR_BTNFACE + 1;
}

CRect CSplitWnd::PaneRect(int n) const
{
    ASSERT((n == 0) || (n == 1));
    CRect rc = m_hWnd ? ClientRect() : CRect();
    // The references choose the axis, so the same arithmetic serves both directions.
    int& rStart = m_bVertical ? rc.left : rc.top;
    int& rEnd = m_bVertical ? rc.right : rc.bottom;
    // A split at 100 ends pane 0 at 98 and starts pane 1 at 102, leaving a 4-pixel bar.
    if (n == 0)
        rEnd = m_nPos - 2;
    else
        rStart = m_nPos + 2;
    return rc;
}

void CSplitWnd::Pane(int n, CWnd* pWnd)
{
    GUARD((n == 0) || (n == 1));
    m_apPanes[n] = pWnd;
    if (pWnd != nullptr && pWnd->Exists())
    {
        pWnd->Move(PaneRect(n));
        pWnd->Show(SW_SHOW);
    }
    Invalidate(nullptr, true);
}

CWnd* CSplitWnd::Pane(int n) const
{
    return CHECKED((n == 0) || (n == 1)) ? m_apPanes[n] : nullptr;
}

void CSplitWnd::SplitPos(int nPos)
{
    m_nPos = nPos;
    Place(0);
    Place(1);
}

// A pane's window moves only when its rectangle changed.
void CSplitWnd::Place(int n)
{
    CWnd* pWnd = m_apPanes[n];
    if (pWnd == nullptr || !pWnd->Exists())
        return;
    const CRect rcPane = PaneRect(n);
    if (pWnd->Placement() != rcPane)
        pWnd->Move(rcPane);
}

void CSplitWnd::OnResize(int /*iFlag*/, const CSize& /*rNewSize*/)
{
    Place(0);
    Place(1);
}

void CSplitWnd::OnPaint(CDC& rDC)
{
    for (int n = 0; n < 2; ++n)
        if (m_apPanes[n] == nullptr || !m_apPanes[n]->Exists())
        {
            const CRect rcPane = PaneRect(n);
            CBrush oGrey(StockBrush::GRAY_BRUSH);
            rDC.Fill(rcPane, oGrey);
            rDC.Draw3DEdge(rcPane, false, true);
        }
}
