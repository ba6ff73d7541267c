#include "sash/gui/MsgWnd.h"

#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/Brush.h"
#include "sash/gui/CmdCtrl.h"
#include "sash/gui/CtrlDefs.h"
#include "sash/gui/DC.h"
#include "sash/gui/WndHook.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace
{
constexpr int WINDOW_MAP_SIZE = 100;   // windows the map is sized for

bool IsColourMsg(UINT nMsg)
{
    return nMsg == WM_CTLCOLOREDIT || nMsg == WM_CTLCOLORLISTBOX || nMsg == WM_CTLCOLORBTN ||
           nMsg == WM_CTLCOLORSCROLLBAR || nMsg == WM_CTLCOLORSTATIC;
}

// Messages that point at a context or a record must carry one.
bool CarriesItsRecord(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_ERASEBKGND:
        ASSERT(wParam != 0);
        return wParam != 0;
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        ASSERT(lParam != 0);
        return lParam != 0;
    default:
        return true;
    }
}

// Points the object's outcome at a fresh flag and result for one message and
// puts back those of the message it interrupted, however the handler leaves.
class COutcomeScope
{
public:
    COutcomeScope(bool*& rpbHandled, LRESULT*& rplResult)
        : m_rpbHandled(rpbHandled), m_rplResult(rplResult), m_pbOuter(rpbHandled), m_plOuter(rplResult),
          m_bHandled(false), m_lResult(0)
    {
        m_rpbHandled = &m_bHandled;
        m_rplResult = &m_lResult;
    }
    ~COutcomeScope()
    {
        m_rpbHandled = m_pbOuter;
        m_rplResult = m_plOuter;
    }
    COutcomeScope(const COutcomeScope&) = delete;
    COutcomeScope& operator=(const COutcomeScope&) = delete;

    bool Handled() const { return m_bHandled; }
    LRESULT Result() const { return m_lResult; }

private:
    bool*& m_rpbHandled;   // the object's pointers
    LRESULT*& m_rplResult;
    bool* m_pbOuter;   // the interrupted message's outcome
    LRESULT* m_plOuter;
    bool m_bHandled;   // this message's outcome
    LRESULT m_lResult;
};
// The messages that only make, lay out, activate, draw or end a window,
// which no gate holds up: a window manager sizes, frames and activates a new
// window, and a list's columns follow its width, before the user can do
// anything.
bool PassesAnyGate(UINT nMsg, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_CREATE:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
        return true;
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->code == HDN_ENDTRACK;
    default:
        return nMsg >= WM_CTLCOLOREDIT && nMsg <= WM_CTLCOLORSTATIC;
    }
}

bool (*s_pfnGate)() = nullptr;   // see CMsgWnd::Gate
}   // namespace

void CMsgWnd::Gate(bool (*pfnGate)())
{
    s_pfnGate = pfnGate;
}

CMsgWnd::CMsgWnd() : m_pCtrlMsgTable(nullptr), m_pbMsgHandled(nullptr), m_plMsgResult(nullptr), m_pHook(nullptr)
{
}

// An object that goes while bound lets go of its widget, so no event can
// reach it any more; a top-level window has nobody else to delete it.
CMsgWnd::~CMsgWnd()
{
    if (m_hWnd == nullptr)
        return;
    QWidget* pWidget = m_hWnd;
    const bool bTopLevel = pWidget->isWindow();
    Unbind();
    if (bTopLevel)
    {
        pWidget->hide();
        pWidget->deleteLater();
    }
}

THandleMap<CMsgWnd>& CMsgWnd::WndMap()
{
    struct CWndMap : THandleMap<CMsgWnd>
    {
        CWndMap() { Reserve(WINDOW_MAP_SIZE); }
    };
    static CWndMap s_mapWnds;
    return s_mapWnds;
}

CMsgWnd* CMsgWnd::FromHandle(const QWidget* hWnd)
{
    return hWnd != nullptr ? WndMap().Find(hWnd) : nullptr;
}

