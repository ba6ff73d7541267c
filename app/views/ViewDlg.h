// CViewDlg: the base of every data view the main window shows: a modeless
// child dialog in the right pane of the view's split window. The main window
// tells it when it becomes the visible view and when it stops being it,
// routes the view commands to it and asks it to update their states. Holds
// nothing beyond its dialog.
#pragma once

#include "sash/gui/Dialog.h"

class CViewDlg : public CDialog
{
public:
    // iRscID: the view's child dialog template.
    explicit CViewDlg(int iRscID);

    // The view became the visible one.
    virtual void OnShow();
    // The view is about to be hidden.
    virtual void OnHide();
    // A view command (401 to 490) while the view is visible.
    virtual void OnCommand(int iCmdID);
    // Enables and disables the view's commands in the menu and tool bar.
    virtual void UpdateUI();
};
