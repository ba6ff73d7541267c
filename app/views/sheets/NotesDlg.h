// CNotesDlg: the "Additional Notes" dialog, a text box of several lines with
// OK and Cancel. The owner sets the notes and their length limit before
// running it and reads the notes afterwards: OK takes the edited text,
// Cancel leaves the notes as they were given. Holds its copy of the notes.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CNotesDlg : public CDialog
{
public:
    CNotesDlg();

    const CString& Notes() const { return m_strNotes; }
    void Notes(const char* pszNotes) { m_strNotes = pszNotes; }
    // REQUIRES: nNotesLen > 0 (checked when the dialog is initialised)
    void NotesLen(int nNotesLen) { m_nNotesLen = nNotesLen; }

    void OnInitDialog() override;
    bool OnOk() override;

private:
    CString m_strNotes;   // the notes the owner reads and writes
    int m_nNotesLen;      // the length limit, > 0 once set
    CEditBox m_ebNotes;   // the text box
};
