// CViewSplitWnd: the two panes of the main view: the icon bar on the left
// and the visible data view on the right. It owns the seven data views of
// the club and the icon bar, and the menu of the data views' popups, from
// which the visible view's popup is copied into the menu bar. The club
// database belongs to the document, the views' host to the application.
#pragma once

#include "app/AppRsc.h"
#include "app/ViewBar.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/SplitWnd.h"

#include <array>
#include <memory>

class CTBKDB;
class CViewDlg;
class CViewHost;

class CViewSplitWnd : public CSplitWnd
{
public:
    static constexpr int VIEWBAR_WIDTH = 100;   // the least split position

    // Builds the seven data views of the club, each handed rHost; a view's
    // window is made when it is first shown.
    CViewSplitWnd(CTBKDB& rDB, CViewHost& rHost);
    ~CViewSplitWnd() override;

    // Shows data view n in the right pane (making its window the first
    // time), selects its icon and puts its popup into the menu bar; nothing
    // when n is already visible. The
    // command states are the caller's (CTBKCmds::SetView).
    // REQUIRES: (n > NO_VIEW) && (n < NUM_DATAVIEWS)
    void SetView(int n);
    int CurrentView() const { return m_nView; }
    // REQUIRES: (n > NO_VIEW) && (n < NUM_DATAVIEWS)
    CViewDlg& View(int n) const;
    // The view in the right pane, or null before the first SetView.
    CViewDlg* VisibleView() const;
    CViewBar& ViewBar() { return m_oViewBar; }

    void OnCreate(const CRect& rcClient) override;
    // The icon bar as wide as its names need in the font at this height.
    void OnResize(int iFlag, const CSize& rNewSize) override;
    // The icon bar's selection changed.
    void OnViewBarSelChange();

private:
    void ShowViewMenu(int n);

    std::array<std::unique_ptr<CViewDlg>, NUM_DATAVIEWS> m_apViews;   // in view-number order; owned
    CViewBar m_oViewBar;                                              // the icon bar in the left pane
    int m_nView;                                                      // the visible view, or NO_VIEW
    CFrameMenu m_oViewMenus;                                          // menu 30, loaded afresh for each change of view
};