LRESULT CMsgWnd::WindowProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, bool* pbHandled)
{
    CMsgWnd* pWnd = FromHandle(hWnd);
    if (pbHandled != nullptr)
        *pbHandled = false;
    GUARD(pWnd != nullptr, 0);
    if (s_pfnGate != nullptr && !PassesAnyGate(nMsg, lParam) && !s_pfnGate())
    {
        if (pbHandled != nullptr)
            *pbHandled = true;
        return 0;
    }
    COutcomeScope oOutcome(pWnd->m_pbMsgHandled, pWnd->m_plMsgResult);
    pWnd->WndProc(hWnd, nMsg, wParam, lParam);
    if (pbHandled != nullptr)
        *pbHandled = oOutcome.Handled();
    return oOutcome.Result();
}

void CMsgWnd::MsgHandled(bool bHandled)
{
    GUARD(m_pbMsgHandled != nullptr);
    *m_pbMsgHandled = bHandled;
}

void CMsgWnd::MsgResult(LRESULT lResult)
{
    GUARD(m_plMsgResult != nullptr);
    *m_plMsgResult = lResult;
}

void CMsgWnd::Bind(QWidget* hWnd)
{
    GUARD(m_hWnd == nullptr);
    GUARD(hWnd != nullptr);
    GUARD(FromHandle(hWnd) == nullptr);
    WndMap().Add(hWnd, this);
    m_hWnd = hWnd;
    m_pHook = new CWndHook(hWnd, *this);
}

void CMsgWnd::Unbind()
{
    if (m_hWnd == nullptr)
        return;
    for (const auto& [iQtTimer, nTimerID] : m_mapTimers)
        m_hWnd->killTimer(iQtTimer);
    m_mapTimers.clear();
    WndMap().Remove(m_hWnd);
    m_hWnd = nullptr;
    if (m_pHook != nullptr)
        std::exchange(m_pHook, nullptr)->Release();
}

CRect CMsgWnd::ClientRect() const
{
    return CWnd::ClientRect();
}

void CMsgWnd::SetTimer(UINT nTimerID, UINT nElapse)
{
    GUARD(m_hWnd != nullptr);
    KillTimer(nTimerID);
    const int iQtTimer = m_hWnd->startTimer(static_cast<int>(nElapse));
    if (iQtTimer != 0)
        m_mapTimers[iQtTimer] = nTimerID;
}

void CMsgWnd::KillTimer(UINT nTimerID)
{
    for (auto it = m_mapTimers.begin(); it != m_mapTimers.end(); ++it)
        if (it->second == nTimerID)
        {
            if (m_hWnd != nullptr)
                m_hWnd->killTimer(it->first);
            m_mapTimers.erase(it);
            return;
        }
}

// Messages of the user, application and registered ranges reach their
// handler and then default processing, like every message without a
// handler of its own.
bool CMsgWnd::DispatchRange(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg >= WM_USER && nMsg < WM_APP)
        OnUserMsg(nMsg, wParam, lParam);
    else if (nMsg >= WM_APP && nMsg < WM_REGISTERED_FIRST)
        OnAppMsg(nMsg, wParam, lParam);
    else if (nMsg >= WM_REGISTERED_FIRST && nMsg <= WM_REGISTERED_LAST)
        OnRegisteredMsg(nMsg, wParam, lParam);
    else
        return false;
    return true;
}

