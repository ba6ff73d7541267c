/*
 * Runs a main window by turning toolkit events into window messages and those into virtual
 * handlers. CEvents catches drops, session end, activation and menu hovering; what it sends itself
 * arrives in WndProc, which calls the matching On... method. Keys take another way: the message
 * loop offers them to ProcessMsg first. The menu bar and the other bars are placed by LayOutBars,
 * and ClientRect subtracts the same heights, so the two must stay in step.
 */
#include "sash/gui/FrameWnd.h"

#include "sash/gui/LongWork.h"

#include "sash/core/Debug.h"
#include "sash/core/StrArray.h"
#include "sash/gui/Accel.h"
#include "sash/gui/App.h"
#include "sash/gui/CmdCtrl.h"
#include "sash/gui/Colour.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/Module.h"
#include "sash/gui/QtText.h"
#include "sash/gui/StatusBar.h"
#include "sash/gui/ToolBar.h"
#include "sash/gui/View.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSessionManager>
#include <QUrl>

// The toolkit's side of the frame: dropped files, the end of the session,
// the application's activation and the menu bar's highlighted items, each
// turned into the frame's message. A child of the frame's widget.
class CFrameWnd::CEvents : public QObject
{
public:
    explicit CEvents(QMainWindow* pWindow) : QObject(pWindow), m_pWindow(pWindow)
    {
        pWindow->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState eState) { Send(WM_ACTIVATEAPP, eState == Qt::ApplicationActive ? 1 : 0); });
        // The close question may show a message box, which needs the
        // session's leave to interact.
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& rManager) {
            // Without leave to interact no question can be asked, so the session is left to go on.
            // Leave once granted is given back with release after the answer, whatever it was.
            if (!rManager.allowsInteraction())
                return;
            if (Send(WM_QUERYENDSESSION, 0) == 0)
                rManager.cancel();
            rManager.release();
        });
    }

    void WatchMenuBar(QMenuBar* pBar, QMenu* pTopMenu)
    {
        // Drops the link to the menu shown before, so that one hover is not reported for two
        // menus. The new link has pTopMenu as its context, so it ends when that menu is deleted
        // and the captured pointer is not used afterwards.
        disconnect(m_oHovered);
        m_oHovered = connect(pBar, &QMenuBar::hovered, pTopMenu,
                             [pTopMenu](QAction* pAction) { CMenuLink::Hovered(pTopMenu, pAction); });
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // False hands the event on to the widget's own handling; a frame that does not accept
        // drops is left wholly to it.
        if (pWatched != m_pWindow || !m_pWindow->acceptDrops())
            return false;
        switch (pEvent->type())
        {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        {
            // Drag-enter and drag-move events derive from QDropEvent in Qt, so one cast serves
            // both.
            auto* pDrag = static_cast<QDropEvent*>(pEvent);
            if (!LocalFiles(*pDrag->mimeData()).Size())
                return false;
            pDrag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop:
        {
            auto* pDrop = static_cast<QDropEvent*>(pEvent);
            const CStrArray astrFiles = LocalFiles(*pDrop->mimeData());
            if (astrFiles.Size() == 0)
                return false;
            pDrop->acceptProposedAction();
            // The message carries the address of a local list, which is gone once this case
            // returns; a handler that needs the paths later must copy them.
            Send(WM_DROPFILES, reinterpret_cast<WPARAM>(&astrFiles));
            return true;
        }
        default:
            return false;
        }
    }

private:
    LRESULT Send(UINT nMsg, WPARAM wParam)
    {
        return CMsgWnd::FromHandle(m_pWindow) != nullptr ? CWnd(m_pWindow).SendMessage(nMsg, wParam, 0) : 0;
    }

    // Only files: anything else dropped is not a document.
    static CStrArray LocalFiles(const QMimeData& rData)
    {
        CStrArray astrFiles;
        for (const QUrl& oUrl : rData.urls())
            if (oUrl.isLocalFile())
                astrFiles.Add(PathFromQString(oUrl.toLocalFile()));
        return astrFiles;
    }

    QMainWindow* m_pWindow;               // the frame's widget, which owns this object
    QMetaObject::Connection m_oHovered;   // to the menu bar shown
};

CFrameWnd::CFrameWnd(unsigned nIconID)
    : m_nIconID(nIconID), m_pAccel(nullptr), m_pMenu(nullptr), m_pToolBar(nullptr), m_pStatusBar(nullptr),
      m_pActiveDlg(nullptr), m_pView(nullptr), m_pEvents(nullptr)
{
    if (CApp::Exists())
        CApp::This().MsgThread().AddFilter(*this);
}

