/*
 * Gives a control its parent, identifier and place before its window exists, by creating the
 * window or by taking over a ready widget. The overloads of Create that take a parent store these
 * values in members first, because GetCreateParams reads them from the object and not from
 * arguments.
 */
#include "sash/gui/CtrlWnd.h"

#include "sash/core/Debug.h"

constexpr UINT CTRL_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

CCtrlWnd::CCtrlWnd() : m_iID(0), m_pParent(nullptr)
{
}

bool CCtrlWnd::Register()
{
    ASSERT(m_hWnd == nullptr);
    ClassParams oParams{};
    GetClassParams(oParams);
    return RegisterClass(oParams);
}

void CCtrlWnd::Attach(CWnd& rParent, int iID, QWidget* hWnd)
{
    GUARD(hWnd != nullptr);
    GUARD(iID != 0);
    GUARD(m_hWnd == nullptr);
    m_pParent = &rParent;
    m_iID = iID;
    Bind(hWnd);
    // The widget was made elsewhere, so OnCreate is called here, after Bind and with the members
    // set, so that an override can use ID and ParentWnd.
    OnCreate(ClientRect());
}

bool CCtrlWnd::Create(CWnd& rParent, int iID, const CRect& rcPos, UINT dwExStyle, UINT dwStyle)
{
    ASSERT(iID != 0);
    ASSERT(rParent.Exists());
    m_pParent = &rParent;
    m_iID = iID;
    m_rcPos = rcPos;
    return Create(dwExStyle, CTRL_STYLE | dwStyle);   // virtual: a kind adds its styles
}

bool CCtrlWnd::Create(CWnd& rParent, int iID, const CRect& rcPos)
{
    ASSERT(iID != 0);
    ASSERT(rParent.Exists());
    m_pParent = &rParent;
    m_iID = iID;
    m_rcPos = rcPos;
    return Create();
}

void CCtrlWnd::GetClassParams(ClassParams& rParams)
{
    CPopupWnd::GetClassParams(rParams);
    rParams.pszClassName = ClassName();
}

void CCtrlWnd::GetCreateParams(CreateParams& rParams)
{
    CPopupWnd::GetCreateParams(rParams);
    rParams.pszClassName = ClassName();
    rParams.nStyle = CTRL_STYLE;
    rParams.rcPos = m_rcPos;
    rParams.hParent = m_pParent ? m_pParent->Handle() : nullptr;
    rParams.iID = m_iID;
}

void CCtrlWnd::OnNCDestroy()
{
    CPopupWnd::OnNCDestroy();
    // Only the parent is forgotten; ID still answers after the window is gone.
    m_pParent = nullptr;
}
