/*
 * Switches the bar between panels and keeps the hint bar fitted beside the grip. Both forms of
 * Hint go through ActivePanel first, so a hint replaces whatever panel is showing. ShowsGrip is
 * worked out afresh on each call, and layout, painting and hit testing all rely on it, so they
 * agree on whether the corner is taken.
 */
#include "sash/gui/StatusBar.h"

#include "sash/gui/LongWork.h"

#include "sash/core/Debug.h"
#include "sash/gui/DC.h"
#include "sash/gui/SizeGrip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

CStatusBar::CStatusBar(bool bSizeGrip) : m_bSizeGrip(bSizeGrip), m_pActivePanel(&m_HintBar)
{
}

CStatusBar::~CStatusBar()
{
    CLongWork::ForgetStatusBar(this);
}

int CStatusBar::Height()
{
    return QFontMetrics(QApplication::font()).height() + 6;
}

void CStatusBar::GetClassParams(ClassParams& rParams)
{
    CCtrlWnd::GetClassParams(rParams);
    rParams.iBackground = COLOR_BTNFACE + 1;
}

void CStatusBar::OnCreate(const CRect& rcClient)
{
    CCtrlWnd::OnCreate(rcClient);
    m_HintBar.Create(*this, HINT_BAR_ID, HintRect(rcClient.Size()));
    m_pActivePanel = &m_HintBar;
}

bool CStatusBar::ShowsGrip() const
{
    const QWidget* pTop = m_hWnd ? m_hWnd->window() : nullptr;
    return m_bSizeGrip && pTop != nullptr && !pTop->isMaximized();
}

CRect CStatusBar::HintRect(const CSize& rSize) const
{
    // In a 300 x 22 bar the hint runs from (3, 3) to (285, 19) with the grip, and to x = 297
    // without it.
    return CRect(3, 3, rSize.cx - 3 - (ShowsGrip() ? GRIP_SIZE : 0), rSize.cy - 3);
}

void CStatusBar::OnResize(int /*iFlag*/, const CSize& rNewSize)
{
    if (m_HintBar.Exists())
        m_HintBar.Move(HintRect(rNewSize));
}

void CStatusBar::ActivePanel(CWnd& rWnd)
{
    ASSERT(m_hWnd != nullptr);
    // Hints arrive often; without this return the hint bar would be hidden and shown again for
    // each one.
    if (m_pActivePanel == &rWnd)
        return;
    if (m_pActivePanel != nullptr && m_pActivePanel->Exists())
        m_pActivePanel->Show(SW_HIDE);
    m_pActivePanel = &rWnd;
    if (rWnd.Exists())
        rWnd.Show(SW_SHOW);
}

void CStatusBar::Hint(const char* pszText)
{
    ActivePanel(m_HintBar);
    m_HintBar.Hint(((pszText == nullptr) || (*pszText == '\0')) ? m_strIdle.c_str() : pszText);
}

void CStatusBar::IdleText(const char* pszText)
{
    GUARD(pszText != nullptr);
    m_strIdle = pszText;
    // Before the bar exists the text is only stored, because ActivePanel asserts a window.
    // Afterwards it replaces any hint on show.
    if (Exists())
        Hint(m_strIdle);
}

void CStatusBar::Hint(unsigned nStringID)
{
    ActivePanel(m_HintBar);
    m_HintBar.Hint(nStringID);
}

// The grip: twelve diagonal lines in the face, shadow and highlight colours.
void CStatusBar::OnPaint(CDC& rDC)
{
    if (!ShowsGrip())
        return;
    CSizeGrip::Draw(rDC, ClientRect().Size());
}

void CStatusBar::OnHitTest(const CPoint& rPoint)
{
    // The point comes in screen coordinates, while the grip's square is in client coordinates.
    const QPoint ptClient = m_hWnd->mapFromGlobal(QPoint(rPoint.x, rPoint.y));
    const CSize sz = ClientRect().Size();
    const CRect rcGrip(sz.cx - GRIP_SIZE, sz.cy - GRIP_SIZE, sz.cx, sz.cy);
    MsgResult(ShowsGrip() && rcGrip.Contains(CPoint(ptClient.x(), ptClient.y())) ? HTBOTTOMRIGHT : HTCLIENT);
}