// The dispatcher. Most messages are marked handled with result 0 before
// their handler runs, so a handler may change either. Hit tests and colour
// requests start unhandled and return what their handlers set; a
// notification returns what OnCtrlMsg returns; erasing the background starts
// handled with result 1.
void CMsgWnd::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (DispatchRange(nMsg, wParam, lParam))
    {
        DefaultWndProc(hWnd, nMsg, wParam, lParam);
        return;
    }
    if (IsColourMsg(nMsg))
    {
        OnCtlColour(nMsg, reinterpret_cast<HDC>(wParam), reinterpret_cast<QWidget*>(lParam));
        return;
    }
    if (!CarriesItsRecord(nMsg, wParam, lParam))
    {
        DefaultWndProc(hWnd, nMsg, wParam, lParam);
        return;
    }
    switch (nMsg)
    {
    case WM_NCHITTEST:
        OnHitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return;
    case WM_ERASEBKGND:
    {
        MsgHandled(true);
        MsgResult(1);
        CDC oDC(reinterpret_cast<HDC>(wParam));
        OnEraseBkgnd(oDC);
        return;
    }
    case WM_NOTIFY:
        MsgHandled(true);
        MsgResult(OnCtrlMsg(*reinterpret_cast<NMHDR*>(lParam)));
        return;
    case WM_PAINT:
    case WM_SIZE:
    case WM_TIMER:
    case WM_SHOWWINDOW:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_COMMAND:
    case WM_SETCURSOR:
    case WM_HELP:
    case WM_ENABLE:
        break;
    // Menus draw their own items.
    case WM_DRAWITEM:
        if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlType != ODT_MENU)
            break;
        DefaultWndProc(hWnd, nMsg, wParam, lParam);
        return;
    case WM_MEASUREITEM:
        if (reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlType != ODT_MENU)
            break;
        DefaultWndProc(hWnd, nMsg, wParam, lParam);
        return;
    default:
        DefaultWndProc(hWnd, nMsg, wParam, lParam);
        return;
    }

    MsgHandled(true);
    MsgResult(0);
    switch (nMsg)
    {
    case WM_PAINT:
        PaintMsg(lParam);
        break;
    case WM_SIZE:
        OnResize(static_cast<int>(wParam),
                 CSize(LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))));
        break;
    case WM_TIMER:
        OnTimer(static_cast<UINT>(wParam));
        break;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_NCDESTROY:
        OnNCDestroy();
        break;
    case WM_HSCROLL:
        OnHorizScroll(LOWORD(wParam), HIWORD(wParam));
        break;
    case WM_VSCROLL:
        OnVertScroll(LOWORD(wParam), HIWORD(wParam));
        break;
    case WM_COMMAND:
        if (lParam == 0)
            OnMenuCmd(static_cast<int>(LOWORD(wParam)));
        else
            OnCtrlMsg(static_cast<int>(LOWORD(wParam)), static_cast<int>(HIWORD(wParam)),
                      reinterpret_cast<QWidget*>(lParam));
        break;
    case WM_SETCURSOR:
        OnSetCursor(reinterpret_cast<QWidget*>(wParam), LOWORD(static_cast<uintptr_t>(lParam)),
                    HIWORD(static_cast<uintptr_t>(lParam)));
        break;
    case WM_HELP:
        OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
        break;
    case WM_DRAWITEM:
        DrawItemMsg(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItemMsg(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        break;
    default:
        break;   // WM_ENABLE is swallowed
    }
}

// WM_PAINT carries the toolkit's paint event; only inside it may the window
// be painted. Sent by the program without one, it asks for a paint now.
void CMsgWnd::PaintMsg(LPARAM lParam)
{
    if (lParam == 0)
    {
        m_hWnd->repaint();
        return;
    }
    QPainter oPainter(m_hWnd);
    CDC oDC(oPainter, m_hWnd);
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(oDC.Handle()), 0);
    if (m_hWnd != nullptr)
        OnPaint(oDC);
}

void CMsgWnd::DrawItemMsg(const DRAWITEMSTRUCT& rItem)
{
    CMsgWnd* pCtrl = FromHandle(rItem.hwndItem);
    GUARD(pCtrl != nullptr);
    CDC oDC(rItem.hDC);
    pCtrl->OnDrawItem(static_cast<int>(rItem.CtlID), rItem.itemAction, rItem.itemState, oDC, rItem.itemID,
                      rItem.rcItem);
}

void CMsgWnd::MeasureItemMsg(MEASUREITEMSTRUCT& rItem)
{
    OnMeasureItem(static_cast<int>(rItem.CtlID), rItem.itemID, rItem.itemWidth, rItem.itemHeight);
}

const CMsgWnd::CtrlMsg* CMsgWnd::FindCtrlMsg(UINT nMsg, int iID, int iCode) const
{
    if (m_pCtrlMsgTable == nullptr)
        return nullptr;
    for (const CtrlMsg* pEntry = m_pCtrlMsgTable; pEntry->iID != 0; ++pEntry)
        if (pEntry->nMsg == nMsg && pEntry->iID == iID && pEntry->iCode == iCode)
            return pEntry;
    return nullptr;
}

void CMsgWnd::OnCreate(const CRect& /*rcClient*/)
{
}
void CMsgWnd::OnActivate(bool /*bActivating*/)
{
}

void CMsgWnd::OnEraseBkgnd(CDC& rDC)
{
    DefaultWndProc(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(rDC.Handle()), 0);
}

