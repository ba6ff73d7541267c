// CDlgSize: a resizable dialog opened at the outer size it last had, which
// the application keeps in its settings (the team-sheet dialog, the report
// window). Holds nothing.
#pragma once

class CDialog;

class CDlgSize
{
public:
    // Gives the made dialog the outer size nWidth x nHeight and centres it;
    // nothing when either is not above zero (no size recorded yet).
    static void Restore(CDialog& rDlg, int nWidth, int nHeight);
};
