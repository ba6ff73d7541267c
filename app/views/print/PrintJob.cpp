/*
 * Takes one list from the print dialog to the printer. The same page painter serves the dialog's
 * preview and the final job, so its heading and TOTAL test are set before the dialog opens and its
 * columns after OK.
 */
#include "app/views/print/PrintJob.h"

#include "app/views/ViewHost.h"
#include "app/views/common/ClubFileNames.h"
#include "app/views/print/PrintDlg.h"
#include "sash/core/Date.h"
#include "sash/core/Debug.h"
#include "sash/gui/BusyCursor.h"
#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"

CPageHeading CPrintJob::Heading(const CViewHost& rHost, const char* pszTitle, const CDate& rToday)
{
    const CString strDate = rToday.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR);
    return CPageHeading(rHost.ClubName(), pszTitle, strDate);
}

bool CPrintJob::Run(CWnd& rParent, CViewHost& rHost, const List& rList)
{
    GUARD(!rList.vColumns.empty(), false);
    CListPrinter oPages(rList.nItems, rList.fnCellText);
    oPages.TotalRows(rList.fnIsTotal);
    oPages.Heading(Heading(rHost, rList.pszTitle, CDate::Today()));
    CPrinter& rPrinter = rHost.Printer();
    CPrintDlg oDlg(rList.pszTitle, rPrinter, oPages);
    oDlg.Columns() = rList.vColumns;
    oDlg.Range(rList.strRange);
    if (oDlg.RunModal(rParent) != IDOK)
        return false;
    // Replaces whatever columns a preview left in the painter.
    oPages.Columns(oDlg.Columns());
    // A PDF file named for want of a printer serves this job only.
    CPrinter oTarget = rPrinter;
    // Comes before the busy cursor, since it may have to ask the user for a file.
    if (!oTarget.Ready(rParent, CClubFileNames::Proposed(rHost, rList.pszFileWord, "pdf")))
        return false;
    bool bPrinted = false;
    {
        // The block ends the busy cursor and the printer context before any failure message
        // appears.
        CBusyCursor oBusy;
        CPrinterDC oDC(oTarget);
        // The page's orientation has to be settled before Print lays the pages out on it.
        oDC.Orient(oPages);
        bPrinted = oDC.Print(oDlg.JobName(), oPages);
    }
    if (!bPrinted)
        rParent.AlertMsg("The list could not be printed on:\n\n%s",
                         (oTarget.IsPdf() ? oTarget.Port() : oTarget.Device()).c_str());
    return bPrinted;
}
