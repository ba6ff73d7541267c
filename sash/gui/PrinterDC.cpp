/*
 * Runs a print job on a QPrinter through the painter data of the base context. Print has the
 * document lay itself out, then takes it through Start, the page calls and End, turning to Abort
 * when a page fails. m_bStarted ties the calls together: Start sets it once painting has begun,
 * and End and Abort clear it. Orient belongs before Print, because turning the page changes the
 * rectangle that the layout receives.
 */
#include "sash/gui/PrinterDC.h"

#include "sash/core/Debug.h"
#include "sash/gui/DCData.h"
#include "sash/gui/PrintDoc.h"
#include "sash/gui/Printer.h"
#include "sash/gui/QtText.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>

namespace
{
std::unique_ptr<DCData> PrinterData(const CPrinter& rPrinter)
{
    auto pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    rPrinter.Configure(*pPrinter);
    auto pData = std::make_unique<DCData>(pPrinter.get(), QApplication::font());
    // The raw pointer was handed over above, before this move empties pPrinter; the QPrinter
    // itself stays at the same address.
    pData->pOwnDevice = std::move(pPrinter);
    return pData;
}
}   // namespace

CPrinterDC::CPrinterDC(const CPrinter& rPrinter)
    : CDC(PrinterData(rPrinter), nullptr), m_pPrinter(nullptr), m_nPages(0), m_bStarted(false)
{
    m_pPrinter = static_cast<QPrinter*>(m_hDC->pOwnDevice.get());
}

CPrinterDC::CPrinterDC(QPrinter& rPrinter)
    : CDC(std::make_unique<DCData>(&rPrinter, QApplication::font()), nullptr), m_pPrinter(&rPrinter), m_nPages(0),
      m_bStarted(false)
{
}

CPrinterDC::~CPrinterDC()
{
    // A document still open is ended, not aborted, so its output is kept.
    if (m_bStarted)
        End();
}

bool CPrinterDC::Start(const char* pszTitle)
{
    GUARD(!m_bStarted, false);
    m_pPrinter->setDocName(ToQString(pszTitle));
    m_nPages = 0;
    m_bStarted = m_hDC->Begin(m_pPrinter);
    return m_bStarted;
}

// The painter opens the first page when the document starts; every later
// page is a new page of the device.
bool CPrinterDC::StartPage()
{
    GUARD(m_bStarted, false);
    ++m_nPages;
    return m_nPages == 1 || m_pPrinter->newPage();
}

// Sends nothing to the device, since the page break comes with the next StartPage; the result only
// tells whether drawing is still active.
bool CPrinterDC::EndPage()
{
    ASSERT(m_bStarted);
    return m_bStarted && m_hDC->Drawing();
}

bool CPrinterDC::End()
{
    GUARD(m_bStarted, false);
    // Cleared first, so the destructor does not end the document again even when End fails.
    m_bStarted = false;
    return m_hDC->End();
}

// Nothing of an abandoned document may remain: a file the device was
// writing goes with it. A device someone else owns (the preview's) writes
// no file, so whatever its file name names is left alone.
void CPrinterDC::Abort()
{
    GUARD(m_bStarted);
    m_bStarted = false;
    m_pPrinter->abort();
    m_hDC->End();
    const bool bOwnDevice = m_hDC->pOwnDevice != nullptr;
    if (bOwnDevice && m_pPrinter->outputFormat() == QPrinter::PdfFormat && !m_pPrinter->outputFileName().isEmpty())
        QFile::remove(m_pPrinter->outputFileName());
}

void CPrinterDC::Orient(CPrintDoc& rDoc)
{
    GUARD(!m_bStarted);
    // Set upright first, so that PrintableRect measures a portrait page whatever the orientation
    // was before.
    m_pPrinter->setPageOrientation(QPageLayout::Portrait);
    if (rDoc.Landscape(*this, PrintableRect()))
        m_pPrinter->setPageOrientation(QPageLayout::Landscape);
}

bool CPrinterDC::Print(const char* pszTitle, CPrintDoc& rDoc)
{
    GUARD(!m_bStarted, false);
    const int nPages = rDoc.Paginate(*this, PrintableRect());
    // A failed Start leaves no document open, so there is nothing to abort.
    if (!Start(pszTitle))
        return false;
    for (int nPage = 0; nPage < nPages; ++nPage)
    {
        if (!StartPage())
        {
            Abort();
            return false;
        }
        rDoc.DrawPage(*this, nPage);
        if (!EndPage())
        {
            Abort();
            return false;
        }
    }
    return End();
}

CRect CPrinterDC::PageRect() const
{
    return CRect(0, 0, HorzRes(), VertRes());
}

CRect CPrinterDC::PrintableRect() const
{
    // Only the paint rectangle's offset is used. With a page of 4000 by 6000 and an offset of
    // (100, 150), the result is (100, 150, 3900, 5850).
    const QRect rcPaint = m_pPrinter->pageLayout().paintRectPixels(m_pPrinter->resolution());
    CRect rcPage = PageRect();
    return rcPage.Inflate(-rcPaint.x(), -rcPaint.y());
}
