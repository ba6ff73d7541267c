/*
 * Lays out a table of command buttons and explains them in two ways. The tool tip asks for its
 * text through OnCtrlMsg, and mouse moves seen by ProcessMsg become hints in the status bar. Both
 * look the command up in the installed command source by the button's control ID. The table must
 * be set before the bar is created, since OnCreate lays it out.
 */
#include "sash/gui/ToolBar.h"

#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/CmdSource.h"
#include "sash/gui/DC.h"
#include "sash/gui/StatusBar.h"

#include <QWidget>

#include <cstring>

CToolBar::CToolBar() : m_pButtons(nullptr), m_pStatusBar(nullptr), m_bFiltering(false)
{
}

CToolBar::~CToolBar()
{
    // Needed when the bar goes without OnDestroy having run; m_bFiltering prevents a second
    // removal.
    if (m_bFiltering && CApp::Exists())
        CApp::This().MsgThread().RemoveFilter(*this);
}

void CToolBar::Buttons(const ButtonEntry* pTable)
{
    ASSERT(pTable != nullptr);
    m_pButtons = pTable;
}

void CToolBar::GetClassParams(ClassParams& rParams)
{
    CCtrlWnd::GetClassParams(rParams);
    rParams.iBackground = COLOR_BTNFACE + 1;
}

void CToolBar::OnCreate(const CRect& rcClient)
{
    CCtrlWnd::OnCreate(rcClient);
    // The tool tip must exist before LayOut, because AddTool asserts its window.
    m_ToolTip.Create(*this);
    LayOut();
    if (CApp::Exists() && !m_bFiltering)
    {
        CApp::This().MsgThread().AddFilter(*this);
        m_bFiltering = true;
    }
}

void CToolBar::OnDestroy()
{
    if (m_bFiltering && CApp::Exists())
        CApp::This().MsgThread().RemoveFilter(*this);
    m_bFiltering = false;
    CCtrlWnd::OnDestroy();
}

void CToolBar::LayOut()
{
    int x = FIRST_X;
    for (const ButtonEntry* p = m_pButtons; p != nullptr && p->iCmdID != 0; ++p)
    {
        // Skips the entry before its null button is used. Button, separator, button gives x = 12,
        // then 36 + 12 = 48.
        if (p->iCmdID == -1)
        {
            x += SEPARATOR;
            continue;
        }
        // The command serves as the control ID, which is how CtrlID later yields the command.
        p->pButton->Create(*this, p->iCmdID, CRect(x, BUTTON_Y, x + BUTTON_SIZE, BUTTON_Y + BUTTON_SIZE));
        m_ToolTip.AddTool(*this, *p->pButton, LPSTR_TEXTCALLBACK);
        x += BUTTON_SIZE;
    }
}

void CToolBar::OnPaint(CDC& rDC)
{
    rDC.Draw3DEdge(ClientRect(), true, false);
}

LRESULT CToolBar::OnCtrlMsg(NMHDR& rNMHdr)
{
    if (rNMHdr.code != TTN_NEEDTEXT)
        return CCtrlWnd::OnCtrlMsg(rNMHdr);
    auto& rInfo = reinterpret_cast<NMTTDISPINFO&>(rNMHdr);
    ASSERT((rInfo.uFlags & TTF_IDISHWND) != 0);
    CCmdSource* pSource = CCmdSource::Installed();
    const CString strText = pSource && rInfo.hwndTool ? pSource->CmdToolTipStr(CtrlID(rInfo.hwndTool)) : CString();
    // strncpy adds no terminator when the text fills the space, so the last byte is set by hand
    // and longer text is cut.
    std::strncpy(rInfo.szText, strText, sizeof(rInfo.szText) - 1);
    rInfo.szText[sizeof(rInfo.szText) - 1] = '\0';
    return 0;
}

bool CToolBar::ProcessMsg(MSG& rMsg)
{
    if (rMsg.message != WM_MOUSEMOVE || m_hWnd == nullptr || rMsg.hwnd == nullptr)
        return false;
    // Over a gap between buttons childAt gives null, so ShowHint sends an empty hint and the idle
    // text returns.
    if (rMsg.hwnd == m_hWnd)
        ShowHint(m_hWnd->childAt(GET_X_LPARAM(rMsg.lParam), GET_Y_LPARAM(rMsg.lParam)));
    else if (rMsg.hwnd->parentWidget() == m_hWnd)
        ShowHint(rMsg.hwnd);
    return false;
}

void CToolBar::ShowHint(QWidget* hButton)
{
    CCmdSource* pSource = CCmdSource::Installed();
    const CString strHint = pSource && hButton ? pSource->CmdHintStr(CtrlID(hButton)) : CString();
    if (m_pStatusBar != nullptr && m_pStatusBar->Exists())
        m_pStatusBar->Hint(strHint);
}
