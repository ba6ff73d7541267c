// CPrinterDC: a context on a printer. Text can be measured and the page
// rectangles read at once; drawing starts with Start and each page lies
// between StartPage and EndPage, the document ending with End (or Abort,
// which leaves no output behind); Print runs a whole CPrintDoc so. A context
// made from a CPrinter owns its printer device; one made over a device the
// toolkit hands out (the print preview's) only draws on it.
#pragma once

#include "sash/gui/DC.h"

class CPrintDoc;
class CPrinter;
class QPrinter;

class CPrinterDC : public CDC
{
public:
    explicit CPrinterDC(const CPrinter& rPrinter);
    // Over a printer device owned by someone else, which outlives the context.
    explicit CPrinterDC(QPrinter& rPrinter);
    ~CPrinterDC() override;

    // Starts the document. REQUIRES: not started
    bool Start(const char* pszTitle);
    // REQUIRES: started (for the four below)
    bool StartPage();
    bool EndPage();
    bool End();
    void Abort();

    // Turns the pages sideways when the document would rather have them so,
    // upright otherwise. REQUIRES: not started
    void Orient(CPrintDoc& rDoc);
    // The whole document under the title: laid out on the printable
    // rectangle, then Start, every page between StartPage and EndPage, and
    // End; Abort when a step fails. Returns whether it all printed.
    // REQUIRES: not started
    bool Print(const char* pszTitle, CPrintDoc& rDoc);

    // (0, 0, HorzRes(), VertRes()).
    CRect PageRect() const;
    // The page rectangle moved in on every side by the device's printing
    // offset (left and right by its x, top and bottom by its y).
    CRect PrintableRect() const;
    // Pages started so far.
    int Pages() const { return m_nPages; }

    QPrinter* Printer() const { return m_pPrinter; }

private:
    QPrinter* m_pPrinter;   // the device, owned by the handle
    int m_nPages;           // pages started
    bool m_bStarted;        // between Start and End or Abort
};
