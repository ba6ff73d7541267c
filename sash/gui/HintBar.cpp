#include "sash/gui/HintBar.h"

#include "sash/gui/DC.h"
#include "sash/core/Debug.h"

void CHintBar::Hint(const char* pszText)
{
    ASSERT(pszText != nullptr);
    CString strText(pszText ? pszText : "");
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

void CHintBar::OnPaint(CDC& rDC)
{
    rDC.TextColour(CColour::Sys(COLOR_BTNTEXT));
    rDC.BkMode(TRANSPARENT);
    rDC.TextOut(2, 0, m_strHint);
}