CFrameWnd::~CFrameWnd()
{
    // The frame may have been built before the application object existed, and then it never
    // joined the loop; hence the question before the removal.
    if (CApp::Exists() && CApp::This().MsgThread().HasFilter(*this))
        CApp::This().MsgThread().RemoveFilter(*this);
}

// The keys a text box edits with belong to the box while it has the focus,
// even where the accelerators name them: Delete deletes a character there,
// never the list's record.
bool CFrameWnd::EditsText(const MSG& rMsg)
{
    const auto* pEdit = qobject_cast<const QLineEdit*>(rMsg.hwnd);
    // The type is checked before the cast below, as only a key event may be read as a QKeyEvent. A
    // read-only box edits nothing, so its keys stay open to the accelerators.
    if (rMsg.message != WM_KEYDOWN || pEdit == nullptr || pEdit->isReadOnly() || rMsg.pEvent == nullptr ||
        rMsg.pEvent->type() != QEvent::KeyPress)
        return false;
    const auto* pKey = static_cast<const QKeyEvent*>(rMsg.pEvent);
    switch (pKey->key())
    {
    // These keys count with any modifier, so Ctrl+Home belongs to the box as well.
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Y:
    case Qt::Key_Z:
        // Control must be down and Alt up; Shift is not looked at. Ctrl+Z and Ctrl+Shift+Z go to
        // the box, while Ctrl+Alt+Z may still be an accelerator.
        return (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    default:
        return false;
    }
}

bool CFrameWnd::ProcessMsg(MSG& rMsg)
{
    // EditsText has to be asked before Translate, which would otherwise turn the key into a
    // command.
    return m_pAccel != nullptr && m_hWnd != nullptr && !EditsText(rMsg) && m_pAccel->Translate(m_hWnd, rMsg);
}

void CFrameWnd::GetClassParams(ClassParams& rParams)
{
    CPopupWnd::GetClassParams(rParams);
    rParams.nIconID = m_nIconID;
    // Follows the Win32 convention of naming a system colour as a background by its index plus
    // one.
    rParams.iBackground = COLOR_BTNSHADOW + 1;
    rParams.pszClassName = "FrameWnd";
}

void CFrameWnd::GetCreateParams(CreateParams& rParams)
{
    CPopupWnd::GetCreateParams(rParams);
    rParams.pszClassName = "FrameWnd";
    rParams.pszTitle = CApp::Exists() ? CApp::This().Title().c_str() : "";
    rParams.nStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}

QWidget* CFrameWnd::NewWidget(const CreateParams& rParams)
{
    // The casts of m_hWnd to QMainWindow in the menu methods rely on this type. The event object
    // is a child of the window and is deleted with it, so the frame does not delete it.
    auto* pWindow = new QMainWindow(rParams.hParent);
    m_pEvents = new CEvents(pWindow);
    return pWindow;
}

void CFrameWnd::OnCreate(const CRect& rcClient)
{
    CPopupWnd::OnCreate(rcClient);
    if (m_nIconID != 0)
    {
        const CString strIcon = CModule::ResourcePath("icon", m_nIconID);
        if (CHECKED(!strIcon.Empty()))
            m_hWnd->setWindowIcon(QIcon(ToQString(strIcon)));
    }
    // A menu set before the window existed was only recorded by Menu; it is attached now.
    if (m_pMenu != nullptr)
        AttachMenu();
}

void CFrameWnd::Menu(CFrameMenu* pMenu)
{
    // Must come before the new pointer is stored, because DetachMenu clears the owner of the menu
    // that m_pMenu still names.
    if (m_hWnd != nullptr)
        DetachMenu();
    m_pMenu = pMenu;
    if (m_hWnd != nullptr && m_pMenu != nullptr)
        AttachMenu();
}

void CFrameWnd::AttachMenu()
{
    if (m_pMenu == nullptr || !m_pMenu->Exists())
        return;
    // The owner is set before DrawMenuBar is called, which comes back here whenever the owner is
    // not this window; in the other order the two would call each other without end.
    CMenuLink::Owner(m_pMenu->Handle(), m_hWnd);
    if (m_pEvents != nullptr)
        m_pEvents->WatchMenuBar(static_cast<QMainWindow*>(m_hWnd)->menuBar(), m_pMenu->Handle());
    DrawMenuBar();
}

// The menu object keeps its menu; the window only stops showing it.
void CFrameWnd::DetachMenu()
{
    if (m_pMenu != nullptr && m_pMenu->Exists())
        CMenuLink::Owner(m_pMenu->Handle(), nullptr);
    auto* pWindow = static_cast<QMainWindow*>(m_hWnd);
    if (QMenuBar* pBar = pWindow->menuBar())
    {
        pBar->clear();
        pBar->hide();
    }
}

void CFrameWnd::DrawMenuBar()
{
    if (m_hWnd == nullptr || m_pMenu == nullptr || !m_pMenu->Exists())
        return;
    // The menu object may have loaded a new menu since it was attached.
    if (CMenuLink::Owner(m_pMenu->Handle()) != m_hWnd)
    {
        AttachMenu();
        return;
    }
    QMenuBar* pBar = static_cast<QMainWindow*>(m_hWnd)->menuBar();
    const QList<QAction*> lstItems = m_pMenu->Handle()->actions();
    // The lists hold pointers, so this finds items added, removed or replaced. An item whose text
    // alone changed compares equal and needs no refill.
    if (pBar->actions() != lstItems)
    {
        pBar->clear();
        pBar->addActions(lstItems);
    }
    pBar->show();
    pBar->update();
    // Other items may need another number of rows, which shifts the tool bar.
    LayOutBars();
}

// Needs the window to exist; ClientRect and LayOutBars check that before they call.
int CFrameWnd::MenuBarHeight() const
{
    const auto* pWindow = static_cast<const QMainWindow*>(m_hWnd);
    // menuWidget only looks, whereas menuBar would create a bar where there is none. isHidden is
    // used since isVisible would be false for as long as the frame itself is not shown.
    const QWidget* pBar = pWindow->menuWidget();
    if (pBar == nullptr || pBar->isHidden())
        return 0;
    const auto* pMenuBar = qobject_cast<const QMenuBar*>(pBar);
    // A native menu bar lies outside the window and takes no room in it.
    if (pMenuBar != nullptr && pMenuBar->isNativeMenuBar())
        return 0;
    // At a narrow width the items wrap into several rows, so the height depends on the window's
    // width.
    return pBar->hasHeightForWidth() ? pBar->heightForWidth(m_hWnd->width()) : pBar->sizeHint().height();
}

namespace
{
bool BarShown(const CWnd* pBar, const QWidget* pFrame)
{
    // Asks whether the bar would show if the frame did, so the answer is right before the frame is
    // first shown.
    return pBar != nullptr && pBar->Exists() && pBar->Handle()->isVisibleTo(pFrame);
}

int BarHeight(const CWnd* pBar)
{
    return pBar->Handle()->height();
}
}   // namespace

CRect CFrameWnd::ClientRect() const
{
    CRect rcClient = CPopupWnd::ClientRect();
    if (m_hWnd == nullptr)
        return rcClient;
    rcClient.top += MenuBarHeight();
    if (BarShown(m_pToolBar, m_hWnd))
        rcClient.top += BarHeight(m_pToolBar);
    if (BarShown(m_pStatusBar, m_hWnd))
        rcClient.bottom -= BarHeight(m_pStatusBar);
    // In a window too low for its bars the area becomes empty, not negative: with a height of 40,
    // bars of 50 at the top and 25 at the bottom give top 50 and bottom 15, and bottom is raised
    // to 50.
    if (rcClient.bottom < rcClient.top)
        rcClient.bottom = rcClient.top;
    return rcClient;
}

void CFrameWnd::LayOutBars()
{
    if (m_hWnd == nullptr)
        return;
    const int nWidth = m_hWnd->width();
    const int nTop = MenuBarHeight();
    // Hidden bars are placed too, so they are in position when they are shown. Each bar keeps its
    // own height and gets the full width.
    if (m_pToolBar != nullptr && m_pToolBar->Exists())
        m_pToolBar->Move(CRect(0, nTop, nWidth, nTop + BarHeight(m_pToolBar)));
    if (m_pStatusBar != nullptr && m_pStatusBar->Exists())
    {
        const int nHeight = BarHeight(m_pStatusBar);
        m_pStatusBar->Move(CRect(0, m_hWnd->height() - nHeight, nWidth, m_hWnd->height()));
    }
}

void CFrameWnd::OnResize(int /*iFlag*/, const CSize& /*rNewSize*/)
{
    LayOutBars();
}

void CFrameWnd::ToolBar(CToolBar* pToolBar)
{
    m_pToolBar = pToolBar;
    // Both this setter and StatusBar pass the status bar on, so the two may be called in either
    // order.
    if (m_pToolBar != nullptr)
        m_pToolBar->StatusBar(m_pStatusBar);
}

void CFrameWnd::StatusBar(CStatusBar* pStatusBar)
{
    m_pStatusBar = pStatusBar;
    CLongWork::StatusBar(pStatusBar);   // the frame's bar shows the progress of long work
    if (m_pToolBar != nullptr)
        m_pToolBar->StatusBar(m_pStatusBar);
}

void CFrameWnd::View(CView* pView)
{
    m_pView = pView;
    // Before the window exists the view is only recorded, and OnCreate does not make its window;
    // View has to be called again for that.
    if (m_pView == nullptr || m_hWnd == nullptr)
        return;
    if (!m_pView->Exists())
        m_pView->Create(*this, VIEW_ID, ClientRect());
    else
        m_pView->Move(ClientRect());
}

void CFrameWnd::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_CLOSE:
        MsgHandled(true);
        if (OnQueryClose())
        {
            // The menu is let go while the window still exists, since DetachMenu works on the
            // window's menu bar.
            DetachMenu();
            Destroy();
        }
        return;
    case WM_QUERYENDSESSION:
        MsgHandled(true);
        // Only answers the question; the window stays, as the session may yet be kept by another
        // program.
        MsgResult(OnQueryClose() ? 1 : 0);
        return;
    case WM_DESTROY:
        // Ends the message loop with the frame. The break lets the base class handle the message
        // as well, unlike the cases that return.
        if (CApp::Exists())
            CApp::This().MsgThread().PostQuitMessage(0);
        break;
    case WM_ACTIVATEAPP:
        MsgHandled(true);
        OnActivateApp(wParam != 0);
        return;
    case WM_MENUSELECT:
        MsgHandled(true);
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<QMenu*>(lParam));
        return;
    case WM_DROPFILES:
        MsgHandled(true);
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return;
    default:
        break;
    }
    CPopupWnd::WndProc(hWnd, nMsg, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItem, UINT nFlags, QMenu* hMenu)
{
    // Tested first and by equality: Win32 reports a closed menu with all flag bits set, which
    // would also pass the bit tests below.
    if (nFlags == MF_MENUCLOSED && hMenu == nullptr)
        ShowHint("");
    else if ((nFlags & MF_POPUP) && (nFlags & MF_SYSMENU))
        ShowHint("System Menu");
    else if (nFlags & MF_POPUP)
    {
        const CMenu oMenu(hMenu);
        const int iPos = static_cast<int>(nItem);
        // For a pop-up nItem is a position, not a command, and is checked against the item count
        // before use. Past the end, or without a menu, the hint is asked for null, which blanks
        // it.
        QAction* pItem = hMenu != nullptr && iPos < oMenu.ItemCount() ? hMenu->actions().at(iPos) : nullptr;
        OnPopupMenuHint(pItem != nullptr ? pItem->menu() : nullptr);
    }
    else if (nFlags & MF_SEPARATOR)
        ShowHint("");
    else
        OnMenuItemHint(static_cast<int>(nItem));
}

