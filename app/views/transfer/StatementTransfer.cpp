/*
 * Runs the file dialog, the import's reading and the preview in turn, and returns false at the
 * first one that is cancelled or fails.
 */
#include "app/views/transfer/StatementTransfer.h"

#include "app/club/Ledger.h"
#include "app/club/StatementImport.h"
#include "app/views/transfer/StatementPreviewDlg.h"
#include "app/views/transfer/SheetExport.h"
#include "sash/core/FileBytes.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"

bool CStatementTransfer::Prepare(CWnd& rParent, const char* pszAccount, const std::vector<CRow*>& vRows,
                                 CStatementImport& rImport)
{
    CPath strPath;
    if (!CFileDialog::Select(rParent, CFileDialog::OPEN, CSheetExport::CSV_FILTER, CSheetExport::CSV_EXT, nullptr, strPath))
        return false;
    try
    {
        // A file that cannot be read throws and is reported below; one that is read but turned
        // down returns false and leaves its reason in Error().
        if (!rImport.Prepare(CFileBytes::Read(strPath), CLedger::Lines(vRows)))
        {
            rParent.AlertMsg("The statement cannot be imported:\n\n%s\n\n%s", strPath.c_str(), rImport.Error().c_str());
            return false;
        }
    }
    catch (const CStreamException& e)
    {
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    // Comes after Prepare, since the preview takes its counts and lines from rImport.
    CStatementPreviewDlg oPreview(rImport, strPath.FileName().c_str(), pszAccount);
    return oPreview.RunModal(rParent) == IDOK;
}
