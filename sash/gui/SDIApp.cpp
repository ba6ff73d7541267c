/*
 * Starts without document or view, adds no work of its own to opening and closing, and strips
 * quotes from the command line.
 */
#include "sash/gui/SDIApp.h"

#include "sash/core/Debug.h"

CSDIApp::CSDIApp(CWnd& rMainWnd, CCmdControl& rCmdControl)
    : CApp(rMainWnd, rCmdControl), m_pDoc(nullptr), m_pView(nullptr)
{
}

CSDIApp::CSDIApp(CWnd& rMainWnd) : CApp(rMainWnd), m_pDoc(nullptr), m_pView(nullptr)
{
}

CSDIApp::~CSDIApp()
{
    ASSERT(m_pDoc == nullptr);
    ASSERT(m_pView == nullptr);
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
    // The length is tested again because a lone quote is already gone by now.
    if (strPath.Length() > 0 && strPath[strPath.Length() - 1] == '"')
        strPath.Delete(strPath.Length() - 1, 1);
    return strPath;
}
