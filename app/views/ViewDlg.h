// CViewDlg: the base of every data view the main window shows: a modeless
// child dialog in the right pane of the view's split window. The shell
// tells it when it becomes the visible view and when it stops being it,
// routes the view commands to it and, while it is the visible one, asks it
// for their states. Refers to its host, which the shell hands it and which
// outlives it; holds nothing else beyond its dialog.
#pragma once

#include "sash/gui/Dialog.h"

class CViewHost;

class CViewDlg : public CDialog
{
public:
    // iRscID: the view's child dialog template.
    CViewDlg(int iRscID, CViewHost& rHost);

    CViewHost& Host() const { return m_rHost; }

    // The view became the visible one.
    virtual void OnShow();
    // The view is about to be hidden.
    virtual void OnHide();
    // A view command (ID_VIEWCMD_FIRST to ID_VIEWCMD_LAST) while the view is
    // visible.
    virtual void OnCommand(int iCmdID);
    // The states of the view's commands, through the host's EnableCmd; the
    // shell asks only the visible view.
    virtual void UpdateUI();
    // The keyboard focus to where the user works in the view: when it is
    // shown and after each of its commands (by default the view itself).
    virtual void TakeFocus();
    // The focus back when the main window is active again: by default as
    // TakeFocus.
    virtual void RestoreFocus();

private:
    CViewHost& m_rHost;   // the shell's services; not owned
};
