#include "app/views/print/PrintJob.h"

#include "app/views/print/PrintDlg.h"
#include "sash/core/Debug.h"
#include "sash/gui/BusyCursor.h"
#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"

bool CPrintJob::Run(CWnd& rParent, CPrinter& rPrinter, const char* pszTitle, const std::vector<PrintColumn>& vColumns,
                    int nItems, CListPrinter::CellText fnCellText, const CString& strRange)
{
    GUARD(!vColumns.empty(), false);
    CListPrinter oPages(nItems, std::move(fnCellText));
    CPrintDlg oDlg(pszTitle, rPrinter, oPages);
    oDlg.Columns() = vColumns;
    oDlg.Range(strRange);
    if (oDlg.RunModal(rParent) != IDOK)
        return false;
    oPages.Columns(oDlg.Columns());
    bool bPrinted = false;
    {
        CBusyCursor oBusy;
        CPrinterDC oDC(rPrinter);
        oDC.Orient(oPages);
        bPrinted = oDC.Print(oDlg.JobName(), oPages);
    }
    if (!bPrinted)
        rParent.AlertMsg("The list could not be printed on:\n\n%s",
                         (rPrinter.IsPdf() ? rPrinter.Port() : rPrinter.Device()).c_str());
    return bPrinted;
}
