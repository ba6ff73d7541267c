// CWnd: a window object bound to one toolkit widget (the window handle). It
// offers the plain operations every window needs, each a direct use of the
// widget. A CWnd never owns its widget: wrapping a handle in a CWnd to call
// these operations leaves the widget as it was. Window objects that receive
// messages derive from CMsgWnd.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/Rect.h"
#include "sash/gui/WinDefs.h"

#include <cstdarg>

class CCursor;
class CFont;

class CWnd
{
public:
    CWnd() : m_hWnd(nullptr) {}
    explicit CWnd(QWidget* hWnd) : m_hWnd(hWnd) {}
    CWnd(const CWnd&) = default;
    CWnd& operator=(const CWnd&) = default;
    virtual ~CWnd() = default;

    QWidget* Handle() const { return m_hWnd; }
    bool Exists() const { return m_hWnd != nullptr; }

    // The window's text: the caption of a top-level window, the text of a
    // label, button, edit box or combo box. REQUIRES: the window exists
    CString Title() const;
    void Title(const char* pszText);

    // (0, 0, width, height). Frames override it to leave out their bars.
    // REQUIRES: the window exists
    virtual CRect ClientRect() const;
    // The window's outer rectangle in screen coordinates.
    CRect WindowRect() const;
    // A child's outer rectangle in this window's client coordinates.
    CRect ChildRect(const CWnd& rWnd) const;
    // The outer rectangle the window has when neither minimised nor
    // maximised, also while it is either; for a child its rectangle in its
    // parent's client coordinates. Move takes the same rectangle back.
    CRect Placement() const;
    // Outer rectangle in screen coordinates for a top-level window, in the
    // parent's client coordinates for a child.
    void Move(const CRect& rcWnd, bool bRepaint = true);
    // SW_HIDE, SW_SHOW, SW_SHOWNORMAL, SW_RESTORE, SW_SHOWMINIMIZED,
    // SW_MINIMIZE, SW_SHOWMAXIMIZED, SW_SHOWNA, SW_SHOWNOACTIVATE.
    void Show(int iCmdShow);
    bool IsVisible() const;
    void Enable(bool bEnable);
    bool IsEnabled() const;
    // Asks for a repaint of the rectangle (all of the window when null). The
    // background is always erased before a paint.
    void Invalidate(const CRect* prcArea = nullptr, bool bErase = true);
    // Paints what is invalid now rather than at the next turn of the loop.
    void Update();
    void Focus();
    bool HasFocus() const;
    // Destroys the window: WM_DESTROY to it and then to its framework
    // descendants, WM_NCDESTROY to the descendants and then to it, and the
    // widget goes with the next turn of the loop. REQUIRES: the window exists
    void Destroy();

    // Sends the message to the window's object at once and returns its result
    // (0 for a widget that is not a framework window).
    LRESULT SendMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Queues the message; it passes the message loop's filters and then the
    // window's object. Returns false when there is no window.
    bool PostMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The direct child with the control identifier, or null.
    QWidget* CtrlHandle(int iID) const;
    // The control identifier of a widget (0 when it has none), and setting it.
    static int CtrlID(const QWidget* hWnd);
    static void CtrlID(QWidget* hWnd, int iID);
    QWidget* Parent() const;

    // The window's font, not owned. REQUIRES: the window exists
    CFont Font() const;
    void Font(const CFont& rFont);
    // The cursor shown over the window. REQUIRES: the cursor is loaded
    void Cursor(const CCursor& rCursor);

    // Centres the window, keeping its size, over its parent's outer rectangle
    // (over the screen for a window without parent).
    void Centre();
    // A window's rectangle (in screen coordinates) made no larger than the
    // available area of the screen hNear is on (null: the primary screen)
    // and moved onto it, for a stored size or place that may not suit this
    // screen.
    static CRect OnScreen(const CRect& rcWnd, const QWidget* hNear);
    // The available area of the screen hNear is on (null: the primary
    // screen), in screen coordinates; empty without a screen.
    static CRect ScreenArea(const QWidget* hNear);

    // The four message boxes, owned by this window and captioned with the
    // application's title; the text is formatted like printf.
    int AlertMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    int NotifyMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    // Returns IDYES, IDNO or IDCANCEL.
    int QueryMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    int FatalMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));

protected:
    QWidget* m_hWnd;   // the widget, or null while no window exists; not owned
};
