/*
 * Creates plain Qt widgets from Windows-style class and creation records, and adds mouse, key,
 * focus and activation messages to the base dispatcher. CreateFromClass collects both records,
 * registers the class and calls Create, which makes the widget, binds it and then runs OnCreate.
 * From then on WndProc handles the input messages and passes the rest to CMsgWnd; what reaches
 * DefaultWndProc gets the class's background and cursor, a simple hit test, or closing. The class
 * registry is shared by these windows, and m_pClass points into it, so a record must not be erased
 * while windows use it.
 */
#include "sash/gui/PopupWnd.h"

#include "sash/core/Debug.h"
#include "sash/gui/Brush.h"
#include "sash/gui/Colour.h"
#include "sash/gui/Cursor.h"
#include "sash/gui/DC.h"
#include "sash/gui/Module.h"
#include "sash/gui/QtGeometry.h"

#include <QCursor>
#include <QWidget>

#include <map>
#include <string>

namespace
{
// The registered classes by name; the map's keys hold the names the
// records point at.
std::map<std::string, CPopupWnd::ClassParams>& Classes()
{
    // Map nodes do not move when others are added, so the pointers FindClass gives out stay valid
    // as the registry grows.
    static std::map<std::string, CPopupWnd::ClassParams> s_mapClasses;
    return s_mapClasses;
}

CPoint MsgPoint(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
}   // namespace

const CPopupWnd::ClassParams* CPopupWnd::FindClass(const char* pszClassName)
{
    if (pszClassName == nullptr)
        return nullptr;
    const auto it = Classes().find(pszClassName);
    return it != Classes().end() ? &it->second : nullptr;
}

// The name is left null, which RegisterClass refuses, so a class name has to be filled in before
// registration.
void CPopupWnd::GetClassParams(ClassParams& rParams)
{
    rParams.nStyle = CS_HREDRAW | CS_VREDRAW;
    rParams.hInstance = CModule::Exists() ? &CModule::This() : nullptr;
    rParams.nIconID = 0;
    rParams.pszCursor = IDC_ARROW;
    // Stored as the system colour's number plus one, which keeps 0 free to mean no background;
    // DefaultErase subtracts the one again.
    rParams.iBackground = COLOR_WINDOW + 1;
    rParams.pszClassName = nullptr;
}

bool CPopupWnd::RegisterClass(const ClassParams& rParams)
{
    GUARD(rParams.hInstance != nullptr, false);
    GUARD(rParams.iBackground != 0, false);
    GUARD(rParams.pszClassName != nullptr, false);
    // A name already registered keeps its first record: the second call still returns true, but
    // its values are ignored.
    const auto [it, bAdded] = Classes().try_emplace(rParams.pszClassName, rParams);
    // The caller's string may not last, so the stored record is pointed at the map's own key.
    if (bAdded)
        it->second.pszClassName = it->first.c_str();
    return true;
}

void CPopupWnd::GetCreateParams(CreateParams& rParams)
{
    rParams.nExStyle = 0;
    rParams.pszClassName = nullptr;
    rParams.pszTitle = nullptr;
    rParams.nStyle = 0;
    // CW_USEDEFAULT in left is enough to make ApplyPosition skip the move; the other three values
    // then go unused.
    rParams.rcPos = CRect(CW_USEDEFAULT, 0, 0, 0);
    rParams.hParent = nullptr;
    rParams.iID = 0;
    rParams.pParam = nullptr;
}

bool CPopupWnd::Create(const CreateParams& rParams)
{
    GUARD(m_hWnd == nullptr, false);
    const ClassParams* pClass = FindClass(rParams.pszClassName);
    GUARD(pClass != nullptr, false);
    GUARD(!(rParams.nStyle & WS_CHILD) || rParams.hParent != nullptr, false);
    QWidget* pWidget = NewWidget(rParams);
    GUARD(pWidget != nullptr, false);
    CtrlID(pWidget, rParams.iID);
    pWidget->setMouseTracking(true);
    pWidget->setEnabled(!(rParams.nStyle & WS_DISABLED));
    // From here the widget's events reach this object, and m_hWnd is set for the steps below.
    // m_pClass is still null at this moment, which DefaultErase and DefaultCursor allow for.
    Bind(pWidget);
    m_pClass = pClass;
    ApplyClass(*pClass);
    if (rParams.pszTitle != nullptr)
        Title(rParams.pszTitle);
    ApplyPosition(rParams.rcPos);
    OnCreate(ClientRect());
    // OnCreate may have ended the window, leaving m_hWnd null; then nothing is shown and the
    // result is false. Showing comes last so that controls made in OnCreate are there when the
    // window appears.
    if (m_hWnd != nullptr && (rParams.nStyle & WS_VISIBLE))
        Show(SW_SHOW);
    return m_hWnd != nullptr;
}

bool CPopupWnd::Create(UINT nExStyle, UINT nStyle)
{
    return CreateFromClass(true, nExStyle, nStyle);
}

bool CPopupWnd::Create()
{
    return CreateFromClass(false, 0, 0);
}

bool CPopupWnd::CreateFromClass(bool bStyles, UINT nExStyle, UINT nStyle)
{
    ClassParams oClass;
    GetClassParams(oClass);
    if (!RegisterClass(oClass))
        return false;
    CreateParams oParams;
    GetCreateParams(oParams);
    // A name set by GetCreateParams takes precedence over the class just registered, but must
    // itself be registered or Create fails.
    if (oParams.pszClassName == nullptr)
        oParams.pszClassName = oClass.pszClassName;
    // The flag is needed because 0 is a valid style. Given styles replace those from
    // GetCreateParams; they are not combined with them.
    if (bStyles)
    {
        oParams.nExStyle = nExStyle;
        oParams.nStyle = nStyle;
    }
    return Create(oParams);
}

QWidget* CPopupWnd::NewWidget(const CreateParams& rParams)
{
    if (rParams.nStyle & WS_CHILD)
        return new QWidget(rParams.hParent);
    Qt::WindowFlags eFlags = (rParams.nExStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so both are tested: a popup with
    // WS_BORDER alone has no caption and becomes frameless.
    if ((rParams.nStyle & WS_POPUP) && (rParams.nStyle & WS_CAPTION) != WS_CAPTION)
        eFlags |= Qt::FramelessWindowHint;
    if (rParams.nExStyle & WS_EX_TOPMOST)
        eFlags |= Qt::WindowStaysOnTopHint;
    return new QWidget(rParams.hParent, eFlags);
}

// Only the cursor is put on the widget here; the background is read from the class record at each
// erase.
void CPopupWnd::ApplyClass(const ClassParams& rClass)
{
    if (rClass.pszCursor != nullptr)
    {
        CCursor oCursor;
        oCursor.Load(rClass.pszCursor);
        Cursor(oCursor);
    }
}

// A window placed by the toolkit keeps the toolkit's position and size.
void CPopupWnd::ApplyPosition(const CRect& rcPos)
{
    if (rcPos.left != CW_USEDEFAULT)
        Move(rcPos);
}

void CPopupWnd::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_NCDESTROY:
        MsgHandled(true);
        OnNCDestroy();
        return;
    // A message handled by this class must appear both in this list and in the second switch.
    // Missing here, it goes to the base dispatcher; missing there, it is marked handled and
    // dropped.
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        break;
    default:
        CMsgWnd::WndProc(hWnd, nMsg, wParam, lParam);
        return;
    }

