// CPrintPreview: the toolkit's print-preview window over a document, laid
// out on the pages of a printer: the document's own page painter draws what
// the preview shows, page by page, so it looks exactly as it will print.
// Modal; goes through the dialog seam (a scripted test gets the window once
// its pages are drawn and closes it). Holds nothing.
#pragma once

class CPrintDoc;
class CPrinter;
class CWnd;

class CPrintPreview
{
public:
    // Shows the document's pages as rPrinter would print them (with no
    // printer, on the toolkit's default page) under the title; returns
    // when the window is closed. Its print button prints the document.
    static void Show(const CWnd& rParent, const CPrinter& rPrinter, const char* pszTitle, CPrintDoc& rDoc);
};
