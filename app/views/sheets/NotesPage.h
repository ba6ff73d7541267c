// CNotesPage: the "Notes" page every record sheet ends with, one text box
// over the notes column of the row the sheet edits. It keeps a copy of the
// notes from construction and writes it into the row only when the sheet's
// OK applies the page (a page never shown writes nothing). The row belongs
// to the sheet's caller and must outlive the page.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertyPage.h"

class CRow;

class CNotesPage : public CPropertyPage
{
public:
    // REQUIRES: nColumn is a text column of rRow; nMaxLen > 0
    CNotesPage(CRow& rRow, int nColumn, int nMaxLen);

    void OnInitDialog() override;
    void OnActivate(bool bActivating) override;
    bool OnValidate() override;
    bool OnOk() override;
    void OnUserMsg(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    CRow& m_oRow;         // the record edited; not owned
    int m_nColumn;        // its notes column
    int m_nMaxLen;        // the length limit, > 0
    CString m_strNotes;   // the notes as the page holds them
    CEditBox m_ebNotes;   // the text box
};