void CFrameWnd::OnDropFiles(HDROP hDrop)
{
    if (hDrop == nullptr)
        return;
    // Each path whole: a path cut to a buffer would name another file.
    for (int i = 0; i < hDrop->Size(); ++i)
        OnDropFile(i, hDrop->At(i));
}

void CFrameWnd::ShowHint(const char* pszHint)
{
    if (m_pStatusBar != nullptr && m_pStatusBar->Exists())
        m_pStatusBar->Hint(pszHint);
}

void CFrameWnd::OnActivateApp(bool /*bActive*/)
{
}

bool CFrameWnd::OnQueryClose()
{
    return true;
}

void CFrameWnd::OnMenuItemHint(int iCmdID)
{
    if (m_pStatusBar == nullptr || !CApp::Exists() || !CApp::This().HasCmdControl())
        return;
    ShowHint(CApp::This().CmdControl().CmdHintStr(iCmdID));
}

// A pop-up shows the hint of its group: its first command rounded down to
// a multiple of ten (the pop-up of 101 to 110 shows the hint of 100).
void CFrameWnd::OnPopupMenuHint(QMenu* hMenu)
{
    if (m_pStatusBar == nullptr)
        return;
    // Only the first item decides. No menu, an empty one or a first item without a positive ID
    // clears the hint, so that the one before does not linger.
    const int iFirstCmd = hMenu != nullptr && CMenu(hMenu).ItemCount() > 0 ? CMenu(hMenu).ItemID(0) : 0;
    if (iFirstCmd <= 0 || !CApp::Exists() || !CApp::This().HasCmdControl())
    {
        ShowHint("");
        return;
    }
    // Integer division drops the last digit: 347 / 10 is 34, and 34 * 10 is 340.
    ShowHint(CApp::This().CmdControl().CmdHintStr(iFirstCmd / 10 * 10));
}

void CFrameWnd::OnDropFile(int /*nFile*/, const char* /*pszPath*/)
{
}
