/*
 * Fills a printer's three texts from the system default, a save dialog, the set-up dialog or a
 * scripted answer, and applies them to a toolkit printer. The PDF driver text decides how the port
 * is read: as a file path in raw bytes, or as a location or queue name. A choice replaces the
 * whole object at once, so a cancelled dialog leaves the previous printer as it was.
 */
#include "sash/gui/Printer.h"

#include "sash/gui/BusyCursor.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/QtText.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <optional>

namespace
{
// Label and pattern each end in a NUL; the literal's own terminator then adds the empty string
// that closes the list.
constexpr char PDF_FILES[] = "PDF Files (*.pdf)\0*.pdf\0";

// The print system behind QPrinterInfo on this platform.
#if defined(_WIN32)
constexpr const char* PRINT_SYSTEM = "Windows";
#elif defined(__APPLE__)
constexpr const char* PRINT_SYSTEM = "macOS";
#else
constexpr const char* PRINT_SYSTEM = "CUPS";
#endif
}   // namespace

CPrinter::CPrinter()
{
    // With no default printer the early return leaves all three texts empty, which None() reports.
    const QPrinterInfo oInfo = QPrinterInfo::defaultPrinter();
    if (oInfo.isNull() || oInfo.printerName().isEmpty())
        return;
    m_strDevice = FromQString(oInfo.printerName());
    // The print system stands in for a missing model, since one empty text would make None() true.
    m_strDriver = oInfo.makeAndModel().isEmpty() ? CString(PRINT_SYSTEM) : FromQString(oInfo.makeAndModel());
    // Without a location the queue itself is where the output goes.
    m_strPort = oInfo.location().isEmpty() ? m_strDevice : FromQString(oInfo.location());
}

CPrinter::CPrinter(const char* pszDevice, const char* pszDriver, const char* pszPort)
    : m_strDevice(pszDevice), m_strDriver(pszDriver), m_strPort(pszPort)
{
}

CString CPrinter::Port() const
{
    return IsPdf() ? CPath::DisplayText(m_strPort) : m_strPort;
}

void CPrinter::Configure(QPrinter& rPrinter) const
{
    if (IsPdf())
    {
        // Set explicitly, so the output is PDF even when the path lacks a .pdf suffix.
        rPrinter.setOutputFormat(QPrinter::PdfFormat);
        rPrinter.setOutputFileName(PathToQString(m_strPort));
    }
    else
    {
        rPrinter.setOutputFormat(QPrinter::NativeFormat);
        rPrinter.setPrinterName(ToQString(m_strDevice));
    }
}

bool CPrinter::Ready(const CWnd& rParent, const char* pszProposed)
{
    if (!None())
        return true;
    // The path becomes the port, while PDF_DRIVER fills both device and driver, so IsPdf() holds
    // afterwards.
    CPath strPath;
    if (!CFileDialog::SelectToWrite(rParent, PDF_FILES, "pdf", pszProposed, strPath))
        return false;
    *this = CPrinter(PDF_DRIVER, PDF_DRIVER, strPath);
    return true;
}

bool CPrinter::Select(const CWnd& rParent)
{
    // A scripted answer replaces the dialog entirely; an unconfirmed one changes nothing.
    CUiScript::PrinterAnswer oAnswer;
    if (CUiScript::NextPrinterAnswer(oAnswer))
    {
        if (oAnswer.bConfirm)
            *this = CPrinter(oAnswer.strDevice, oAnswer.strDriver, oAnswer.strPort);
        return oAnswer.bConfirm;
    }

    QPrinter oPrinter;
    // The dialog opens on the current printer and writes the user's choice back into oPrinter.
    Configure(oPrinter);
    // Finding the printers can take a while: the wait cursor shows until
    // the dialog is ready for the user.
    std::optional<CBusyCursor> oBusy(std::in_place);
    QPrintDialog oDialog(&oPrinter, rParent.Handle());
    oDialog.setWindowTitle(QPrintDialog::tr("Print Setup"));
    // Confirming only chooses the printer; nothing prints yet.
    if (auto* pButtons = oDialog.findChild<QDialogButtonBox*>())
        if (QPushButton* pOk = pButtons->button(QDialogButtonBox::Ok))
            pOk->setText(QDialogButtonBox::tr("OK"));
    oBusy.reset();
    if (oDialog.exec() != QDialog::Accepted)
        return false;
    if (oPrinter.outputFormat() == QPrinter::PdfFormat)
        *this = CPrinter(PDF_DRIVER, PDF_DRIVER, PathFromQString(oPrinter.outputFileName()));
    else
    {
        const QPrinterInfo oInfo(oPrinter);
        // Starts from values that need no printer details: on CUPS, a queue "Office" without model
        // or location becomes Office, CUPS, Office.
        CPrinter oChosen(FromQString(oPrinter.printerName()), PRINT_SYSTEM, FromQString(oPrinter.printerName()));
        if (!oInfo.isNull())
        {
            if (!oInfo.makeAndModel().isEmpty())
                oChosen.m_strDriver = FromQString(oInfo.makeAndModel());
            if (!oInfo.location().isEmpty())
                oChosen.m_strPort = FromQString(oInfo.location());
        }
        *this = oChosen;
    }
    return true;
}
