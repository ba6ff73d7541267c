// CPrinter: the printer the program prints on, as three texts: the device
// (the printer's name), the driver (its make and model, or the print system)
// and the port (its location, or its queue). A PDF file is a printer too: the
// driver PDF_DRIVER and the file's path as port, in the file system's bytes.
// All three are empty when there is no printer.
#pragma once

#include "sash/core/String.h"

class CWnd;
class QPrinter;

class CPrinter
{
public:
    static constexpr const char* PDF_DRIVER = "PDF";

    // The system's default printer.
    CPrinter();
    CPrinter(const char* pszDevice, const char* pszDriver, const char* pszPort);

    const CString& Device() const { return m_strDevice; }
    const CString& Driver() const { return m_strDriver; }
    // The port as it is shown: a PDF file's path decoded into the program's text.
    CString Port() const;
    bool IsPdf() const { return m_strDriver == PDF_DRIVER; }

    // Whether it names no printer: the system has none and none was chosen.
    bool None() const { return m_strDevice.Empty() || m_strDriver.Empty() || m_strPort.Empty(); }

    // Makes sure there is somewhere to print: a printer named already is
    // kept; with none, the user names a PDF file to print into (the save
    // dialog, pszProposed offered: "/clubs/Rovers members.pdf"), which
    // becomes this printer. False when he cancels.
    bool Ready(const CWnd& rParent, const char* pszProposed);

    // Shows the print set-up dialog for this printer, owned by rParent; when
    // the user confirms, takes the printer chosen. Returns whether confirmed.
    bool Select(const CWnd& rParent);

    // Points a device of the toolkit at this printer: a PDF file, or the
    // print queue of the device name.
    void Configure(QPrinter& rPrinter) const;

private:
    CString m_strDevice;   // the printer's name
    CString m_strDriver;   // make and model, print system, or PDF_DRIVER
    CString m_strPort;     // location, queue, or the PDF file's path (the file system's bytes)
};
