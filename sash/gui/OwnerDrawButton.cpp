/*
 * Packs the button's Qt state into a draw record on the stack and sends its address to the parent,
 * so the drawing must finish within the paint event.
 */
#include "sash/gui/OwnerDrawButton.h"

#include "sash/gui/DC.h"
#include "sash/gui/Wnd.h"

#include <QPainter>

COwnerDrawButton::COwnerDrawButton(QWidget* pParent) : QPushButton(pParent)
{
}

void COwnerDrawButton::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter oPainter(this);
    CDC oDC(oPainter, this);
    UINT nState = 0;
    if (isDown())
        nState |= ODS_SELECTED;
    if (!isEnabled())
        nState |= ODS_DISABLED;
    if (hasFocus())
        nState |= ODS_FOCUS;
    DRAWITEMSTRUCT oItem{ODT_BUTTON,   static_cast<UINT>(CWnd::CtrlID(this)), 0, ODA_DRAWENTIRE, nState, this,
                         oDC.Handle(), CRect(0, 0, width(), height()),        0};
    // The base class's paintEvent is not called, so a button without a parent stays unpainted.
    if (parentWidget() != nullptr)
        CWnd(parentWidget()).SendMessage(WM_DRAWITEM, oItem.CtlID, reinterpret_cast<LPARAM>(&oItem));
}
