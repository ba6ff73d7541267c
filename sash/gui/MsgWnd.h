// CMsgWnd: a window object that receives messages. Each toolkit event of its
// widget becomes a message, and every message passes through one dispatcher
// (WndProc) that calls the virtual handler for it. A handler says through
// MsgHandled and MsgResult whether it took the message and what it returns;
// a message nobody took falls to DefaultWndProc and, for a message that came
// from a toolkit event, to the widget's own handling.
//
// Control commands (WM_COMMAND from a control) and notifications (WM_NOTIFY)
// go first to the control's object (OnReflectedMsg) and then through the
// window's control-message table. The object is in the window map from the
// time it is bound to its widget until WM_NCDESTROY; the map and the object
// never own the widget. A window object must outlive its bound window or be
// destroyed by its owner, which unbinds it (and takes a top-level window
// with it).
#pragma once

#include "sash/core/THandleMap.h"
#include "sash/gui/Rect.h"
#include "sash/gui/Size.h"
#include "sash/gui/Wnd.h"

#include <map>

class CBrush;
class CDC;
class CWndHook;

class CMsgWnd : public CWnd
{
public:
    using CmdHandler = void (CMsgWnd::*)();
    using NotifyHandler = LRESULT (CMsgWnd::*)(NMHDR& rNMHdr);

    // One entry of a control-message table; a table ends with an entry whose
    // identifier is 0 (an all-zero entry).
    struct CtrlMsg
    {
        UINT nMsg;                 // WM_COMMAND or WM_NOTIFY
        int iID;                   // the control's identifier
        int iCode;                 // the notification code
        CmdHandler pfnCommand;     // for WM_COMMAND
        NotifyHandler pfnNotify;   // for WM_NOTIFY

        template <class T>
        static CtrlMsg Command(int iID, int iCode, void (T::*pfn)())
        {
            return {WM_COMMAND, iID, iCode, static_cast<CmdHandler>(pfn), nullptr};
        }
        template <class T>
        static CtrlMsg Notify(int iID, int iCode, LRESULT (T::*pfn)(NMHDR&))
        {
            return {WM_NOTIFY, iID, iCode, nullptr, static_cast<NotifyHandler>(pfn)};
        }
        static CtrlMsg End() { return {0, 0, 0, nullptr, nullptr}; }
    };

    CMsgWnd();
    CMsgWnd(const CMsgWnd&) = delete;
    CMsgWnd& operator=(const CMsgWnd&) = delete;
    ~CMsgWnd() override;

    CRect ClientRect() const override;

    // The dispatcher: calls the handler for the message (see the .cpp for
    // how each message is unpacked and what it returns).
    virtual void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Messages no handler took.
    virtual void DefaultWndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) = 0;

    // The shared window procedure: finds the object of hWnd in the window
    // map, gives the message a fresh handled flag (false) and result (0),
    // runs the object's WndProc and restores the flag and result of any
    // message it interrupted. Returns the result; *pbHandled gets the flag.
    // REQUIRES: hWnd is in the window map
    static LRESULT WindowProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, bool* pbHandled = nullptr);

    // While a gate is set, every message to any window, but those that only
    // make, lay out, activate, paint or end one, first calls it: the application readies what
    // the message may touch there. A gate that returns false drops the
    // message (handled, result 0). Null removes the gate.
    static void Gate(bool (*pfnGate)());

    // The process-wide map from widget to window object.
    static THandleMap<CMsgWnd>& WndMap();
    // The object bound to a widget, or null.
    static CMsgWnd* FromHandle(const QWidget* hWnd);

    // The outcome of the message being processed.
    // REQUIRES: a message is being processed (for both)
    void MsgHandled(bool bHandled);
    void MsgResult(LRESULT lResult);

    // REQUIRES: pTable is null or ends with an entry whose identifier is 0
    void CtrlMsgTable(const CtrlMsg* pTable) { m_pCtrlMsgTable = pTable; }

    // Timers of this window: WM_TIMER with nTimerID every nElapse
    // milliseconds. Setting an identifier again restarts it.
    // REQUIRES: the window exists
    void SetTimer(UINT nTimerID, UINT nElapse);
    void KillTimer(UINT nTimerID);