    // Even an empty handler therefore consumes the message; an override that wants the widget's
    // own handling as well must call MsgHandled(false).
    MsgHandled(true);
    MsgResult(0);
    // The two words change meaning with the message: wParam is the key state for the mouse but the
    // key itself for WM_KEYDOWN and WM_KEYUP.
    const UINT nKeys = static_cast<UINT>(wParam);
    const UINT nFlags = static_cast<UINT>(lParam);
    switch (nMsg)
    {
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        break;
    case WM_SETFOCUS:
        OnFocus();
        break;
    case WM_KILLFOCUS:
        OnBlur();
        break;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(MsgPoint(lParam), nKeys);
        break;
    case WM_LBUTTONUP:
        OnLeftButtonUp(MsgPoint(lParam), nKeys);
        break;
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDblClick(MsgPoint(lParam), nKeys);
        break;
    case WM_RBUTTONDOWN:
        OnRightButtonDown(MsgPoint(lParam), nKeys);
        break;
    case WM_RBUTTONUP:
        OnRightButtonUp(MsgPoint(lParam), nKeys);
        break;
    case WM_RBUTTONDBLCLK:
        OnRightButtonDblClick(MsgPoint(lParam), nKeys);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(MsgPoint(lParam), nKeys);
        break;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), nFlags);
        break;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), nFlags);
        break;
    case WM_CHAR:
        OnChar(static_cast<char>(wParam), nFlags);
        break;
    default:
        break;
    }
}

