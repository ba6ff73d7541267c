#include "sash/gui/FrameMenu.h"

#include "sash/core/Debug.h"

#include <QCoreApplication>
#include <QMenu>

CFrameMenu::~CFrameMenu()
{
    // Without the toolkit nothing can be deleted later; the toolkit took
    // its windows with it when it ended.
    if (QCoreApplication::instance() != nullptr)
        Destroy();
}

void CFrameMenu::LoadRsc(unsigned nRscID)
{
    Destroy();
    const CResources::MenuItem* pTable = CResources::Menu(nRscID);
    GUARD(pTable != nullptr);
    m_pLoaded = CMenuLink::Build(pTable);
    m_hMenu = m_pLoaded.data();
}

void CFrameMenu::Destroy()
{
    if (!m_pLoaded.isNull())
        m_pLoaded->deleteLater();
    m_pLoaded = nullptr;
    m_hMenu = nullptr;
}
