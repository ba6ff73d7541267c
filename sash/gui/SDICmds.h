// CSDICmds: the file commands of a single-document program (new, open,
// save, save as, close and the recently used files) with their questions to
// the user. The program's command object derives from it and puts these
// handlers in its table. The document and its view are made through the
// application (CreateDoc, CreateView) and handed over to it, which holds
// them until the document closes here; the frame is the application's main
// window.
#pragma once

#include "sash/core/Path.h"
#include "sash/gui/CmdCtrl.h"
#include "sash/gui/MRUList.h"

#include <memory>

class CSDIApp;
class CSDIDoc;
class CSDIFrame;

class CSDICmds : public CCmdControl
{
public:
    static constexpr int OPEN_MODE = 0;   // the modes of the file dialog
    static constexpr int SAVE_MODE = 1;

    explicit CSDICmds(const CmdEntry* pCmdTable) : CCmdControl(pCmdTable) {}

    // Each returns false when it did not complete (refused, cancelled or failed).
    bool FileNew();
    bool FileOpen();
    // REQUIRES: 0 <= iIndex < the recently used list's count
    bool OpenMRUFile(int iIndex);
    bool OpenFile(const CPath& rPath);
    // REQUIRES: a document is open (for both)
    bool FileSave();
    bool FileSaveAs();
    // True when no document is left open.
    bool FileClose();

    // The application's recently used files.
    CMRUList& MRUList();

    // Hooks, after the framework has done its part; nothing by default.
    virtual void OnFileNew(CSDIDoc& rDoc);
    virtual void OnFileOpened(CSDIDoc& rDoc);
    virtual void OnFileSaved(CSDIDoc& rDoc);
    virtual void OnFileClosed(CSDIDoc& rDoc);

protected:
    static CSDIApp& App();
    // The main window as a single-document frame, or null when it is none.
    static CSDIFrame* Frame();
    // UpdateUI, then the title.
    void Refresh();

private:
    // Makes the view of the document and hands both to the application;
    // returns the document, now the application's.
    CSDIDoc& Show(std::unique_ptr<CSDIDoc> pDoc);
    bool AskPath(int nMode, CPath& rPath) const;
    CPath StartPath(int nMode) const;

    // Stands in for the application's list until the application object
    // holds one (see MRUList).
    CMRUList m_oMRUList{4};   // the recently used files
};
