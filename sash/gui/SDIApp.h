// CSDIApp: the application object of a single-document program. Besides
// CApp's members it owns the open document and its view, which the file
// commands make through CreateDoc and CreateView and hand over here; both
// must be gone (the document closed) when the application object is
// destroyed.
#pragma once

#include "sash/core/Path.h"
#include "sash/gui/App.h"

#include <memory>

class CSDIDoc;
class CView;

class CSDIApp : public CApp
{
public:
    CSDIApp(CWnd& rMainWnd, CCmdControl& rCmdControl);
    explicit CSDIApp(CWnd& rMainWnd);
    ~CSDIApp() override;

    // Makes a new, empty document object.
    virtual std::unique_ptr<CSDIDoc> CreateDoc() = 0;
    // Makes the view window for a document.
    virtual std::unique_ptr<CView> CreateView(CSDIDoc& rDoc) = 0;
    // The file-dialog filter: pairs of NUL-terminated description and
    // pattern, ending with an empty string.
    virtual const char* FileExts() const = 0;
    // The default extension, without its dot.
    virtual const char* DefFileExt() const = 0;

    bool OnOpen() override;
    bool OnClose() override;

    // The path the command line names: all of it, less one leading and one
    // trailing double quote; empty for an empty command line.
    CPath CmdLinePath() const;

    // The open document and its view, or null.
    CSDIDoc* Doc() const { return m_pDoc.get(); }
    CView* View() const { return m_pView.get(); }
    // Takes the document or the view over; the one held before goes (null:
    // none is held any more).
    // REQUIRES (Doc): no view is held; the view goes before its document
    void Doc(std::unique_ptr<CSDIDoc> pDoc);
    void View(std::unique_ptr<CView> pView);

private:
    std::unique_ptr<CSDIDoc> m_pDoc;   // the open document, or null
    std::unique_ptr<CView> m_pView;    // its view window, or null
};
