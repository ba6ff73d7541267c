// CAppWnd: the program's main window: the menu bar, the tool bar, the
// status bar and, while a club is open, its view. It owns the menu, the
// accelerators and both bars; the view belongs to the application.
#pragma once

#include "app/AppToolBar.h"
#include "sash/gui/Accel.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/SDIFrame.h"
#include "sash/gui/StatusBar.h"

class CAppWnd : public CSDIFrame
{
public:
    // Where the window opens when no position is stored: wide enough for
    // the icon bar and every members column.
    static constexpr CRect DEFAULT_RECT = CRect(80, 60, 80 + 1000, 60 + 680);
    // DEFAULT_RECT made smaller and moved as far as it takes to lie on the
    // screen.
    static CRect DefaultRect();

    CAppWnd();
    ~CAppWnd() override;

    CFrameMenu& AppMenu() { return m_oMenu; }
    CAppToolBar& AppToolBar() { return m_oToolBar; }
    CStatusBar& AppStatusBar() { return m_oStatusBar; }

    void GetCreateParams(CreateParams& rParams) override;
    void OnCreate(const CRect& rcClient) override;
    // Becoming active gives the visible data view the keyboard focus.
    void OnActivate(bool bActivating) override;
    // Records the normal rectangle, then closes the club as Close does;
    // false when the user kept it open.
    bool OnQueryClose() override;

private:
    CAccel m_oAccel;           // accelerator table 12
    CFrameMenu m_oMenu;        // menu 11
    CAppToolBar m_oToolBar;    // the command buttons
    CStatusBar m_oStatusBar;   // the hints
};
