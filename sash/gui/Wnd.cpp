/*
 * Carries out plain window operations directly on the bound toolkit widget. The state lives in the
 * widget, control identifier included, so two objects wrapping one handle see the same window.
 * Callers give a top-level window's rectangle with its frame, while the toolkit sets the client
 * area alone; FrameMargins supplies the difference to Move, Placement and Centre. Messages reach a
 * window's object through CMsgWnd, at once from SendMessage or by way of the event queue from
 * PostMessage. Destroy sends its messages while the widgets still exist and leaves the deletion to
 * the event loop.
 */
#include "sash/gui/Wnd.h"

#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/Cursor.h"
#include "sash/gui/EventMsg.h"
#include "sash/gui/Font.h"
#include "sash/gui/MsgWnd.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace
{
constexpr const char* CTRL_ID_PROPERTY = "sashCtrlID";

// The frame a top-level window has around its client area (none for a
// child), as the amounts its outer rectangle extends on each side.
CRect FrameMargins(const QWidget& rWidget)
{
    if (!rWidget.isWindow())
        return CRect();
    // The two rectangles are equal while the window has no frame yet, which gives margins of zero.
    // With a frame at (100, 100) of 808 x 627 and a client area at (104, 123) of 800 x 600, the
    // margins are 4, 23, 4 and 4.
    const QRect rcFrame = rWidget.frameGeometry();
    const QRect rcClient = rWidget.geometry();
    // The far edges are x + width and y + height because QRect::right() and bottom() lie one pixel
    // short of them.
    return CRect(rcClient.x() - rcFrame.x(), rcClient.y() - rcFrame.y(),
                 (rcFrame.x() + rcFrame.width()) - (rcClient.x() + rcClient.width()),
                 (rcFrame.y() + rcFrame.height()) - (rcClient.y() + rcClient.height()));
}

// Turns a client rectangle into the outer one; Move does the reverse with the same margins.
CRect AddMargins(const QRect& rcClient, const CRect& rcMargins)
{
    return CRect(rcClient.x() - rcMargins.left, rcClient.y() - rcMargins.top,
                 rcClient.x() + rcClient.width() + rcMargins.right,
                 rcClient.y() + rcClient.height() + rcMargins.bottom);
}

// Sends a message to each framework window of a tree: parents before their
// children, or children before their parents.
void SendToTree(const std::vector<QWidget*>& vTree, UINT nMsg, bool bChildrenFirst)
{
    // Plain toolkit widgets in the tree have no framework object and are passed over.
    const auto fnSend = [nMsg](QWidget* pWidget) {
        if (CMsgWnd::FromHandle(pWidget) != nullptr)
            CMsgWnd::WindowProc(pWidget, nMsg, 0, 0);
    };
    // The list must hold parents ahead of their children; walking it backwards then reaches the
    // children first.
    if (bChildrenFirst)
        for (auto it = vTree.rbegin(); it != vTree.rend(); ++it)
            fnSend(*it);
    else
        for (QWidget* pWidget : vTree)
            fnSend(pWidget);
}
}   // namespace

// The toolkit keeps the text under a different property in each kind of widget, so the class
// decides which one is read; any other widget yields its window title.
CString CWnd::Title() const
{
    GUARD(m_hWnd != nullptr, CString());
    if (const auto* pLabel = qobject_cast<const QLabel*>(m_hWnd))
        return FromQString(pLabel->text());
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(m_hWnd))
        return FromQString(pButton->text());
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(m_hWnd))
        return FromQString(pEdit->text());
    // QPlainTextEdit and QTextEdit are unrelated classes, so each needs a test of its own.
    if (const auto* pText = qobject_cast<const QPlainTextEdit*>(m_hWnd))
        return FromQString(pText->toPlainText());
    if (const auto* pRich = qobject_cast<const QTextEdit*>(m_hWnd))
        return FromQString(pRich->toPlainText());
    if (const auto* pCombo = qobject_cast<const QComboBox*>(m_hWnd))
        return FromQString(pCombo->currentText());
    if (const auto* pGroup = qobject_cast<const QGroupBox*>(m_hWnd))
        return FromQString(pGroup->title());
    return FromQString(m_hWnd->windowTitle());
}

