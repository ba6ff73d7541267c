#include "app/views/print/PrintJob.h"

#include "app/TBKApp.h"
#include "app/views/print/PrintDlg.h"
#include "sash/core/Debug.h"
#include "sash/gui/BusyCursor.h"
#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"

bool CPrintJob::Run(CWnd& rParent, const char* pszTitle, const std::vector<PrintColumn>& vColumns, int nItems,
                    CListPrinter::CellText fnCellText)
{
    GUARD(!vColumns.empty(), false);
    CListPrinter oPages(nItems, std::move(fnCellText));
    CPrinter& rPrinter = CTBKApp::This().Printer();
    CPrintDlg oDlg(pszTitle, rPrinter, oPages);
    oDlg.Columns() = vColumns;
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
