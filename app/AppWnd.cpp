/*
 * Sets up the main window and passes activation and closing on to the application object. Creation
 * loads the keys and the menu, creates the two bars and attaches each of them to the frame before
 * the base class's own creation step runs.
 */
#include "app/AppWnd.h"

#include "app/AppImages.h"
#include "app/AppRsc.h"
#include "app/TBKApp.h"

#include <algorithm>

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// The icon is drawn by the program (CAppImages), so the frame loads none.
CAppWnd::CAppWnd() : CSDIFrame(0), m_oStatusBar(true)
{
}

CAppWnd::~CAppWnd() = default;

CRect CAppWnd::DefaultRect()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
        return DEFAULT_RECT;
    const QRect rcScreen = pScreen->availableGeometry();
    // The size is cut first, so cx and cy never exceed the screen and the upper clamp limits
    // cannot fall below the lower ones. On a 1024 x 768 area at 0, 0 the width stays 1000 and x
    // moves from 80 to 24, while y stays 60.
    const int cx = std::min(DEFAULT_RECT.Width(), rcScreen.width());
    const int cy = std::min(DEFAULT_RECT.Height(), rcScreen.height());
    const int x = std::clamp(DEFAULT_RECT.left, rcScreen.left(), rcScreen.left() + rcScreen.width() - cx);
    const int y = std::clamp(DEFAULT_RECT.top, rcScreen.top(), rcScreen.top() + rcScreen.height() - cy);
    return CRect(x, y, x + cx, y + cy);
}

void CAppWnd::GetCreateParams(CreateParams& rParams)
{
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
    // Recorded before the club is closed, so the position is passed on even when the user then
    // keeps the club open.
    CTBKApp::This().MainWndRect(Placement());
    return CTBKApp::This().AppCmds().FileClose();
}