// Tests the same classes as the reading Title. Only an editable combo box has a text to replace;
// one with a fixed list keeps its selection.
void CWnd::Title(const char* pszText)
{
    GUARD(m_hWnd != nullptr);
    const QString strText = ToQString(pszText);
    if (auto* pLabel = qobject_cast<QLabel*>(m_hWnd))
        pLabel->setText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(m_hWnd))
        pButton->setText(strText);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(m_hWnd))
        pEdit->setText(strText);
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(m_hWnd))
        pText->setPlainText(strText);
    else if (auto* pRich = qobject_cast<QTextEdit*>(m_hWnd))
        pRich->setPlainText(strText);
    else if (auto* pCombo = qobject_cast<QComboBox*>(m_hWnd); pCombo != nullptr && pCombo->isEditable())
        pCombo->setEditText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(m_hWnd))
        pGroup->setTitle(strText);
    else
        m_hWnd->setWindowTitle(strText);
}

CRect CWnd::ClientRect() const
{
    ASSERT(m_hWnd != nullptr);
    return m_hWnd != nullptr ? CRect(0, 0, m_hWnd->width(), m_hWnd->height()) : CRect();
}

CRect CWnd::WindowRect() const
{
    GUARD(m_hWnd != nullptr, CRect());
    if (m_hWnd->isWindow())
        return FromQRect(m_hWnd->frameGeometry());
    // A child has no frame, so its corner mapped to the screen and its own size are the outer
    // rectangle.
    return CRect(FromQPoint(m_hWnd->mapToGlobal(QPoint(0, 0))), FromQSize(m_hWnd->size()));
}

// Goes by way of screen coordinates, so rWnd need not be a direct child. With this client area at
// (200, 150) on the screen, a 50 x 20 window at (210, 180) gives (10, 30) to (60, 50).
CRect CWnd::ChildRect(const CWnd& rWnd) const
{
    const CRect rcChild = rWnd.WindowRect();
    GUARD(m_hWnd != nullptr, rcChild);
    return CRect(FromQPoint(m_hWnd->mapFromGlobal(ToQPoint(rcChild.TopLeft()))), rcChild.Size());
}

CRect CWnd::Placement() const
{
    GUARD(m_hWnd != nullptr, CRect());
    if (!m_hWnd->isWindow())
        return FromQRect(m_hWnd->geometry());
    // The normal geometry leaves out the frame, so the margins are added to it. The current
    // geometry stands in when the toolkit has no valid normal one.
    const QRect rcNormal = m_hWnd->normalGeometry();
    return AddMargins(rcNormal.isValid() ? rcNormal : m_hWnd->geometry(), FrameMargins(*m_hWnd));
}

void CWnd::Move(const CRect& rcWnd, bool /*bRepaint*/)
{
    GUARD(m_hWnd != nullptr);
    // setGeometry places the client area, so the frame is taken off first: with margins 4, 23, 4
    // and 4, an outer (100, 100) to (908, 727) becomes 800 x 600 at (104, 123). A child has zero
    // margins and is placed as given.
    const CRect rcMargins = FrameMargins(*m_hWnd);
    m_hWnd->setGeometry(rcWnd.left + rcMargins.left, rcWnd.top + rcMargins.top,
                        rcWnd.Width() - rcMargins.left - rcMargins.right,
                        rcWnd.Height() - rcMargins.top - rcMargins.bottom);
}

void CWnd::Show(int iCmdShow)
{
    GUARD(m_hWnd != nullptr);
    // Minimised, maximised and normal are states of top-level windows; a child is just shown.
    const bool bWindow = m_hWnd->isWindow();
    switch (iCmdShow)
    {
    case SW_HIDE:
        m_hWnd->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        bWindow ? m_hWnd->showMinimized() : m_hWnd->show();
        break;
    case SW_SHOWMAXIMIZED:
        bWindow ? m_hWnd->showMaximized() : m_hWnd->show();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        bWindow ? m_hWnd->showNormal() : m_hWnd->show();
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        // Must be set before show(), which consults it when deciding whether to activate the
        // window.
        m_hWnd->setAttribute(Qt::WA_ShowWithoutActivating);
        m_hWnd->show();
        break;
    default:
        m_hWnd->show();
        break;
    }
}