// Reports through MsgHandled and MsgResult, so it may be called only while a message is in
// progress. It works on m_hWnd and ignores the widget passed in.
void CPopupWnd::DefaultWndProc(QWidget* /*hWnd*/, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_ERASEBKGND:
        DefaultErase(reinterpret_cast<HDC>(wParam));
        MsgHandled(true);
        MsgResult(1);
        break;
    case WM_NCHITTEST:
    {
        // The point is in screen coordinates. For a 200 by 80 widget at (100, 50), the point (120,
        // 60) maps to (20, 10) and gives HTCLIENT; (90, 60) maps to (-10, 10) and gives HTNOWHERE.
        const bool bInside =
            m_hWnd != nullptr && m_hWnd->rect().contains(m_hWnd->mapFromGlobal(ToQPoint(MsgPoint(lParam))));
        MsgHandled(true);
        MsgResult(bInside ? HTCLIENT : HTNOWHERE);
        break;
    }
    case WM_SETCURSOR:
        // A request naming another widget leaves this window's cursor alone, yet still counts as
        // handled.
        if (reinterpret_cast<QWidget*>(wParam) == m_hWnd)
            DefaultCursor(LOWORD(static_cast<uintptr_t>(lParam)));
        MsgHandled(true);
        MsgResult(1);
        break;
    case WM_CLOSE:
        MsgHandled(true);
        Destroy();
        break;
    default:
        // The widget's own handling runs for the event behind the message.
        MsgHandled(false);
        break;
    }
}

void CPopupWnd::DefaultErase(HDC hDC)
{
    if (m_pClass == nullptr || m_pClass->iBackground == 0 || hDC == nullptr)
        return;
    CDC oDC(hDC);
    const CBrush oBrush(CColour::Sys(m_pClass->iBackground - 1));
    oDC.Fill(ClientRect(), oBrush);
}

// The sizing cursor over a size grip, the class's cursor over the rest.
void CPopupWnd::DefaultCursor(UINT nHitTest)
{
    if (m_hWnd == nullptr)
        return;
    Qt::CursorShape eShape = Qt::ArrowCursor;
    if (static_cast<LRESULT>(nHitTest) == HTBOTTOMRIGHT)
        eShape = Qt::SizeFDiagCursor;
    else if (m_pClass != nullptr && m_pClass->pszCursor != nullptr)
    {
        CCursor oCursor;
        oCursor.Load(m_pClass->pszCursor);
        eShape = oCursor.Handle()->shape();
    }
    // Setting the cursor only when the shape differs spares the widget repeated calls while the
    // mouse stays over one area.
    if (m_hWnd->cursor().shape() != eShape)
        m_hWnd->setCursor(eShape);
}

void CPopupWnd::OnFocus()
{
}
void CPopupWnd::OnBlur()
{
}
void CPopupWnd::OnLeftButtonDown(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnLeftButtonUp(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnLeftButtonDblClick(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnRightButtonDown(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnRightButtonUp(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnRightButtonDblClick(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnMouseMove(const CPoint& /*rPoint*/, UINT /*nKeys*/)
{
}
void CPopupWnd::OnKeyDown(UINT /*nVKey*/, UINT /*nFlags*/)
{
}
void CPopupWnd::OnKeyUp(UINT /*nVKey*/, UINT /*nFlags*/)
{
}
// WndProc has already narrowed the code to a char, so an override sees only the low byte of
// wParam.
void CPopupWnd::OnChar(char /*cChar*/, UINT /*nFlags*/)
{
}
