#include "sash/gui/PrintPreview.h"

#include "sash/gui/DialogScript.h"
#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"
#include "sash/gui/QtText.h"
#include "sash/gui/Wnd.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

void CPrintPreview::Show(const CWnd& rParent, const CPrinter& rPrinter, const char* pszTitle, CPrintDoc& rDoc)
{
    QPrinter oPrinter(QPrinter::HighResolution);
    rPrinter.Configure(oPrinter);
    oPrinter.setDocName(ToQString(pszTitle));
    CPrinterDC(oPrinter).Orient(rDoc);

    QPrintPreviewDialog oDialog(&oPrinter, rParent.Handle());
    oDialog.setWindowTitle(ToQString(pszTitle));
    // The preview asks again whenever its page set-up changes.
    const CString strTitle(pszTitle);
    QObject::connect(&oDialog, &QPrintPreviewDialog::paintRequested, &oDialog, [&rDoc, &strTitle](QPrinter* pPrinter) {
        CPrinterDC oDC(*pPrinter);
        oDC.Print(strTitle, rDoc);
    });
    // Big enough to read a page: most of the screen the parent is on.
    if (const QScreen* pScreen =
            rParent.Handle() != nullptr ? rParent.Handle()->screen() : QGuiApplication::primaryScreen())
    {
        const QRect rcScreen = pScreen->availableGeometry();
        oDialog.resize(rcScreen.width() * 3 / 4, rcScreen.height() * 7 / 8);
    }
    oDialog.setWindowModality(Qt::ApplicationModal);
    // Showing the window draws its pages.
    oDialog.show();
    if (!CDialogScript::Run(&oDialog))
        oDialog.exec();
}
