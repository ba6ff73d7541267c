/*
 * Keeps one split window filling the view's client area, making it on creation and moving it as
 * the view is resized.
 */
#include "app/AppView.h"

#include "app/AppRsc.h"
#include "app/TBKDoc.h"

CAppView::CAppView(CTBKDoc& rDoc, CViewHost& rHost) : m_oSplitWnd(rDoc.DB(), rHost)
{
}

CAppView::~CAppView() = default;

void CAppView::OnCreate(const CRect& rcClient)
{
    CView::OnCreate(rcClient);
    m_oSplitWnd.Create(*this, IDC_SPLITWND, ClientRect());
}

void CAppView::OnResize(int iFlag, const CSize& rNewSize)
{
    CView::OnResize(iFlag, rNewSize);
    // Before OnCreate has made the split window there is nothing to move.
    if (m_oSplitWnd.Exists())
        m_oSplitWnd.Move(ClientRect());
}
