/*
 * Accepts file drops while the window exists, fits the view to the client area and names the open
 * document in the title. A drop goes to the program's CSDICmds, whose OpenFile closes the current
 * document first.
 */
#include "sash/gui/SDIFrame.h"

#include "sash/gui/SDIApp.h"
#include "sash/gui/SDICmds.h"
#include "sash/gui/SDIDoc.h"
#include "sash/gui/View.h"

#include <QWidget>

void CSDIFrame::OnCreate(const CRect& rcClient)
{
    CFrameWnd::OnCreate(rcClient);
    m_hWnd->setAcceptDrops(true);
}

void CSDIFrame::OnDestroy()
{
    if (m_hWnd != nullptr)
        m_hWnd->setAcceptDrops(false);
    CFrameWnd::OnDestroy();
}

void CSDIFrame::OnResize(int iFlag, const CSize& rNewSize)
{
    CFrameWnd::OnResize(iFlag, rNewSize);
    if (View() != nullptr && View()->Exists())
        View()->Move(ClientRect());
}

// A dropped path is opened as a document and nothing else.
void CSDIFrame::OnDropFile(int nFile, const char* pszPath)
{
    if (nFile != 0 || !CApp::Exists() || !CApp::This().HasCmdControl())
        return;
    // A command object of another type ignores the drop.
    if (auto* pCmds = dynamic_cast<CSDICmds*>(&CApp::This().CmdControl()))
        pCmds->OpenFile(CPath(pszPath));
}

void CSDIFrame::UpdateTitle()
{
    if (m_hWnd == nullptr || !CApp::Exists())
        return;
    CString strTitle = CApp::This().Title();
    const auto* pApp = dynamic_cast<const CSDIApp*>(&CApp::This());
    // With the title "App" and the name "x" this gives "App - [x]"; without a document it stays
    // "App".
    if (pApp != nullptr && pApp->Doc() != nullptr)
        strTitle += CString(" - [") + pApp->Doc()->DisplayName() + "]";
    Title(strTitle);
}
