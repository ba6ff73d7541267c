/*
 * Stores a hint text and a progress percentage and paints them on one panel. Hint and Progress
 * ignore an unchanged value; otherwise they invalidate and update the window at once, so progress
 * shows while the work is still running. A value set before the window exists is kept for the
 * first paint.
 */
#include "sash/gui/HintBar.h"

#include "sash/core/Debug.h"
#include "sash/gui/Brush.h"
#include "sash/gui/Colour.h"
#include "sash/gui/DC.h"

#include <algorithm>

void CHintBar::Hint(const char* pszText)
{
    ASSERT(pszText != nullptr);
    CString strText(pszText ? pszText : "");
    // Cut before the comparison, so the same overlong text given twice counts as unchanged.
    if (strText.Length() > MAX_HINT)
        strText = strText.Left(MAX_HINT);
    if (strText == m_strHint)
        return;
    m_strHint = strText;
    if (m_hWnd != nullptr)
    {
        Invalidate(nullptr, true);
        Update();
    }
}

void CHintBar::Hint(unsigned nStringID)
{
    CString strText;
    strText.LoadRsc(nStringID);
    Hint(strText);
}

void CHintBar::GetClassParams(ClassParams& rParams)
{
    CCtrlWnd::GetClassParams(rParams);
    rParams.iBackground = COLOR_BTNFACE + 1;
}

void CHintBar::Progress(int nPercent)
{
    nPercent = nPercent < 0 ? -1 : std::min(nPercent, 100);
    if (nPercent == m_nPercent)
        return;
    m_nPercent = nPercent;
    if (m_hWnd != nullptr)
    {
        Invalidate(nullptr, true);
        Update();
    }
}

void CHintBar::OnPaint(CDC& rDC)
{
    rDC.TextColour(CColour::Sys(COLOR_BTNTEXT));
    rDC.BkMode(TRANSPARENT);
    rDC.TextOut(2, 0, m_strHint);
    if (m_nPercent < 0)
        return;
    const CRect rcClient = ClientRect();
    const CRect rcBar(rcClient.right - PROGRESS_WIDTH - 4, rcClient.top + 2, rcClient.right - 4, rcClient.bottom - 2);
    // The bar and its margin need 164 pixels; a panel no wider than that shows just the text.
    if (rcBar.left <= 0)
        return;
    rDC.Fill(rcBar, CBrush(CColour::Sys(COLOR_WINDOW)));
    CRect rcDone = rcBar;
    // Multiplied before dividing, as 25 / 100 alone would be 0: at 25 percent, 160 * 25 / 100
    // fills 40 pixels.
    rcDone.right = rcBar.left + (rcBar.right - rcBar.left) * m_nPercent / 100;
    rDC.Fill(rcDone, CBrush(CColour::Sys(COLOR_HIGHLIGHT)));
    rDC.Draw3DEdge(rcBar, false, false);
}
