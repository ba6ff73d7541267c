// CCtrlFactory: makes the toolkit widget of each kind of standard control,
// for dialog templates and for controls the framework creates, and turns the
// widget's signals into the control's notifications to its parent: command
// codes (WM_COMMAND) and notification records (WM_NOTIFY), sent to the
// parent's window object, which reflects them to the control's object and
// routes them through its control-message table. Notifications of user
// actions only, as the desktop's controls send them: a program's own
// changes of a list box, combo box, button or date picker do not notify.
// The widget belongs to the parent widget.
#pragma once

#include "sash/gui/DlgTemplate.h"

class QWidget;

class CCtrlFactory
{
public:
    CCtrlFactory() = delete;

    static QWidget* NewWidget(DlgItemKind eKind, UINT nStyle, const char* pszText, QWidget* pParent);

    // The style bits the widget was made with.
    static UINT Style(const QWidget* pCtrl);

    // Sends WM_COMMAND (the control's identifier and iCode) to the parent's object.
    static void Command(QWidget* pCtrl, int iCode);
    // Fills the header's sender and identifier, sends WM_NOTIFY to the
    // parent's object and returns its result (0 when the parent has none).
    static LRESULT Notify(QWidget* pCtrl, NMHDR& rHdr);
};
