// CFrameMenu: a frame window's menu bar, loaded from a menu table and owned:
// it is destroyed with the object or when another is loaded. A frame shows
// it without taking it over.
#pragma once

#include "sash/gui/Menu.h"
#include "sash/gui/PopupMenu.h"   // Popup gives one

class CFrameMenu : public CMenu
{
public:
    CFrameMenu() = default;
    CFrameMenu(const CFrameMenu&) = delete;
    CFrameMenu& operator=(const CFrameMenu&) = delete;
    ~CFrameMenu() override;

    // Destroys the menu held, then loads menu nRscID.
    // REQUIRES: the menu is registered
    void LoadRsc(unsigned nRscID);

private:
    void Destroy();
};
