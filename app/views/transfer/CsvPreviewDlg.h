// CCsvPreviewDlg: what an import from CSV will do, shown before anything
// changes: how the file's columns were matched (a column whose name the
// import does not know has a drop-down over it, to point it at a field or
// "(ignore)" it), the title lines skipped above the header, every refused
// line with its reason, and the records as they will be stored, all shown
// again after each choice. "Import N records" ends it with IDOK; the caller
// then applies the import. Refers to the prepared import, which the caller
// owns and which outlives the dialog.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"
#include "sash/gui/ListView.h"

#include <string>
#include <vector>

class CCsvImport;

class CCsvPreviewDlg : public CDialog
{
public:
    // pszFile: the file's name, for the summary.
    CCsvPreviewDlg(CCsvImport& rImport, const char* pszFile);

    void OnInitDialog() override;

    // How many prepared records the preview lists at most.
    static constexpr int MAX_ROWS = 200;

private:
    // A column pointed at a field (or at nothing) in its drop-down.
    LRESULT OnColumnChoice(NMHDR& rHdr);

    void ShowSummary();
    void FillColumns();
    // The texts and drop-down choices of the columns, as the import has them now.
    void ShowColumns();
    void FillRefused();
    void FillRows();
    // Each list's columns as wide as their texts, where the list has room.
    void FitColumns();

    CCsvImport& m_rImport;   // the prepared import; not owned
    CString m_strFile;
    std::vector<std::string> m_vChoices;   // what a drop-down offers
    CLabel m_lblSummary;
    CListView m_lvColumns;
    CListView m_lvRefused;
    CListView m_lvRows;
    CButton m_btnImport;

    static const CtrlMsg s_aCtrlMsgs[];   // the columns' drop-downs
};
