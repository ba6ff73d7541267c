// CStdCtrl: the base of the standard controls (labels, edit boxes, buttons,
// lists, list views, date pickers, tool tips), which are toolkit widgets.
// They take no part in the dispatcher: every message is left to the
// widget's own handling, and the control joins the framework through its
// parent, which reflects its notifications to it. The widget belongs to the
// parent widget.
#pragma once

#include "sash/gui/CtrlWnd.h"
#include "sash/gui/DlgTemplate.h"

class CStdCtrl : public CCtrlWnd
{
public:
    using CCtrlWnd::Create;

    // Leaves every message to the widget; WM_NCDESTROY unbinds the object.
    void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // The kind of widget Create makes.
    virtual DlgItemKind Kind() const = 0;
    // The styles the kind adds to the control defaults when created.
    virtual UINT KindStyle() const { return 0; }

    bool Create(UINT nExStyle, UINT nStyle) override;
    bool Create() override;
    QWidget* NewWidget(const CreateParams& rParams) override;
};
