/*
 * Shows a menu on its own and turns the chosen action into a command number. m_hMenu is the menu
 * shown; m_pLoaded is set only after LoadRsc and keeps the whole loaded menu alive.
 */
#include "sash/gui/PopupMenu.h"

#include "sash/core/Debug.h"
#include "sash/gui/Point.h"
#include "sash/gui/Wnd.h"

#include <QAction>
#include <QMenu>

void CPopupMenu::LaterDelete::operator()(QMenu* pMenu) const
{
    // Deletion waits for the event loop, so code still running inside the menu can finish first.
    pMenu->deleteLater();
}

CPopupMenu::CPopupMenu() = default;

CPopupMenu::CPopupMenu(QMenu* hMenu) : CMenu(hMenu)
{
}

CPopupMenu::CPopupMenu(CPopupMenu&& rOther) noexcept : CMenu(rOther.m_hMenu), m_pLoaded(std::move(rOther.m_pLoaded))
{
    // The base pointer was only copied, so it is cleared to leave the source without a menu.
    rOther.m_hMenu = nullptr;
}

CPopupMenu& CPopupMenu::operator=(CPopupMenu&& rOther) noexcept
{
    m_hMenu = rOther.m_hMenu;
    m_pLoaded = std::move(rOther.m_pLoaded);
    rOther.m_hMenu = nullptr;
    return *this;
}

CPopupMenu::~CPopupMenu() = default;

void CPopupMenu::LoadRsc(unsigned nRscID)
{
    GUARD(m_hMenu == nullptr);
    const CResources::MenuItem* pTable = CResources::Menu(nRscID);
    GUARD(pTable != nullptr);
    m_pLoaded.reset(CMenuLink::Build(pTable));
    const QList<QAction*> lstItems = m_pLoaded->actions();
    // An empty table, or a first item without a sub-menu, leaves m_hMenu null.
    m_hMenu = !lstItems.isEmpty() ? lstItems.first()->menu() : nullptr;
    ASSERT(m_hMenu != nullptr);
}

int CPopupMenu::TrackMenu(const CWnd& rParent, const CPoint& rPoint)
{
    GUARD(m_hMenu != nullptr, 0);
    CMenuLink::Tracking oTracking;
    // The menu closes when the parent goes, as it would with its owner.
    QWidget* pParent = rParent.Handle();
    if (pParent != nullptr)
        QObject::connect(pParent, &QObject::destroyed, m_hMenu, &QMenu::close);
    const QAction* pChosen = m_hMenu->exec(QPoint(rPoint.x, rPoint.y));
    if (pParent != nullptr)
        QObject::disconnect(pParent, &QObject::destroyed, m_hMenu, &QMenu::close);
    return CMenuLink::CmdID(pChosen);
}