// False as well while an ancestor is hidden, even if this widget was shown itself.
bool CWnd::IsVisible() const
{
    return m_hWnd != nullptr && m_hWnd->isVisible();
}

void CWnd::Enable(bool bEnable)
{
    GUARD(m_hWnd != nullptr);
    m_hWnd->setEnabled(bEnable);
}

// False as well while an ancestor is disabled.
bool CWnd::IsEnabled() const
{
    return m_hWnd != nullptr && m_hWnd->isEnabled();
}

// Only schedules the paint; the toolkit merges several requests into one.
void CWnd::Invalidate(const CRect* prcArea, bool /*bErase*/)
{
    if (m_hWnd == nullptr)
        return;
    if (prcArea != nullptr)
        m_hWnd->update(ToQRect(*prcArea));
    else
        m_hWnd->update();
}

// repaint() paints the whole widget before returning, whether or not an area was invalidated.
void CWnd::Update()
{
    if (m_hWnd != nullptr && m_hWnd->isVisible())
        m_hWnd->repaint();
}

// In an inactive window the focus arrives only when that window is activated, so HasFocus can
// still be false right after this call.
void CWnd::Focus()
{
    if (m_hWnd != nullptr)
        m_hWnd->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const
{
    return m_hWnd != nullptr && m_hWnd->hasFocus();
}

// The widget itself may be in the middle of one of its own events (a close
// request, a click), so it is deleted once the loop comes round again; by
// then no object is bound to it or to any widget inside it.
void CWnd::Destroy()
{
    GUARD(m_hWnd != nullptr);
    QWidget* pWidget = m_hWnd;
    std::vector<QWidget*> vTree{pWidget};
    // Collected once, so both passes below walk the same widgets.
    for (QWidget* pChild : pWidget->findChildren<QWidget*>())
        vTree.push_back(pChild);
    SendToTree(vTree, WM_DESTROY, false);
    SendToTree(vTree, WM_NCDESTROY, true);
    // Only this object's handle is cleared here. A plain CWnd copied from it still holds the
    // pointer and must not be used after the loop has deleted the widget.
    m_hWnd = nullptr;
    pWidget->hide();
    pWidget->deleteLater();
}

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    if (CMsgWnd::FromHandle(m_hWnd) == nullptr)
        return 0;
    return CMsgWnd::WindowProc(m_hWnd, nMsg, wParam, lParam);
}

bool CWnd::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    if (m_hWnd == nullptr)
        return false;
    // The queue takes ownership of the event and drops it if the widget is deleted first. True
    // means queued, not handled, so anything wParam or lParam points at must live until delivery.
    QCoreApplication::postEvent(m_hWnd, CEventMsg::MakePosted(nMsg, wParam, lParam));
    return true;
}

