/*
 * Makes the toolkit widget of a standard control: both forms of Create add the kind's styles, and
 * the factory picks the widget by Kind().
 */
#include "sash/gui/StdCtrl.h"

#include "sash/gui/CtrlFactory.h"

void CStdCtrl::WndProc(QWidget* /*hWnd*/, UINT nMsg, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (nMsg == WM_NCDESTROY)
        OnNCDestroy();
    // This uses the object after OnNCDestroy, so that call must not delete it.
    MsgHandled(false);
}

bool CStdCtrl::Create(UINT nExStyle, UINT nStyle)
{
    return CCtrlWnd::Create(nExStyle, nStyle | KindStyle());
}

bool CStdCtrl::Create()
{
    CreateParams oParams{};
    GetCreateParams(oParams);
    return CCtrlWnd::Create(oParams.nExStyle, oParams.nStyle | KindStyle());
}

QWidget* CStdCtrl::NewWidget(const CreateParams& rParams)
{
    return CCtrlFactory::NewWidget(Kind(), rParams.nStyle, rParams.pszTitle, rParams.hParent);
}
