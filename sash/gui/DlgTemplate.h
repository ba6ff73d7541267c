// Dialog templates: the program's dialogs as resources written in C++. A
// template gives the caption, the client size in dialog units, the dialog's
// style and every control: its kind, identifier, text, rectangle in dialog
// units and style bits. Templates are constant tables the program keeps for
// its whole run; CDlgTemplates finds them by resource number and
// CDlgBuilder turns one into widgets.
#pragma once

#include "sash/gui/CtrlDefs.h"

#include <cstdint>
#include <span>

enum class DlgItemKind
{
    LABEL,       // static text; SS_... styles
    GROUP_BOX,   // a framed, captioned group
    EDIT,        // a text box; ES_... styles (ES_MULTILINE for notes)
    BUTTON,      // a push button; BS_DEFPUSHBUTTON makes it the default
    CHECK_BOX,
    RADIO_BUTTON,   // consecutive radio buttons are one group; WS_GROUP starts a new one
    COMBO_BOX,      // CBS_DROPDOWNLIST or CBS_DROPDOWN, CBS_SORT
    LIST_BOX,       // LBS_... styles
    LIST_VIEW,      // report mode; LVS_... styles
    DATE_PICKER,    // DTS_TIMEFORMAT for a time
    CUSTOM          // a framework-drawn control of the program (pszClass names it)
};

// One control of a template.
struct DlgItem
{
    DlgItemKind eKind;      // what widget to make
    int iID;                // control identifier (-1 for a label nobody reads)
    const char* pszText;    // caption or initial text, may be null
    int x, y;               // top-left corner in dialog units
    int cx, cy;             // size in dialog units
    UINT nStyle;            // kind styles plus WS_DISABLED, WS_VISIBLE is implied
    const char* pszClass;   // the window class of a CUSTOM control, else null
};

// One dialog.
struct DlgTemplate
{
    int iRscID;                        // the resource number
    const char* pszCaption;            // title bar text (often replaced at run time)
    int cx, cy;                        // client size in dialog units
    UINT nStyle;                       // WS_THICKFRAME: resizable; WS_CHILD: a child dialog
    std::span<const DlgItem> vItems;   // the controls, in tab order
};
