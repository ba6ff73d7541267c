/*
 * Builds QMenu trees from tables or from other menus and turns Qt's menu signals into window
 * messages. Every menu made here goes through Wire, and AddItem stores the command number in the
 * action's data, where CmdID and FindCmd read it back. The receiving window is kept on the top
 * menu; Owner climbs the parents to it each time a signal arrives, so a window can be attached
 * after the menu is built. The count s_nTracking is shared by all menus and holds back commands
 * while it is above zero.
 */
#include "sash/gui/MenuLink.h"

#include "sash/core/Debug.h"
#include "sash/gui/QtText.h"
#include "sash/gui/Wnd.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace
{
constexpr const char* OWNER_PROPERTY = "sashMenuOwner";   // a QPointer<QWidget> on a top menu

// A count rather than a flag, so that a tracking nested in another does not switch posting back on
// when it ends.
int s_nTracking = 0;   // pop-up menus being tracked just now
}   // namespace

CMenuLink::Tracking::Tracking()
{
    ++s_nTracking;
}

CMenuLink::Tracking::~Tracking()
{
    --s_nTracking;
}

QMenu* CMenuLink::Build(const CResources::MenuItem* pTable)
{
    auto* pMenu = new QMenu();
    Wire(pMenu);
    if (CHECKED(pTable != nullptr))
        AddTable(pMenu, pTable);
    return pMenu;
}

void CMenuLink::AddTable(QMenu* pMenu, const CResources::MenuItem*& rpItem)
{
    using Item = CResources::MenuItem;
    for (; rpItem->eKind != Item::END; ++rpItem)
    {
        if (rpItem->eKind == Item::SEPARATOR)
            pMenu->addSeparator();
        else if (rpItem->eKind == Item::POPUP)
        {
            QMenu* pSub = AddPopup(pMenu, ToQString(rpItem->pszText));
            // The position is shared by reference between the levels. For POPUP, A, END, B, END
            // the inner call starts at A and stops on the first END; the outer loop then steps
            // over that END to B. Passed by value, A would be added again to the outer menu.
            AddTable(pSub, ++rpItem);
        }
        else
        {
            QAction* pAction = AddItem(pMenu, ToQString(rpItem->pszText), rpItem->iCmdID);
            pAction->setEnabled((rpItem->nFlags & MF_GRAYED) == 0);
            if (rpItem->nFlags & MF_CHECKED)
            {
                pAction->setCheckable(true);
                pAction->setChecked(true);
            }
        }
    }
}

QMenu* CMenuLink::Copy(const QMenu* pSource, QMenu* pParent, const char* pszTitle)
{
    ASSERT(pSource != nullptr);
    ASSERT(pParent != nullptr);
    auto* pCopy = new QMenu(ToQString(pszTitle), pParent);
    Wire(pCopy);
    for (const QAction* pAction : pSource->actions())
    {
        if (pAction->isSeparator())
            pCopy->addSeparator();
        else if (pAction->menu() != nullptr)
            pCopy->addMenu(Copy(pAction->menu(), pCopy, FromQString(pAction->text())));
        else
        {
            QAction* pItem = AddItem(pCopy, pAction->text(), CmdID(pAction));
            pItem->setEnabled(pAction->isEnabled());
            // Checkable comes before checked, or the mark would be lost. Setting these states does
            // not emit triggered, so copying a menu posts no command.
            pItem->setCheckable(pAction->isCheckable());
            pItem->setChecked(pAction->isChecked());
        }
    }
    return pCopy;
}

QMenu* CMenuLink::AddPopup(QMenu* pMenu, const QString& strTitle)
{
    auto* pSub = new QMenu(strTitle, pMenu);
    Wire(pSub);
    pMenu->addMenu(pSub);
    return pSub;
}

