/*
 * Sets up the main window and ties its events to the application. Creation attaches accelerators,
 * menu and bars to the frame; activation and closing are passed on to the application's command
 * handler.
 */
#include "app/AppWnd.h"

#include "app/AppImages.h"
#include "app/AppRsc.h"
#include "app/TBKApp.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// The icon is drawn by the program (CAppImages), so the frame loads none.
CAppWnd::CAppWnd() : CSDIFrame(0), m_oStatusBar(true)
{
}

CAppWnd::~CAppWnd() = default;

CRect CAppWnd::DefaultRect()
{
    return OnScreen(DEFAULT_RECT, nullptr);
}

void CAppWnd::GetCreateParams(CreateParams& rParams)
{
    // The base class fills the parameters first, so the rectangle set after it is the one that
    // stands.
    CSDIFrame::GetCreateParams(rParams);
    rParams.rcPos = DefaultRect();
}

void CAppWnd::OnCreate(const CRect& rcClient)
{
    m_oAccel.LoadRsc(IDR_APPACCEL);
    Accel(&m_oAccel);
    m_oMenu.LoadRsc(IDR_APPMENU);
    Menu(&m_oMenu);
    m_oToolBar.Create(*this, IDC_TOOLBAR, CRect(0, 0, rcClient.Width(), CToolBar::HEIGHT));
    ToolBar(&m_oToolBar);
    m_oStatusBar.Create(*this, IDC_STATUSBAR, CRect(0, 0, rcClient.Width(), CStatusBar::Height()));
    StatusBar(&m_oStatusBar);
    CSDIFrame::OnCreate(rcClient);
    m_hWnd->setWindowIcon(QIcon(QPixmap::fromImage(CAppImages::AppIcon())));
}

void CAppWnd::OnActivate(bool bActivating)
{
    CSDIFrame::OnActivate(bActivating);
    if (bActivating)
        CTBKApp::This().AppCmds().FocusView();
}

bool CAppWnd::OnQueryClose()
{
    // The rectangle is recorded before the club is asked to close, so it is kept even when the
    // user then cancels.
    CTBKApp::This().MainWndRect(Placement());
    return CTBKApp::This().AppCmds().FileClose();
}
