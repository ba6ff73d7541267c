// CPopupMenu: a menu shown on its own at a point (a context menu). Loaded
// from a menu table, it is the table's first sub-menu and owns the loaded
// menu; taken from another menu (CMenu::Popup) it owns nothing.
#pragma once

#include "sash/gui/Menu.h"

#include <memory>

class CPoint;
class CWnd;

class CPopupMenu : public CMenu
{
public:
    CPopupMenu();
    explicit CPopupMenu(QMenu* hMenu);
    CPopupMenu(CPopupMenu&& rOther) noexcept;
    CPopupMenu& operator=(CPopupMenu&& rOther) noexcept;
    ~CPopupMenu() override;

    // Loads menu nRscID and takes its first sub-menu.
    // REQUIRES: no menu yet; the menu is registered and has a sub-menu first
    void LoadRsc(unsigned nRscID);

    // Shows the menu at rPoint (screen coordinates) over rParent until the
    // user chooses or leaves; returns the chosen command or 0. The command
    // is returned, not sent. REQUIRES: the menu exists
    int TrackMenu(const CWnd& rParent, const CPoint& rPoint);

private:
    struct LaterDelete
    {
        void operator()(QMenu* pMenu) const;
    };

    std::unique_ptr<QMenu, LaterDelete> m_pLoaded;   // the loaded menu when this object loaded it
};
