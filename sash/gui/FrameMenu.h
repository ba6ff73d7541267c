// CFrameMenu: a frame window's menu bar, loaded from a menu table and owned:
// it is destroyed when another is loaded, when its owner ends it (Destroy,
// while the toolkit still runs) or with the object. A frame shows it without
// taking it over. The toolkit may delete the menu first (it deletes the
// windows left when the program ends); the object then lets go of it.
#pragma once

#include "sash/gui/Menu.h"
#include "sash/gui/PopupMenu.h"   // Popup gives one

#include <QPointer>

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
    // Destroys the menu held, if any; later, not now, as a menu command may
    // be running from this very menu.
    void Destroy();

private:
    QPointer<QMenu> m_pLoaded;   // the loaded menu, null once the toolkit deleted it
};
