// CMenuLink: where the toolkit's menus meet the framework. It builds menus
// from menu tables, and turns what the user does in a menu into the
// messages of the window the menu is attached to: a chosen command becomes
// WM_COMMAND (posted, as a menu posts it), a highlighted item WM_MENUSELECT
// and the closing of the whole menu WM_MENUSELECT with the flags 0xFFFF.
// Each item keeps its command number; each sub-menu belongs to the menu it
// sits in (a toolkit child), so deleting the top menu deletes all of it.
#pragma once

#include "sash/gui/Resources.h"
#include "sash/gui/WinDefs.h"

class QAction;
class QMenu;
class QString;

class CMenuLink
{
public:
    // A new top menu (no parent) from the table; the caller owns it.
    // REQUIRES: pTable != nullptr
    static QMenu* Build(const CResources::MenuItem* pTable);
    // A deep copy of a menu, made a sub-menu of pParent with this title.
    // REQUIRES: pSource != nullptr, pParent != nullptr
    static QMenu* Copy(const QMenu* pSource, QMenu* pParent, const char* pszTitle);

    // The window whose messages the menu's items send (null: none). The
    // link goes by itself when the window's widget goes.
    static void Owner(QMenu* pTopMenu, QWidget* pOwner);
    static QWidget* Owner(const QMenu* pMenu);

    // The command number of an item, 0 for a separator or a sub-menu.
    static int CmdID(const QAction* pAction);
    // The first item with the command, searching sub-menus depth first, or null.
    static QAction* FindCmd(const QMenu* pMenu, int iCmdID);

    // While a pop-up menu is tracked, chosen commands are returned to the
    // tracker instead of being sent.
    class Tracking
    {
    public:
        Tracking();
        ~Tracking();
        Tracking(const Tracking&) = delete;
        Tracking& operator=(const Tracking&) = delete;
    };

    // The messages of a highlighted item of pMenu (also used for the menu
    // bar, whose items are those of the top menu).
    static void Hovered(const QMenu* pMenu, QAction* pAction);
    static void Closed(const QMenu* pMenu);

private:
    // Adds the lines up to the END that closes this menu, leaving rpItem on it.
    // Connects a menu's highlighting and closing to its owner.
    static void Wire(QMenu* pMenu);
    static void AddTable(QMenu* pMenu, const CResources::MenuItem*& rpItem);
    static QMenu* AddPopup(QMenu* pMenu, const QString& strTitle);
    static QAction* AddItem(QMenu* pMenu, const QString& strText, int iCmdID);
    static const QMenu* TopMenu(const QMenu* pMenu);
};

// Menu flags.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_SYSMENU = 0x2000;
// The flags of WM_MENUSELECT when the menu closed.
constexpr UINT MF_MENUCLOSED = 0xFFFF;
