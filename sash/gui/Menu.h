// CMenu: a wrapper of a menu handle (the toolkit's QMenu), reaching its items
// by position and by command number. A CMenu never owns its menu; the
// kinds that load menus (CFrameMenu, CPopupMenu) own what they load.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/MenuLink.h"

class CPopupMenu;
class QAction;
class QMenu;

class CMenu
{
public:
    CMenu() : m_hMenu(nullptr) {}
    explicit CMenu(QMenu* hMenu) : m_hMenu(hMenu) {}
    CMenu(const CMenu&) = default;
    CMenu& operator=(const CMenu&) = default;
    virtual ~CMenu() = default;

    QMenu* Handle() const { return m_hMenu; }
    bool Exists() const { return m_hMenu != nullptr; }

    // REQUIRES: the menu exists (for all that follow)
    int ItemCount() const;
    // The sub-menu at a position, not owned. REQUIRES: there is one at iPos
    CPopupMenu Popup(int iPos) const;
    // Puts a copy of the pop-up at the position, with the text; the item
    // that was there goes (with its sub-menu when this menu owns it).
    // REQUIRES: 0 <= iPos < ItemCount(), the pop-up exists
    void ModifyPopup(int iPos, const CPopupMenu& rPopup, const char* pszText);
    // The text of the item at the position (empty when there is none).
    CString ItemText(int iPos) const;
    // The command at the position: 0 for a separator or a sub-menu.
    int ItemID(int iPos) const;
    // The item at the position, a pop-up too. REQUIRES: 0 <= iPos < ItemCount()
    void EnablePopup(int iPos, bool bEnable);
    bool IsPopupEnabled(int iPos) const;

    // By command number, searching sub-menus too; a number that is not
    // in the menu changes nothing.
    void ItemText(int iCmdID, const char* pszText);
    // The text of the command's item; empty when the menu has none.
    CString CmdText(int iCmdID) const;
    void EnableItem(int iCmdID, bool bEnable);
    void CheckItem(int iCmdID, bool bCheck);
    bool IsItemEnabled(int iCmdID) const;
    bool IsItemChecked(int iCmdID) const;

protected:
    QAction* ItemAt(int iPos) const;

    QMenu* m_hMenu;   // the menu, or null; not owned here
};
