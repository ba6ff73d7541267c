/*
 * Paints the button from the installed command source and turns its click into a command for the
 * parent.
 */
#include "sash/gui/CmdButton.h"

#include "sash/gui/Brush.h"
#include "sash/gui/CmdSource.h"
#include "sash/gui/DC.h"

void CCmdButton::OnDrawItem(int iID, UINT nAction, UINT nState, CDC& rDC, int /*iItem*/, const CRect& rcItem)
{
    // A change of focus alone repaints nothing.
    if ((nAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    const bool bPressed = (nState & ODS_SELECTED) != 0;
    const bool bEnabled = (nState & (ODS_DISABLED | ODS_GRAYED)) == 0;
    CBrush oFace(CColour::Sys(COLOR_BTNFACE));
    rDC.Fill(rcItem, oFace);
    const int nOffset = bPressed ? 1 : 0;
    // In an item 24 wide the image starts (24 - 16) / 2 = 4 pixels in, or 5 while pressed.
    const int x = rcItem.left + (rcItem.Width() - IMAGE_SIZE) / 2 + nOffset;
    const int y = rcItem.top + (rcItem.Height() - IMAGE_SIZE) / 2 + nOffset;
    if (CCmdSource* pSource = CCmdSource::Installed())
        pSource->DrawCmd(iID, rDC, CRect(x, y, x + IMAGE_SIZE, y + IMAGE_SIZE), bEnabled);
    rDC.Draw3DEdge(rcItem, !bPressed, false);
}

void CCmdButton::OnReflectedMsg(int iCode)
{
    // Posted rather than sent, so the command runs after the click has been handled.
    if (iCode == BN_CLICKED && m_pParent != nullptr)
        m_pParent->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(m_iID), 0), 0);
}
