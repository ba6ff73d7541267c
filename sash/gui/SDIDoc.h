// CSDIDoc: the document of a single-document program, with the view that
// shows it (not owned: the file commands make and delete both, and the view
// must be gone before the document).
#pragma once

#include "sash/gui/Doc.h"

class CView;

class CSDIDoc : public CDoc
{
public:
    CSDIDoc() : m_pView(nullptr) {}
    ~CSDIDoc() override;

    CView* View() const { return m_pView; }
    void View(CView* pView) { m_pView = pView; }

protected:
    CView* m_pView;   // the view showing the document, or null; not owned
};