void CMsgWnd::OnPaint(CDC& /*rDC*/)
{
}
void CMsgWnd::OnResize(int /*iFlag*/, const CSize& /*rNewSize*/)
{
}
void CMsgWnd::OnTimer(UINT /*nTimerID*/)
{
}
void CMsgWnd::OnShowWindow(bool /*bShowing*/)
{
}
void CMsgWnd::OnDestroy()
{
}

void CMsgWnd::OnNCDestroy()
{
    Unbind();
}

void CMsgWnd::OnHorizScroll(UINT /*nCode*/, UINT /*nPos*/)
{
}
void CMsgWnd::OnVertScroll(UINT /*nCode*/, UINT /*nPos*/)
{
}

// Menu and accelerator commands belong to the command controller, which
// the frame layer connects here.
// A command that no window handles itself goes to the application's command
// controller, whichever window it reached (the frame, the tool bar, a view).
void CMsgWnd::OnMenuCmd(int iCmdID)
{
    if (CApp::Exists() && CApp::This().HasCmdControl())
        CApp::This().CmdControl().Execute(iCmdID);
}

LRESULT CMsgWnd::OnCtrlMsg(NMHDR& rNMHdr)
{
    if (CMsgWnd* pCtrl = FromHandle(rNMHdr.hwndFrom))
        pCtrl->OnReflectedMsg(rNMHdr);
    const CtrlMsg* pEntry = FindCtrlMsg(WM_NOTIFY, static_cast<int>(rNMHdr.idFrom), rNMHdr.code);
    if (pEntry == nullptr || pEntry->pfnNotify == nullptr)
        return 0;
    return (this->*pEntry->pfnNotify)(rNMHdr);
}

void CMsgWnd::OnCtrlMsg(int iID, int iCode, QWidget* hCtrlWnd)
{
    if (CMsgWnd* pCtrl = FromHandle(hCtrlWnd))
        pCtrl->OnReflectedMsg(iCode);
    const CtrlMsg* pEntry = FindCtrlMsg(WM_COMMAND, iID, iCode);
    if (pEntry != nullptr && pEntry->pfnCommand != nullptr)
        (this->*pEntry->pfnCommand)();
}

void CMsgWnd::OnReflectedMsg(NMHDR& /*rNMHdr*/)
{
}
void CMsgWnd::OnReflectedMsg(int /*iCode*/)
{
}
void CMsgWnd::OnMeasureItem(int /*iID*/, int /*iItem*/, int& /*riWidth*/, int& /*riHeight*/)
{
}
void CMsgWnd::OnDrawItem(int /*iID*/, UINT /*nAction*/, UINT /*nState*/, CDC& /*rDC*/, int /*iItem*/,
                         const CRect& /*rcItem*/)
{
}

void CMsgWnd::OnSetCursor(QWidget* hWnd, UINT nHitTest, UINT nMsg)
{
    DefaultWndProc(m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd),
                   MAKELPARAM(static_cast<int>(nHitTest), static_cast<int>(nMsg)));
}

// The brush's handle is the result; without a brush the request gets
// default processing.
void CMsgWnd::OnCtlColour(UINT nMsg, HDC hDC, QWidget* hCtrlWnd)
{
    CMsgWnd* pCtrl = FromHandle(hCtrlWnd);
    CBrush* pBrush = pCtrl != nullptr ? pCtrl->OnReflectedCtlClr(nMsg, hDC) : nullptr;
    if (pBrush == nullptr)
    {
        DefaultWndProc(m_hWnd, nMsg, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hCtrlWnd));
        return;
    }
    MsgHandled(true);
    MsgResult(reinterpret_cast<LRESULT>(pBrush->Handle()));
}

CBrush* CMsgWnd::OnReflectedCtlClr(UINT /*nMsg*/, HDC /*hDC*/)
{
    return nullptr;
}

void CMsgWnd::OnHelp(const HELPINFO* /*pHelpInfo*/)
{
}
void CMsgWnd::OnUserMsg(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
}
void CMsgWnd::OnAppMsg(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
}
void CMsgWnd::OnRegisteredMsg(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
}

void CMsgWnd::OnHitTest(const CPoint& rPoint)
{
    DefaultWndProc(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(rPoint.x, rPoint.y));
}
