/*
 * Reads and changes a menu through a borrowed QMenu, so copies of a CMenu act on the same menu.
 * Calls by position go through ItemAt, calls by command number through CMenuLink::FindCmd; when
 * either finds nothing, setters change nothing and the text and state getters answer empty or
 * false. ModifyPopup alone adds and removes items.
 */
#include "sash/gui/Menu.h"

#include "sash/core/Debug.h"
#include "sash/gui/PopupMenu.h"
#include "sash/gui/QtText.h"

#include <QAction>
#include <QMenu>

// Separators and sub-menus are actions too, so they count as positions.
int CMenu::ItemCount() const
{
    ASSERT(m_hMenu != nullptr);
    return m_hMenu != nullptr ? static_cast<int>(m_hMenu->actions().size()) : 0;
}

QAction* CMenu::ItemAt(int iPos) const
{
    GUARD(m_hMenu != nullptr, nullptr);
    if (iPos < 0 || iPos >= ItemCount())
        return nullptr;
    return m_hMenu->actions().at(iPos);
}

CPopupMenu CMenu::Popup(int iPos) const
{
    QAction* pItem = ItemAt(iPos);
    QMenu* pSub = pItem != nullptr ? pItem->menu() : nullptr;
    ASSERT(pSub != nullptr);
    return CPopupMenu(pSub);
}

void CMenu::ModifyPopup(int iPos, const CPopupMenu& rPopup, const char* pszText)
{
    // Fetched before the insertion, after which iPos names the copy.
    QAction* pOld = ItemAt(iPos);
    ASSERT((0 <= iPos) && (iPos < ItemCount()));
    GUARD(rPopup.Exists());
    if (pOld == nullptr)
        return;
    // A copy, because the pop-up's own menu may be reloaded or destroyed by
    // its owner while this menu still shows it.
    QMenu* pCopy = CMenuLink::Copy(rPopup.Handle(), m_hMenu, pszText);
    // The old action marks the place, so it must still be in the menu here: A, B, C with iPos 1
    // becomes A, copy, B, C and then A, copy, C.
    m_hMenu->insertAction(pOld, pCopy->menuAction());
    // This only takes the action off the list. A sub-menu owns its menuAction, so deleting the
    // sub-menu deletes the item with it; whatever has another parent is left to that parent.
    m_hMenu->removeAction(pOld);
    // Deleted later: the old pop-up may be the one whose command is running.
    if (QMenu* pOldSub = pOld->menu(); pOldSub != nullptr && pOldSub->parent() == m_hMenu)
        pOldSub->deleteLater();
    else if (pOld->parent() == m_hMenu)
        pOld->deleteLater();
}

CString CMenu::ItemText(int iPos) const
{
    const QAction* pItem = ItemAt(iPos);
    return pItem != nullptr ? FromQString(pItem->text()) : CString();
}

int CMenu::ItemID(int iPos) const
{
    return CMenuLink::CmdID(ItemAt(iPos));
}

void CMenu::EnablePopup(int iPos, bool bEnable)
{
    ASSERT((0 <= iPos) && (iPos < ItemCount()));
    if (QAction* pItem = ItemAt(iPos))
        pItem->setEnabled(bEnable);
}

bool CMenu::IsPopupEnabled(int iPos) const
{
    ASSERT((0 <= iPos) && (iPos < ItemCount()));
    const QAction* pItem = ItemAt(iPos);
    return pItem != nullptr && pItem->isEnabled();
}

void CMenu::ItemText(int iCmdID, const char* pszText)
{
    ASSERT(m_hMenu != nullptr);
    if (QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID))
        pItem->setText(ToQString(pszText));
}

// Has a name of its own because ItemText(int) already takes a position.
CString CMenu::CmdText(int iCmdID) const
{
    ASSERT(m_hMenu != nullptr);
    const QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID);
    return pItem != nullptr ? FromQString(pItem->text()) : CString();
}

void CMenu::EnableItem(int iCmdID, bool bEnable)
{
    ASSERT(m_hMenu != nullptr);
    if (QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID))
        pItem->setEnabled(bEnable);
}

void CMenu::CheckItem(int iCmdID, bool bCheck)
{
    ASSERT(m_hMenu != nullptr);
    if (QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID))
    {
        // Must come first: Qt ignores setChecked on an action that is not checkable. The item
        // stays checkable when the mark is cleared.
        pItem->setCheckable(true);
        pItem->setChecked(bCheck);
    }
}

bool CMenu::IsItemEnabled(int iCmdID) const
{
    ASSERT(m_hMenu != nullptr);
    const QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID);
    return pItem != nullptr && pItem->isEnabled();
}

bool CMenu::IsItemChecked(int iCmdID) const
{
    ASSERT(m_hMenu != nullptr);
    const QAction* pItem = CMenuLink::FindCmd(m_hMenu, iCmdID);
    return pItem != nullptr && pItem->isChecked();
}
