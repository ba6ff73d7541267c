// CSDIApp: the application object of a single-document program. Besides
// CApp's members it holds the open document and its view (neither owned
// here: the file commands make and delete them); both must be gone when the
// application object is destroyed.
#pragma once

#include "sash/core/Path.h"
#include "sash/gui/App.h"

class CSDIDoc;
class CView;

class CSDIApp : public CApp
{
public:
    CSDIApp(CWnd& rMainWnd, CCmdControl& rCmdControl);
    explicit CSDIApp(CWnd& rMainWnd);
    ~CSDIApp() override;

    // Makes a new, empty document object.
    virtual CSDIDoc* CreateDoc() = 0;
    // Makes the view window for a document.
    virtual CView* CreateView(CSDIDoc& rDoc) = 0;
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

    CSDIDoc* Doc() const { return m_pDoc; }
    void Doc(CSDIDoc* pDoc) { m_pDoc = pDoc; }
    CView* View() const { return m_pView; }
    void View(CView* pView) { m_pView = pView; }

protected:
    CSDIDoc* m_pDoc;   // the open document, or null
    CView* m_pView;    // its view window, or null
};
