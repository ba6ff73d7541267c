// CPrintDoc: a document that prints page by page: it lays its pages out on
// a printer context's page and then draws any one of them. The same
// document serves the printer and the print preview, so what the preview
// shows is what prints. Holds nothing; a derived document keeps its layout.
#pragma once

class CDC;
class CRect;

class CPrintDoc
{
public:
    virtual ~CPrintDoc() = default;

    // Whether the document would rather have its pages turned sideways,
    // asked with the page upright (rcPage in the context's device units).
    virtual bool Landscape(const CDC& /*rDC*/, const CRect& /*rcPage*/) { return false; }

    // Lays the pages out inside rcPage of the context (in its device
    // units); returns how many there are.
    virtual int Paginate(const CDC& rDC, const CRect& rcPage) = 0;
    // Draws page nPage (from 0) of the last layout.
    virtual void DrawPage(CDC& rDC, int nPage) = 0;
};