// The part after "\t" is drawn by the menu as the key; no shortcut is made,
// because the accelerator table alone turns keys into commands.
QAction* CMenuLink::AddItem(QMenu* pMenu, const QString& strText, int iCmdID)
{
    auto* pAction = new QAction(strText, pMenu);
    pAction->setData(iCmdID);
    pMenu->addAction(pAction);
    QObject::connect(pAction, &QAction::triggered, pAction, [pMenu, pAction] {
        QWidget* pOwner = Owner(pMenu);
        // The count is read when the item is chosen, not when it is built, so one menu can serve
        // both as a tracked pop-up and as an attached menu.
        if (s_nTracking == 0 && pOwner != nullptr)
            CWnd(pOwner).PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(CmdID(pAction)), 0), 0);
    });
    return pAction;
}

void CMenuLink::Wire(QMenu* pMenu)
{
    QObject::connect(pMenu, &QMenu::hovered, pMenu, [pMenu](QAction* pAction) { Hovered(pMenu, pAction); });
    QObject::connect(pMenu, &QMenu::aboutToHide, pMenu, [pMenu] {
        // Moving along the menu bar closes one menu and opens the next.
        QTimer::singleShot(0, pMenu, [pMenu] {
            // The zero timer waits until the event loop turns again. If another menu has opened by
            // then, it is the active pop-up and no closing is reported. With pMenu as the timer's
            // context, the call is dropped if the menu is destroyed first.
            if (QApplication::activePopupWidget() == nullptr)
                Closed(pMenu);
        });
    });
}

const QMenu* CMenuLink::TopMenu(const QMenu* pMenu)
{
    while (pMenu != nullptr)
    {
        // The climb relies on each sub-menu being a child of the menu it sits in; a parent that is
        // not a QMenu ends it.
        const auto* pParent = qobject_cast<const QMenu*>(pMenu->parent());
        if (pParent == nullptr)
            return pMenu;
        pMenu = pParent;
    }
    return nullptr;
}

void CMenuLink::Owner(QMenu* pTopMenu, QWidget* pOwner)
{
    GUARD(pTopMenu != nullptr);
    pTopMenu->setProperty(OWNER_PROPERTY, QVariant::fromValue(QPointer<QWidget>(pOwner)));
}

QWidget* CMenuLink::Owner(const QMenu* pMenu)
{
    const QMenu* pTop = TopMenu(pMenu);
    if (pTop == nullptr)
        return nullptr;
    // A menu that was never given an owner has no such property; the conversion then yields a null
    // QPointer, and so a null window.
    return pTop->property(OWNER_PROPERTY).value<QPointer<QWidget>>().data();
}

int CMenuLink::CmdID(const QAction* pAction)
{
    if (pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr)
        return 0;
    return pAction->data().toInt();
}

QAction* CMenuLink::FindCmd(const QMenu* pMenu, int iCmdID)
{
    if (pMenu == nullptr)
        return nullptr;
    for (QAction* pAction : pMenu->actions())
    {
        if (pAction->menu() != nullptr)
        {
            if (QAction* pFound = FindCmd(pAction->menu(), iCmdID))
                return pFound;
        }
        else if (!pAction->isSeparator() && CmdID(pAction) == iCmdID)
            return pAction;
    }
    return nullptr;
}

// As the desktop reports a highlighted item: a sub-menu by its position
// with MF_POPUP, a separator with MF_SEPARATOR, a command by its number.
void CMenuLink::Hovered(const QMenu* pMenu, QAction* pAction)
{
    QWidget* pOwner = Owner(pMenu);
    if (pOwner == nullptr || pAction == nullptr)
        return;
    UINT nItem = 0;
    UINT nFlags = MF_HILITE;
    if (pAction->menu() != nullptr)
    {
        // A sub-menu has no command number, so its zero-based position is sent: the third item
        // gives 2 with the flags 0x0090.
        nItem = static_cast<UINT>(pMenu->actions().indexOf(pAction));
        nFlags |= MF_POPUP;
    }
    else if (pAction->isSeparator())
        nFlags |= MF_SEPARATOR;
    else
        nItem = static_cast<UINT>(CmdID(pAction));
    CWnd(pOwner).SendMessage(WM_MENUSELECT, MAKEWPARAM(nItem, nFlags), reinterpret_cast<LPARAM>(pMenu));
}

void CMenuLink::Closed(const QMenu* pMenu)
{
    if (QWidget* pOwner = Owner(pMenu))
        CWnd(pOwner).SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0);
}
