// The numbers and records of the window layer: message numbers and their
// parameter types, the records some messages point at, window styles, show
// commands and message-box answers. The values are the classic desktop ones,
// so that tables written against them (control-message tables, command
// numbers, notification codes) keep their meaning. A window handle is the
// toolkit's widget; a device-context handle is a CDC's drawing state.
#pragma once

#include "sash/gui/Point.h"
#include "sash/gui/Rect.h"

#include <cstdint>

class QEvent;
class QWidget;
struct DCData;

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HDC = DCData*;

// Packing of two 16-bit halves, as messages carry sizes, points and codes.
constexpr UINT LOWORD(uintptr_t n)
{
    return static_cast<UINT>(n & 0xFFFF);
}
constexpr UINT HIWORD(uintptr_t n)
{
    return static_cast<UINT>((n >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(UINT nLow, UINT nHigh)
{
    return static_cast<WPARAM>((nLow & 0xFFFF) | ((nHigh & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(int nLow, int nHigh)
{
    return static_cast<LPARAM>((static_cast<uint32_t>(nLow) & 0xFFFF) |
                               ((static_cast<uint32_t>(nHigh) & 0xFFFF) << 16));
}
// The signed coordinates of a point packed with MAKELPARAM.
constexpr int GET_X_LPARAM(LPARAM l)
{
    return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(l)));
}

// Messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;
constexpr UINT WM_REGISTERED_FIRST = 0xC000;   // first registered message
constexpr UINT WM_REGISTERED_LAST = 0xFFFE;    // last registered message

// WM_SIZE types.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_ACTIVATE states.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

// Mouse-message key flags.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_KEYDOWN / WM_KEYUP flags (the lParam): a repeat count of 1, bit 30
// set when the key was already down (auto-repeat), bit 31 on release.
constexpr LPARAM KF_REPEAT_BIT = LPARAM(1) << 30;
constexpr LPARAM KF_UP_BIT = LPARAM(1) << 31;

// Hit-test results (WM_NCHITTEST).
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTBOTTOMRIGHT = 17;

// Owner-drawn items.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// Message-box answers (and the standard button identifiers).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Window styles.
constexpr UINT WS_OVERLAPPED = 0x00000000;
constexpr UINT WS_POPUP = 0x80000000;
constexpr UINT WS_CHILD = 0x40000000;
constexpr UINT WS_MINIMIZE = 0x20000000;
constexpr UINT WS_VISIBLE = 0x10000000;
constexpr UINT WS_DISABLED = 0x08000000;
constexpr UINT WS_CLIPSIBLINGS = 0x04000000;
constexpr UINT WS_CLIPCHILDREN = 0x02000000;
constexpr UINT WS_MAXIMIZE = 0x01000000;
constexpr UINT WS_CAPTION = 0x00C00000;
constexpr UINT WS_BORDER = 0x00800000;
constexpr UINT WS_DLGFRAME = 0x00400000;
constexpr UINT WS_VSCROLL = 0x00200000;
constexpr UINT WS_HSCROLL = 0x00100000;
constexpr UINT WS_SYSMENU = 0x00080000;
constexpr UINT WS_THICKFRAME = 0x00040000;
constexpr UINT WS_MINIMIZEBOX = 0x00020000;
constexpr UINT WS_MAXIMIZEBOX = 0x00010000;
constexpr UINT WS_TABSTOP = 0x00010000;
constexpr UINT WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr UINT WS_EX_TOPMOST = 0x00000008;
constexpr UINT WS_EX_TOOLWINDOW = 0x00000080;
constexpr UINT WS_EX_CLIENTEDGE = 0x00000200;

// Window-class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

// The position that lets the toolkit place a window.
constexpr int32_t CW_USEDEFAULT = INT32_MIN;

// The header of every WM_NOTIFY: who sent it and which notification it is.
struct NMHDR
{
    QWidget* hwndFrom;   // the control's window
    uintptr_t idFrom;    // its identifier
    int code;            // the notification code (often negative)
};

// WM_DRAWITEM: one item of an owner-drawn control to draw.
struct DRAWITEMSTRUCT
{
    UINT CtlType;         // ODT_...
    UINT CtlID;           // the control's identifier
    int itemID;           // the item, or -1 for an empty control
    UINT itemAction;      // ODA_...
    UINT itemState;       // ODS_...
    QWidget* hwndItem;    // the control's window
    HDC hDC;              // the context to draw into
    CRect rcItem;         // the item's rectangle in that context
    uintptr_t itemData;   // the item's data
};

// WM_MEASUREITEM: the size of one item of an owner-drawn control.
struct MEASUREITEMSTRUCT
{
    UINT CtlType;         // ODT_...
    UINT CtlID;           // the control's identifier
    int itemID;           // the item
    int itemWidth;        // to be filled in
    int itemHeight;       // to be filled in
    uintptr_t itemData;   // the item's data
};

// WM_HELP: where help was asked for.
struct HELPINFO
{
    int iCtrlId;            // identifier of the window that had the focus
    QWidget* hItemHandle;   // that window
    CPoint MousePos;        // the mouse position in screen coordinates
};

// One message as the message loop hands it to the message filters. pEvent
// is the toolkit event behind it (null for messages posted by the program).
struct MSG
{
    QWidget* hwnd;   // the window it is for, or null for a thread message
    UINT message;    // the message number
    WPARAM wParam;
    LPARAM lParam;
    QEvent* pEvent;   // the toolkit's event, or null
};
