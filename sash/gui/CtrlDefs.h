// The numbers and records of the controls: style bits that dialog templates
// and Create give each kind of control, the notification codes the controls
// send to their parents (WM_COMMAND codes and WM_NOTIFY codes) and the
// records that travel with WM_NOTIFY. The values are the classic desktop
// ones, so that control-message tables written against them keep their
// meaning.
#pragma once

#include "sash/gui/WinDefs.h"

#include <cstdint>

// A control that starts a new group (of radio buttons).
constexpr UINT WS_GROUP = 0x00020000;

// Label styles.
constexpr UINT SS_LEFT = 0x0000;
constexpr UINT SS_CENTER = 0x0001;
constexpr UINT SS_RIGHT = 0x0002;
constexpr UINT SS_SIMPLE = 0x000B;
constexpr UINT SS_SUNKEN = 0x1000;   // a sunken frame around the text

// Edit-box styles.
constexpr UINT ES_LEFT = 0x0000;
constexpr UINT ES_CENTER = 0x0001;
constexpr UINT ES_RIGHT = 0x0002;
constexpr UINT ES_MULTILINE = 0x0004;
constexpr UINT ES_PASSWORD = 0x0020;
constexpr UINT ES_AUTOVSCROLL = 0x0040;
constexpr UINT ES_AUTOHSCROLL = 0x0080;
constexpr UINT ES_READONLY = 0x0800;
constexpr UINT ES_WANTRETURN = 0x1000;

// Button styles (the low four bits are the kind).
constexpr UINT BS_PUSHBUTTON = 0x0000;
constexpr UINT BS_DEFPUSHBUTTON = 0x0001;
constexpr UINT BS_AUTOCHECKBOX = 0x0003;
constexpr UINT BS_GROUPBOX = 0x0007;
constexpr UINT BS_AUTORADIOBUTTON = 0x0009;
constexpr UINT BS_OWNERDRAW = 0x000B;
constexpr UINT BS_TYPEMASK = 0x000F;

// Combo-box styles (the low two bits are the kind).
constexpr UINT CBS_SIMPLE = 0x0001;
constexpr UINT CBS_DROPDOWN = 0x0002;
constexpr UINT CBS_DROPDOWNLIST = 0x0003;
constexpr UINT CBS_TYPEMASK = 0x0003;
constexpr UINT CBS_SORT = 0x0100;

// List-box styles.
constexpr UINT LBS_NOTIFY = 0x0001;
constexpr UINT LBS_SORT = 0x0002;
constexpr UINT LBS_OWNERDRAWFIXED = 0x0010;
constexpr UINT LBS_HASSTRINGS = 0x0040;
constexpr UINT LBS_NOINTEGRALHEIGHT = 0x0100;

// List-view styles (report mode is the only mode).
constexpr UINT LVS_REPORT = 0x0001;
constexpr UINT LVS_SINGLESEL = 0x0004;
constexpr UINT LVS_SHOWSELALWAYS = 0x0008;
constexpr UINT LVS_NOCOLUMNHEADER = 0x4000;
constexpr UINT LVS_NOSORTHEADER = 0x8000;

// List-view extended styles.
constexpr UINT LVS_EX_GRIDLINES = 0x0001;
constexpr UINT LVS_EX_CHECKBOXES = 0x0004;
constexpr UINT LVS_EX_FULLROWSELECT = 0x0020;

// List-view column formats.
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

// List-view item states.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;   // check boxes: 1 << 12 clear, 2 << 12 ticked

// Date-picker styles.
constexpr UINT DTS_SHORTDATEFORMAT = 0x0000;
constexpr UINT DTS_UPDOWN = 0x0001;
constexpr UINT DTS_LONGDATEFORMAT = 0x0004;
constexpr UINT DTS_TIMEFORMAT = 0x0009;

// Tool-tip styles and tool flags.
constexpr UINT TTS_NOPREFIX = 0x0002;
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_SUBCLASS = 0x0010;

// Dialog styles: a child dialog (a view's page) instead of a window of its own.
constexpr UINT DS_MODALFRAME = 0x0080;
constexpr UINT DS_CONTROL = 0x0400;

// Command notification codes (WM_COMMAND, high word of wParam).
constexpr int BN_CLICKED = 0;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_EDITCHANGE = 5;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int STN_CLICKED = 0;

// Notification codes (WM_NOTIFY).
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RETURN = -4;
constexpr int NM_RCLICK = -5;
constexpr int LVN_ITEMCHANGED = -101;
constexpr int LVN_COLUMNCLICK = -108;
constexpr int LVN_KEYDOWN = -155;
constexpr int LVN_CELLCHOICE = -190;   // the framework's own: a choice in a cell's drop-down (NMCELLCHOICE)
constexpr int HDN_ENDTRACK = -301;     // a list column's width changed (iSubItem)
constexpr int TTN_NEEDTEXT = -520;
constexpr int DTN_DATETIMECHANGE = -759;
constexpr int PSN_SETACTIVE = -200;
constexpr int PSN_KILLACTIVE = -201;
constexpr int PSN_APPLY = -202;
constexpr int PSN_QUERYCANCEL = -209;

// Results of PSN_APPLY.
constexpr LRESULT PSNRET_NOERROR = 0;
constexpr LRESULT PSNRET_INVALID = 1;

// A list-view notification: the item, the state change and the item's data.
struct NMLISTVIEW
{
    NMHDR hdr;         // sender and code
    int iItem;         // the item, -1 for none
    int iSubItem;      // the column (LVN_COLUMNCLICK)
    UINT uNewState;    // LVIS_... after the change
    UINT uOldState;    // LVIS_... before it
    CPoint ptAction;   // where the click was, in the control's client coordinates
    LPARAM lParam;     // the item's data
};

// A key pressed in a list view.
struct NMLVKEYDOWN
{
    NMHDR hdr;    // sender and code
    UINT wVKey;   // the virtual-key code
};

// The user chose in the drop-down list over a cell of a list view.
struct NMCELLCHOICE
{
    NMHDR hdr;      // sender and code
    int iItem;      // the item
    int iSubItem;   // the column
    int iChoice;    // the choice's index among the drop-down's texts
};

// A tool tip asking for its tool's text: the receiver copies at most 79
// characters and a NUL into szText.
struct NMTTDISPINFO
{
    NMHDR hdr;           // hwndFrom is the tool tip; idFrom the tool's id
    char szText[80];     // the text to show
    QWidget* hwndTool;   // the tool's window for a window tool, else null
    UINT uFlags;         // TTF_... of the tool
};

// The text that makes a tool ask its parent (TTN_NEEDTEXT) for its text.
inline char* const LPSTR_TEXTCALLBACK = reinterpret_cast<char*>(static_cast<intptr_t>(-1));