protected:
    // Binds the object to a widget: enters it in the window map and routes
    // the widget's events to the dispatcher (creation, dialog set-up and
    // attachment of controls all come here).
    // REQUIRES: no window yet; hWnd != nullptr and not bound to another object
    void Bind(QWidget* hWnd);
    // Takes the object out of the map and clears m_hWnd; the widget stays.
    void Unbind();

public:
    // The handlers, in dispatch order. Public because windows call them on
    // one another (a parent on its control, a sheet on its pages).
    virtual void OnCreate(const CRect& rcClient);
    virtual void OnActivate(bool bActivating);
    virtual void OnEraseBkgnd(CDC& rDC);
    virtual void OnPaint(CDC& rDC);
    // iFlag is SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
    virtual void OnResize(int iFlag, const CSize& rNewSize);
    virtual void OnTimer(UINT nTimerID);
    virtual void OnShowWindow(bool bShowing);
    virtual void OnDestroy();
    virtual void OnNCDestroy();
    virtual void OnHorizScroll(UINT nCode, UINT nPos);
    virtual void OnVertScroll(UINT nCode, UINT nPos);
    // A menu or accelerator command (a WM_COMMAND without control); by
    // default it goes to the application's command controller.
    virtual void OnMenuCmd(int iCmdID);
    // WM_NOTIFY; the returned value is the message's result.
    virtual LRESULT OnCtrlMsg(NMHDR& rNMHdr);
    // WM_COMMAND from a control.
    virtual void OnCtrlMsg(int iID, int iCode, QWidget* hCtrlWnd);
    // A notification this window (a control) sent to its parent.
    virtual void OnReflectedMsg(NMHDR& rNMHdr);
    // A command notification this window (a control) sent to its parent.
    virtual void OnReflectedMsg(int iCode);
    virtual void OnMeasureItem(int iID, int iItem, int& riWidth, int& riHeight);
    // Called on the control object that owns the item.
    virtual void OnDrawItem(int iID, UINT nAction, UINT nState, CDC& rDC, int iItem, const CRect& rcItem);
    virtual void OnSetCursor(QWidget* hWnd, UINT nHitTest, UINT nMsg);
    // A colour request of a control (WM_CTLCOLOR...; wParam the control's
    // context, lParam its widget).
    virtual void OnCtlColour(UINT nMsg, HDC hDC, QWidget* hCtrlWnd);
    // This control's colour request: sets the colours and font of the
    // context (wrap it with CDC(hDC, false) so they stay) and returns the
    // background brush, or null for the default. The brush's handle is the
    // request's result.
    virtual CBrush* OnReflectedCtlClr(UINT nMsg, HDC hDC);
    virtual void OnHelp(const HELPINFO* pHelpInfo);
    virtual void OnUserMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnAppMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnRegisteredMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // rPoint is in screen coordinates; the hit code goes to MsgResult.
    virtual void OnHitTest(const CPoint& rPoint);

protected:
    const CtrlMsg* m_pCtrlMsgTable;   // the control-message table, or null; not owned
    bool* m_pbMsgHandled;             // handled flag of the message in progress, or null
    LRESULT* m_plMsgResult;           // its result, or null

private:
    friend class CWndHook;
    void PaintMsg(LPARAM lParam);
    void DrawItemMsg(const DRAWITEMSTRUCT& rItem);
    void MeasureItemMsg(MEASUREITEMSTRUCT& rItem);
    bool DispatchRange(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The first table entry for the message, identifier and code, or null.
    const CtrlMsg* FindCtrlMsg(UINT nMsg, int iID, int iCode) const;

    CWndHook* m_pHook;                 // routes the widget's events here; owned by the widget
    std::map<int, UINT> m_mapTimers;   // toolkit timer id -> this window's timer id
};
