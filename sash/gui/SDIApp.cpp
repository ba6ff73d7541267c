/*
 * Holds the document and its view for the file commands, and turns the command line into a path.
 */
#include "sash/gui/SDIApp.h"

#include "sash/core/Debug.h"
#include "sash/gui/SDIDoc.h"
#include "sash/gui/View.h"

CSDIApp::CSDIApp(CWnd& rMainWnd, CCmdControl& rCmdControl) : CApp(rMainWnd, rCmdControl)
{
}

CSDIApp::CSDIApp(CWnd& rMainWnd) : CApp(rMainWnd)
{
}

CSDIApp::~CSDIApp()
{
    ASSERT(m_pDoc == nullptr);
    ASSERT(m_pView == nullptr);
}

void CSDIApp::Doc(std::unique_ptr<CSDIDoc> pDoc)
{
    // Replacing the document deletes the old one, so a view of it must be gone by now.
    ASSERT(m_pView == nullptr);
    m_pDoc = std::move(pDoc);
}

void CSDIApp::View(std::unique_ptr<CView> pView)
{
    m_pView = std::move(pView);
}

bool CSDIApp::OnOpen()
{
    return true;
}

bool CSDIApp::OnClose()
{
    return true;
}

CPath CSDIApp::CmdLinePath() const
{
    CPath strPath(m_strCmdLine);
    if (strPath.Length() > 0 && strPath[0] == '"')
        strPath.Delete(0, 1);
    // The length is tested again because a lone quote has already been deleted above.
    if (strPath.Length() > 0 && strPath[strPath.Length() - 1] == '"')
        strPath.Delete(strPath.Length() - 1, 1);
    return strPath;
}
