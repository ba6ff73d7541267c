#include "sash/gui/FrameMenu.h"

#include "sash/core/Debug.h"

#include <QMenu>

CFrameMenu::~CFrameMenu()
{
    Destroy();
}

void CFrameMenu::LoadRsc(unsigned nRscID)
{
    Destroy();
    const CResources::MenuItem* pTable = CResources::Menu(nRscID);
    ASSERT(pTable != nullptr);
    if (pTable != nullptr)
        m_hMenu = CMenuLink::Build(pTable);
}

// Later, not now: a menu command may be running from this very menu.
void CFrameMenu::Destroy()
{
    if (m_hMenu != nullptr)
        m_hMenu->deleteLater();
    m_hMenu = nullptr;
}
