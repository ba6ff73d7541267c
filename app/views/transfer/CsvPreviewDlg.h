// CCsvPreviewDlg: what an import from CSV will do, shown before anything
// changes: how the file's columns were matched, every refused line with its
// reason, and the records as they will be stored. "Import N records" ends it
// with IDOK; the caller then applies the import. Refers to the prepared
// import, which the caller owns and which outlives the dialog.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"
#include "sash/gui/ListView.h"

class CCsvImport;

class CCsvPreviewDlg : public CDialog
{
public:
    // pszFile: the file's name, for the summary.
    CCsvPreviewDlg(const CCsvImport& rImport, const char* pszFile);

    void OnInitDialog() override;

    // How many prepared records the preview lists at most.
    static constexpr int MAX_ROWS = 200;

private:
    void FillColumns();
    void FillRefused();
    void FillRows();

    const CCsvImport& m_rImport;   // the prepared import; not owned
    CString m_strFile;
    CLabel m_lblSummary;
    CListView m_lvColumns;
    CListView m_lvRefused;
    CListView m_lvRows;
    CButton m_btnImport;
};
