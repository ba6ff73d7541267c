// CNewSeasonDlg: the "New Season" dialog of File > New Season...: the file
// next season's club goes to (proposed beside the current club as the file
// dialogs propose, "<club> 2025-26.tbk"; Browse... chooses another), what carries to
// it and what stays behind, and the two choices: only the registered
// members, and the statistics too. On OK the path is one the caller may
// write (a new file, or one the user agreed to replace) and is never the
// open club's own file. Refers to the season it describes, which the caller
// owns; holds its controls and the answers.
#pragma once

#include "app/club/NewSeason.h"
#include "sash/core/Path.h"
#include "sash/gui/CheckBox.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/Label.h"

class CViewHost;

class CNewSeasonDlg : public CDialog
{
public:
    // rHost names the open club and its file; for a club never saved the
    // proposal is in the current folder.
    CNewSeasonDlg(const CNewSeason& rSeason, const CViewHost& rHost);

    // The answers, once the dialog ended with OK.
    const CPath& Path() const { return m_strPath; }
    const CNewSeason::Options& Options() const { return m_oOptions; }

    void OnInitDialog() override;
    bool OnOk() override;
    void OnBrowse();

    // The texts the dialog shows.
    static constexpr const char* NO_FILE = "You must name the file for the new season.";
    static constexpr const char* SAME_FILE = "The new season needs a file of its own, not the club's:\n\n%s";

private:
    // The path the box names: the one proposed or chosen while the box
    // shows it, else the text typed.
    CPath BoxPath() const;

    const CNewSeason& m_rSeason;   // what carries; not owned
    CPath m_strClubPath;           // the open club's file, or empty
    CPath m_strChosen;             // the path proposed or chosen, in the file system's bytes
    bool m_bAgreed = false;        // m_strChosen is there and the user agreed to replace it
    CPath m_strPath;               // the answer
    CNewSeason::Options m_oOptions;   // the answers
    CEditBox m_ebPath;             // the new club's file
    CLabel m_lblCarried;           // what carries and what stays behind
    CCheckBox m_ckRegistered;      // only the registered members
    CCheckBox m_ckStats;           // the statistics too

    static const CtrlMsg s_aCtrlMsgs[];   // Browse...
};
