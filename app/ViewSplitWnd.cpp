/*
 * Holds one object per data view from construction on and shows one at a time in the right pane. A
 * choice in the icon bar arrives through the message table at OnViewBarSelChange, which passes it
 * to the application's commands instead of calling SetView directly, so that the command states
 * can follow the view. SetView hides the old view, makes the new one's window if needed, then
 * brings pane, icon bar and menu into line.
 */
#include "app/ViewSplitWnd.h"

#include "app/DataViews.h"
#include "app/TBKApp.h"
#include "app/views/ViewDlg.h"
#include "sash/core/Debug.h"
#include "sash/gui/PopupMenu.h"

#include <algorithm>

namespace
{
const CMsgWnd::CtrlMsg s_aCtrlMsgs[] = {
    CMsgWnd::CtrlMsg::Command(IDC_VIEWBAR, LBN_SELCHANGE, &CViewSplitWnd::OnViewBarSelChange),
    CMsgWnd::CtrlMsg::End(),
};
}   // namespace

CViewSplitWnd::CViewSplitWnd(CTBKDB& rDB, CViewHost& rHost) : CSplitWnd(true, false), m_nView(NO_VIEW)
{
    for (int n = 0; n < NUM_DATAVIEWS; ++n)
        m_apViews[n] = CDataViews::Create(n, rDB, rHost);
    CtrlMsgTable(s_aCtrlMsgs);
}

CViewSplitWnd::~CViewSplitWnd() = default;

CViewDlg& CViewSplitWnd::View(int n) const
{
    ASSERT((n > NO_VIEW) && (n < NUM_DATAVIEWS));
    // A number out of range falls back to the members view, as a reference must be returned.
    return *m_apViews[(n > NO_VIEW) && (n < NUM_DATAVIEWS) ? n : MEMBERS_VIEW];
}

CViewDlg* CViewSplitWnd::VisibleView() const
{
    return (m_nView != NO_VIEW) ? m_apViews[m_nView].get() : nullptr;
}

void CViewSplitWnd::OnCreate(const CRect& rcClient)
{
    CSplitWnd::OnCreate(rcClient);
    m_oViewBar.Create(*this, IDC_VIEWBAR);
    Pane(0, &m_oViewBar);
    SplitPos(VIEWBAR_WIDTH);
}

void CViewSplitWnd::OnResize(int iFlag, const CSize& rNewSize)
{
    // Worked out at each resize, since the height decides whether a scroll bar needs room. A
    // needed width of 90 still gives 100; 117 gives 117.
    if (m_oViewBar.Exists())
        SplitPos(std::max(VIEWBAR_WIDTH, m_oViewBar.NeededWidth(rNewSize.cy)));
    CSplitWnd::OnResize(iFlag, rNewSize);
}

void CViewSplitWnd::OnViewBarSelChange()
{
    const int n = m_oViewBar.CurSel();
    if (n > NO_VIEW && n < NUM_DATAVIEWS)
        CTBKApp::This().AppCmds().SetView(n);
}

void CViewSplitWnd::SetView(int n)
{
    GUARD((n > NO_VIEW) && (n < NUM_DATAVIEWS));
    if (n == m_nView)
        return;
    if (m_nView != NO_VIEW)
    {
        // The old view is told while its window is still showing.
        m_apViews[m_nView]->OnHide();
        m_apViews[m_nView]->Show(SW_HIDE);
    }
    // Set before the steps below, so whatever they call already sees the new view as the current
    // one.
    m_nView = n;
    CViewDlg& rView = *m_apViews[n];
    // A view's window is made the first time it is shown, so that a start
    // makes only the one on screen.
    if (!rView.Exists() && Exists() && rView.RunModeless(*this))
        rView.Show(SW_HIDE);
    Pane(1, &rView);
    // After a click the bar already has this selection, so only a change from elsewhere moves it.
    if (m_oViewBar.Exists() && m_oViewBar.CurSel() != n)
        m_oViewBar.Select(n);
    ShowViewMenu(n);
    rView.OnShow();
    rView.TakeFocus();
}

// The menu bar's fourth pop-up becomes a fresh copy of the view's pop-up.
void CViewSplitWnd::ShowViewMenu(int n)
{
    CAppWnd& rFrame = CTBKApp::This().AppWnd();
    CFrameMenu& rMainMenu = rFrame.AppMenu();
    if (!rMainMenu.Exists())
        return;
    m_oViewMenus.LoadRsc(IDR_VIEWMENUS);
    const CPopupMenu oPopup = m_oViewMenus.Popup(n);
    const CString strName = m_oViewMenus.ItemText(n);
    rMainMenu.ModifyPopup(MENU_POS_DATA, oPopup, strName);
    rFrame.DrawMenuBar();
}
