/*
 * Runs the file commands on the one document the application holds. New and open first go through
 * FileClose, which may ask to save and can refuse; they then make a document and pass it to Show,
 * which creates its view and links application, document and frame. FileClose takes those links
 * apart again, the view before the document. After a change, Refresh brings the command state and
 * the title up to date.
 */
#include "sash/gui/SDICmds.h"

#include "sash/core/Debug.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/SDIApp.h"
#include "sash/gui/SDIDoc.h"
#include "sash/gui/SDIFrame.h"
#include "sash/gui/View.h"

#include <memory>

CSDIApp& CSDICmds::App()
{
    return static_cast<CSDIApp&>(CApp::This());
}

CSDIFrame* CSDICmds::Frame()
{
    return dynamic_cast<CSDIFrame*>(&CApp::This().MainWnd());
}

CMRUList& CSDICmds::MRUList()
{
    return m_oMRUList;
}

CSDIDoc& CSDICmds::Show(std::unique_ptr<CSDIDoc> pDoc)
{
    // The reference and the raw view pointer are taken before the moves empty their owners. The
    // document is handed over before the view because CSDIApp::Doc asserts that no view is held,
    // so FileClose must have run first.
    CSDIDoc& rDoc = *pDoc;
    std::unique_ptr<CView> pView = App().CreateView(rDoc);
    CView* pShown = pView.get();
    App().Doc(std::move(pDoc));
    App().View(std::move(pView));
    rDoc.View(pShown);
    if (CSDIFrame* pFrame = Frame())
        pFrame->View(pShown);
    return rDoc;
}

void CSDICmds::Refresh()
{
    UpdateUI();
    if (CSDIFrame* pFrame = Frame())
        pFrame->UpdateTitle();
}

// The dialogs start where the user's file is: the open document's folder
// (Save As proposing its name), else the folder of the most recent file.
CPath CSDICmds::StartPath(int nMode) const
{
    const CSDIDoc* pDoc = App().Doc();
    // With /a/b.txt open, Save As starts on that path and Open in its folder; an untitled document
    // falls through to the recent files.
    if (pDoc != nullptr && !pDoc->IsUntitled())
        return nMode == SAVE_MODE ? pDoc->Path() : CPath(pDoc->Path().Directory());
    return m_oMRUList.Count() > 0 ? CPath(CPath(m_oMRUList.Path(0)).Directory()) : CPath();
}

bool CSDICmds::AskPath(int nMode, CPath& rPath) const
{
    return CFileDialog::Select(CApp::This().MainWnd(), nMode, App().FileExts(), App().DefFileExt(),
                               StartPath(nMode).c_str(), rPath);
}

bool CSDICmds::FileNew()
{
    if (!FileClose())
        return false;
    CSDIDoc& rDoc = Show(App().CreateDoc());
    OnFileNew(rDoc);
    Refresh();
    return true;
}

bool CSDICmds::FileOpen()
{
    CPath strPath;
    if (!AskPath(OPEN_MODE, strPath))
        return false;
    return OpenFile(strPath);
}

bool CSDICmds::OpenMRUFile(int iIndex)
{
    CMRUList& rMRU = MRUList();
    GUARD((0 <= iIndex) && (iIndex < rMRU.Count()), false);
    // A copy: opening the file reorders the list.
    const CPath strPath(rMRU.Path(iIndex));
    return OpenFile(strPath);
}

bool CSDICmds::OpenFile(const CPath& rPath)
{
    if (!FileClose())
        return false;
    // The old document is closed by now, so a load that fails leaves none open. The new one is
    // shown and listed only once it has loaded.
    std::unique_ptr<CSDIDoc> pDoc = App().CreateDoc();
    pDoc->Path(rPath);
    if (!pDoc->Load())
        return false;
    CSDIDoc& rDoc = Show(std::move(pDoc));
    MRUList().Add(rDoc.Path());
    OnFileOpened(rDoc);
    Refresh();
    return true;
}

bool CSDICmds::FileSave()
{
    CSDIDoc* pDoc = App().Doc();
    GUARD(pDoc != nullptr, false);
    // FileSaveAs runs the hook and the refresh itself.
    if (pDoc->IsUntitled())
        return FileSaveAs();
    if (!pDoc->Save())
        return false;
    OnFileSaved(*pDoc);
    Refresh();
    return true;
}

// A failed save leaves the document where it was, so its title, its next
// Save and its recent-file entry still name the file it came from.
bool CSDICmds::FileSaveAs()
{
    CSDIDoc* pDoc = App().Doc();
    GUARD(pDoc != nullptr, false);
    CPath strPath;
    if (!CFileDialog::SelectToWrite(CApp::This().MainWnd(), App().FileExts(), App().DefFileExt(),
                                    StartPath(SAVE_MODE).c_str(), strPath))
        return false;
    const CPath strOldPath = pDoc->Path();
    pDoc->Path(strPath);
    if (!pDoc->Save())
    {
        pDoc->Path(strOldPath);
        return false;
    }
    MRUList().Add(strPath);
    OnFileSaved(*pDoc);
    Refresh();
    return true;
}

bool CSDICmds::FileClose()
{
    CSDIDoc* pDoc = App().Doc();
    if (pDoc == nullptr)
        return true;
    if (pDoc->Modified())
    {
        const int nAnswer = CApp::This().MainWnd().QueryMsg("Save changes to: %s?", pDoc->Path().DisplayText().c_str());
        // Yes on an untitled document leads to FileSaveAs, so cancelling that dialog also stops
        // the close; No drops the changes.
        if (nAnswer == IDCANCEL || (nAnswer == IDYES && !FileSave()))
            return false;
    }
    // The hook still finds the document and its view in place. After it, the frame lets go of the
    // view before Destroy, so that a resize can't reach a view that is going.
    OnFileClosed(*pDoc);
    CView* pView = pDoc->View();
    if (CSDIFrame* pFrame = Frame())
        pFrame->View(nullptr);
    pDoc->View(nullptr);
    if (pView != nullptr && pView->Exists())
        pView->Destroy();
    // The view goes first, as CSDIApp::Doc asserts; pDoc must not be used after the second call.
    App().View(nullptr);
    App().Doc(nullptr);
    Refresh();
    return true;
}

void CSDICmds::OnFileNew(CSDIDoc& /*rDoc*/)
{
}

void CSDICmds::OnFileOpened(CSDIDoc& /*rDoc*/)
{
}

void CSDICmds::OnFileSaved(CSDIDoc& /*rDoc*/)
{
}

void CSDICmds::OnFileClosed(CSDIDoc& /*rDoc*/)
{
}