QWidget* CWnd::CtrlHandle(int iID) const
{
    // Zero is what CtrlID reports for a widget without an identifier, so searching for it would
    // find the first unnumbered child.
    if (m_hWnd == nullptr || iID == 0)
        return nullptr;
    for (QWidget* pChild : m_hWnd->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (CtrlID(pChild) == iID)
            return pChild;
    return nullptr;
}

int CWnd::CtrlID(const QWidget* hWnd)
{
    return hWnd != nullptr ? hWnd->property(CTRL_ID_PROPERTY).toInt() : 0;
}

void CWnd::CtrlID(QWidget* hWnd, int iID)
{
    if (hWnd != nullptr)
        hWnd->setProperty(CTRL_ID_PROPERTY, iID);
}

QWidget* CWnd::Parent() const
{
    return m_hWnd != nullptr ? m_hWnd->parentWidget() : nullptr;
}

CFont CWnd::Font() const
{
    ASSERT(m_hWnd != nullptr);
    // The result points at the font inside the widget and must not outlive it.
    return m_hWnd != nullptr ? CFont(&m_hWnd->font(), false) : CFont();
}

void CWnd::Font(const CFont& rFont)
{
    GUARD(m_hWnd != nullptr && rFont.Handle() != nullptr);
    m_hWnd->setFont(*rFont.Handle());
}

void CWnd::Cursor(const CCursor& rCursor)
{
    GUARD(rCursor.Loaded());
    if (m_hWnd != nullptr)
        m_hWnd->setCursor(*rCursor.Handle());
}

// Works in the coordinates Move expects: the screen's for a top-level window, the parent's client
// area for a child.
void CWnd::Centre()
{
    GUARD(m_hWnd != nullptr);
    const CRect rcWnd = WindowRect();
    QWidget* pParent = m_hWnd->parentWidget();
    CRect rcOver;
    if (pParent == nullptr)
    {
        const QScreen* pScreen = m_hWnd->screen() != nullptr ? m_hWnd->screen() : QGuiApplication::primaryScreen();
        rcOver = pScreen != nullptr ? FromQRect(pScreen->geometry()) : CRect();
    }
    else
        rcOver = m_hWnd->isWindow() ? CWnd(pParent).WindowRect() : CWnd(pParent).ClientRect();
    // A window the window manager has not framed yet will have the frame of
    // the window it opens over: the place is worked out for that outer size.
    CRect rcFrame;
    if (m_hWnd->isWindow() && pParent != nullptr && m_hWnd->frameGeometry() == m_hWnd->geometry())
        rcFrame = FrameMargins(*pParent->window());
    // An unframed 400 x 300 window with borrowed margins 4, 23, 4 and 4 counts as 408 x 327. Over
    // a parent at (100, 100) of 808 x 627 its outer corner falls at (300, 250).
    const CSize szOuter(rcWnd.Width() + rcFrame.left + rcFrame.right, rcWnd.Height() + rcFrame.top + rcFrame.bottom);
    int nLeft = rcOver.left + (rcOver.Width() - szOuter.cx) / 2;
    int nTop = rcOver.top + (rcOver.Height() - szOuter.cy) / 2;
    // A window that fits its screen stays on it.
    if (m_hWnd->isWindow())
    {
        const CRect rcRoom = ScreenArea(m_hWnd);
        // std::clamp needs its lower bound not above the upper one, which holds only when the
        // window fits; a larger one keeps its centred place.
        if (szOuter.cx <= rcRoom.Width())
            nLeft = std::clamp(nLeft, rcRoom.left, rcRoom.right - szOuter.cx);
        if (szOuter.cy <= rcRoom.Height())
            nTop = std::clamp(nTop, rcRoom.top, rcRoom.bottom - szOuter.cy);
    }
    // Move sees zero margins on an unframed window, so the borrowed ones are added here: the
    // example's client area goes to (304, 273).
    Move(CRect(CPoint(nLeft + rcFrame.left, nTop + rcFrame.top), rcWnd.Size()));
}

CRect CWnd::ScreenArea(const QWidget* hNear)
{
    const QScreen* pScreen = hNear != nullptr ? hNear->screen() : nullptr;
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? FromQRect(pScreen->availableGeometry()) : CRect();
}

CRect CWnd::OnScreen(const CRect& rcWnd, const QWidget* hNear)
{
    const CRect rcRoom = ScreenArea(hNear);
    if (rcRoom.Empty())
        return rcWnd;
    // Shrinking first keeps the clamp bounds below in order. In an area of 1920 x 1040 at the
    // origin, (1800, -50) to (2600, 550) keeps its 800 x 600 and moves to (1120, 0).
    const int nWidth = std::min(rcWnd.Width(), rcRoom.Width());
    const int nHeight = std::min(rcWnd.Height(), rcRoom.Height());
    const int nLeft = std::clamp(rcWnd.left, rcRoom.left, rcRoom.right - nWidth);
    const int nTop = std::clamp(rcWnd.top, rcRoom.top, rcRoom.bottom - nHeight);
    return CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
}

// Text that is not a literal belongs behind a %s, since a percent sign in it would be read as a
// conversion. The answer is held in a local so that va_end runs before the return.
int CWnd::AlertMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = CApp::MsgBoxV(m_hWnd, CUiScript::MsgKind::ALERT, false, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CWnd::NotifyMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = CApp::MsgBoxV(m_hWnd, CUiScript::MsgKind::NOTIFY, false, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CWnd::QueryMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = CApp::MsgBoxV(m_hWnd, CUiScript::MsgKind::QUERY, false, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CWnd::FatalMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = CApp::MsgBoxV(m_hWnd, CUiScript::MsgKind::FATAL, false, pszFormat, args);
    va_end(args);
    return nAnswer;
}
