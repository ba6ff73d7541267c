// CFindBox: the one-line text box above a list that narrows it as the user
// types: it shows a grey cue while empty and a clear button while not,
// Escape empties it and Enter hands the keyboard focus to the window it
// finds for (the list). The editing keys stay its own even where the
// frame's accelerators name them (see CFrameWnd). Holds a reference to
// that window, which must outlive the box's window.
#pragma once

#include "sash/gui/EditBox.h"

class CFindBox : public CEditBox
{
public:
    CFindBox();
    ~CFindBox() override;

    // REQUIRES: the box exists (for the cue; the target may be set before)
    void Cue(const char* pszCue);
    void EnterGoesTo(CWnd& rTarget) { m_pTarget = &rTarget; }

    void Attach(CWnd& rParent, int iID, QWidget* hWnd) override;

private:
    class CKeys;

    CWnd* m_pTarget;   // where Enter sends the focus, or null; not owned
};
