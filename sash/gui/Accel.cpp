/*
 * Turns key-down messages into WM_COMMAND messages by way of a registered accelerator table.
 * Translate combines the message's key with the held modifiers, asks FindCmd for the command, and
 * checks the window's menu bar before sending it. LoadRsc must have set the table first; without
 * one no key is taken.
 */
#include "sash/gui/Accel.h"

#include "sash/core/Debug.h"
#include "sash/gui/MenuLink.h"
#include "sash/gui/Wnd.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace
{
// Masks out FVIRTKEY and other entry flags, leaving only what ModifierFlags can produce.
constexpr UINT MODIFIER_FLAGS = FSHIFT | FCONTROL | FALT;

UINT ModifierFlags(Qt::KeyboardModifiers eModifiers)
{
    UINT nFlags = 0;
    if (eModifiers & Qt::ShiftModifier)
        nFlags |= FSHIFT;
    if (eModifiers & Qt::ControlModifier)
        nFlags |= FCONTROL;
    if (eModifiers & Qt::AltModifier)
        nFlags |= FALT;
    return nFlags;
}

// The modifiers held with the key: the event's own when there is one.
UINT MsgModifiers(const MSG& rMsg)
{
    if (rMsg.pEvent != nullptr && rMsg.pEvent->type() == QEvent::KeyPress)
        return ModifierFlags(static_cast<const QKeyEvent*>(rMsg.pEvent)->modifiers());
    return ModifierFlags(QGuiApplication::keyboardModifiers());
}
// Whether the command can be chosen from the items: false when it is there
// only disabled or inside disabled pop-ups; true when it is not there.
enum class ItemState
{
    MISSING,
    ENABLED,
    DISABLED
};

// Searches depth first. One enabled occurrence wins at once, while a disabled one is only
// remembered, since the same command may appear enabled further on.
ItemState CmdState(const QList<QAction*>& lstItems, int iCmdID)
{
    ItemState eState = ItemState::MISSING;
    for (const QAction* pItem : lstItems)
    {
        if (pItem->menu() != nullptr)
        {
            const ItemState eInside = CmdState(pItem->menu()->actions(), iCmdID);
            if (eInside == ItemState::MISSING)
                continue;
            // An enabled item counts only if the pop-up holding it is enabled as well, at every
            // level.
            if (eInside == ItemState::ENABLED && pItem->isEnabled())
                return ItemState::ENABLED;
            eState = ItemState::DISABLED;
        }
        else if (CMenuLink::CmdID(pItem) == iCmdID)
        {
            if (pItem->isEnabled())
                return ItemState::ENABLED;
            eState = ItemState::DISABLED;
        }
    }
    return eState;
}

bool DisabledInMenuBar(QWidget* hWnd, int iCmdID)
{
    // menuWidget returns null when there is no bar, whereas QMainWindow::menuBar would create one.
    const auto* pWindow = qobject_cast<QMainWindow*>(hWnd);
    const QWidget* pBar = pWindow != nullptr ? pWindow->menuWidget() : nullptr;
    return pBar != nullptr && CmdState(pBar->actions(), iCmdID) == ItemState::DISABLED;
}
}   // namespace

void CAccel::LoadRsc(unsigned nRscID)
{
    GUARD(m_pTable == nullptr);
    const CResources::AccelEntry* pTable = CResources::Accel(nRscID);
    ASSERT(pTable != nullptr);
    m_pTable = pTable;
}

int CAccel::FindCmd(UINT nKey, UINT nModifiers) const
{
    if (m_pTable == nullptr)
        return 0;
    // The table ends at the entry with command 0, which is why 0 can mean "not found".
    for (const CResources::AccelEntry* pEntry = m_pTable; pEntry->iCmdID != 0; ++pEntry)
        if ((pEntry->nFlags & FVIRTKEY) && pEntry->nKey == nKey && (pEntry->nFlags & MODIFIER_FLAGS) == nModifiers)
            return pEntry->iCmdID;
    return 0;
}

bool CAccel::Translate(QWidget* hWnd, const MSG& rMsg) const
{
    if (m_pTable == nullptr || hWnd == nullptr || rMsg.message != WM_KEYDOWN)
        return false;
    const int iCmdID = FindCmd(static_cast<UINT>(rMsg.wParam), MsgModifiers(rMsg));
    if (iCmdID == 0)
        return false;
    // The key still counts as taken, so the caller does not treat it as ordinary input.
    if (DisabledInMenuBar(hWnd, iCmdID))
        return true;
    CWnd(hWnd).SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(iCmdID), 1), 0);
    return true;
}
