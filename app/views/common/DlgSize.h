// CDlgSize: a resizable dialog opened at the outer size it last had, which
// the host keeps in the settings (the team-sheet dialog, the report window).
// Holds nothing.
#pragma once

#include "app/views/ViewHost.h"

class CDialog;

class CDlgSize
{
public:
    // Gives the made dialog the outer size the host keeps for it, no larger
    // than the screen, and centres it; nothing when none is kept (either
    // side not above zero). Returns whether a size was kept.
    static bool Restore(CDialog& rDlg, const CViewHost& rHost, CViewHost::SizedDlg eDlg);
    // What the window manager's frame adds to the made dialog: until it has
    // framed the dialog, the frame of the window it opens over.
    static CSize Frame(const CDialog& rDlg);
    // The host keeps the dialog's outer size as it is now.
    static void Remember(const CDialog& rDlg, CViewHost& rHost, CViewHost::SizedDlg eDlg);
};
