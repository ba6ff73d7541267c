// CStatementPreviewDlg: what bringing a bank statement into an account will
// do, shown before anything changes, as the CSV import's preview shows it:
// how the file's columns are read, the lines not added with their reasons
// (refused, or already in the account) and what the balance column says,
// the lines as they will be added, and the statement's closing balance
// against the account's cleared balance. "Import N lines" ends it with IDOK;
// the caller then applies the import. Refers to the prepared import, which
// the caller owns and which outlives the dialog.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"
#include "sash/gui/ListView.h"

class CStatementImport;

class CStatementPreviewDlg : public CDialog
{
public:
    // pszFile: the file's name; pszAccount: the account's.
    CStatementPreviewDlg(const CStatementImport& rImport, const char* pszFile, const char* pszAccount);

    void OnInitDialog() override;

    // How many lines to add the preview lists at most.
    static constexpr int MAX_LINES = 500;

private:
    void FillColumns();
    void FillNotes();
    void FillLines();

    const CStatementImport& m_rImport;   // the prepared import; not owned
    CString m_strFile;
    CString m_strAccount;
    CLabel m_lblSummary;
    CListView m_lvColumns;
    CListView m_lvNotes;
    CListView m_lvLines;
    CLabel m_lblBalance;
    CButton m_btnImport;
};
