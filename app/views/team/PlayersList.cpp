/*
 * Fills a list box with members, each with an icon and a tool tip, and turns mouse drags on it
 * into drops on the pitch. OnCreate makes the icons and puts the event filter on the list's
 * widgets, so it has to run before members are added. From then on Watcher sees the events first
 * and hands them to OnPress, OnDrag, OnDrop and OnEnter, whose result decides whether the list
 * still gets them. The item, the point and the drag flag set at the press carry one gesture
 * through to its release. Items hold the addresses of rows, so a row must outlive its item.
 */
#include "app/views/team/PlayersList.h"

#include "app/club/Display.h"
#include "app/club/MemberCodes.h"
#include "app/club/Members.h"
#include "app/views/team/PitchCtrl.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/QtText.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

// Hands the list's mouse and key events to the list object.
class CPlayersList::Watcher : public QObject
{
public:
    explicit Watcher(CPlayersList& rOwner) : m_rOwner(rOwner) {}

protected:
    // True stops the event here; false lets it go on to the widget. A plain click thus still
    // selects an item, and Enter with nothing selected is handled as if there were no filter.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return Mouse(static_cast<QMouseEvent&>(*pEvent));
        case QEvent::KeyPress:
        {
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            return (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) && m_rOwner.OnEnter();
        }
        default:
            return QObject::eventFilter(pWatched, pEvent);
        }
    }

private:
    bool Mouse(const QMouseEvent& rEvent)
    {
        auto* pList = qobject_cast<QListWidget*>(m_rOwner.Handle());
        if (pList == nullptr)
            return false;
        const CPoint ptList = FromQPoint(rEvent.position().toPoint());
        const CPoint ptScreen = FromQPoint(rEvent.globalPosition().toPoint());
        if (rEvent.type() == QEvent::MouseButtonPress)
        {
            if (rEvent.button() != Qt::LeftButton)
                return false;
            // Empty space below the items has no item and gives -1, which keeps OnDrag from
            // starting a drag there.
            QListWidgetItem* pItem = pList->itemAt(rEvent.position().toPoint());
            return m_rOwner.OnPress(ptList, pItem != nullptr ? pList->row(pItem) : -1);
        }
        // A move is tested by buttons(), the buttons held down, because button() names the one
        // that caused an event and is none for a move. The release below is the opposite case: the
        // left button is no longer held, so button() is asked.
        if (rEvent.type() == QEvent::MouseMove)
            return (rEvent.buttons() & Qt::LeftButton) != 0 && m_rOwner.OnDrag(ptList, ptScreen);
        return rEvent.button() == Qt::LeftButton && m_rOwner.OnDrop(ptScreen);
    }

    CPlayersList& m_rOwner;
};

// The marks of the three kinds of member, drawn to the list's text height.
class CPlayersList::Marks
{
public:
    explicit Marks(int nSize)
        : m_oAvailable(Mark(nSize, QColor(40, 160, 40), false)),
          m_oUnregistered(Mark(nSize, QColor(230, 160, 0), false)),
          m_oUnavailable(Mark(nSize, QColor(200, 30, 30), true))
    {
    }

    // Unavailability is tested first, so a member who is both unavailable and unregistered gets
    // the red mark; the tool tip still tells both.
    const QIcon& For(const CRow& rMember) const
    {
        if (!Unavailability(rMember).Empty())
            return m_oUnavailable;
        return rMember[CMembers::IS_REGISTERED].GetBool() ? m_oAvailable : m_oUnregistered;
    }

private:
    // A disc of the colour, with a white bar across it for "cannot play".
    static QIcon Mark(int nSize, const QColor& rFill, bool bBar)
    {
        QPixmap oPixmap(nSize, nSize);
        oPixmap.fill(Qt::transparent);
        QPainter oPainter(&oPixmap);
        oPainter.setRenderHint(QPainter::Antialiasing);
        oPainter.setPen(Qt::NoPen);
        oPainter.setBrush(rFill);
        const qreal dInset = nSize / 8.0;
        oPainter.drawEllipse(QRectF(dInset, dInset, nSize - 2 * dInset, nSize - 2 * dInset));
        if (bBar)
        {
            // Whole pixels, so that the bar stays crisp at a small size.
            const int nBar = std::max(nSize / 6, 2);
            oPainter.setRenderHint(QPainter::Antialiasing, false);
            // The remainder is added to the bar's height so that it sits exactly in the middle. At
            // size 15 the bar of 2 becomes 3, rows 6 to 8 of 0 to 14; at size 16 it stays 2, rows
            // 7 and 8.
            oPainter.fillRect(nSize / 4, (nSize - nBar) / 2, nSize - 2 * (nSize / 4), nBar + (nSize - nBar) % 2,
                              Qt::white);
        }
        return QIcon(oPixmap);
    }

    QIcon m_oAvailable;
    QIcon m_oUnregistered;
    QIcon m_oUnavailable;
};

// The watcher only stores the reference to the list, so it can be made while the list is still
// being constructed.
CPlayersList::CPlayersList()
    : m_pWatcher(std::make_unique<Watcher>(*this)), m_pPitch(nullptr), m_iDragItem(-1), m_bDragging(false)
{
}

// Marks::For and AddMember take an empty text to mean that the member can play, so an unavailable
// member must get some text: a reason code with no text falls back to that of reason 0.
CString CPlayersList::Unavailability(const CRow& rMember)
{
    if (rMember[CMembers::IS_AVAILABLE].GetBool())
        return CString();
    const char* pszReason = CMemberCodes::AvailableText(false, rMember[CMembers::UNAVAIL_REASON].GetInt());
    // A reason no text is known for (a damaged file) still reads as one.
    return (pszReason != nullptr && *pszReason != '\0') ? pszReason : CMemberCodes::AvailableText(false, 0);
}

int CPlayersList::AddMember(CRow& rMember)
{
    const int iItem = Add(FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, true));
    // Keeps the row's address, not a copy; Member casts it back. The row must not move or go away
    // while it is listed.
    ItemData(iItem, reinterpret_cast<LPARAM>(&rMember));
    auto* pList = qobject_cast<QListWidget*>(m_hWnd);
    if (pList != nullptr && iItem >= 0)
    {
        QListWidgetItem* pItem = pList->item(iItem);
        // The marks exist only once OnCreate has run; without them the item simply has no icon.
        if (m_pMarks != nullptr)
            pItem->setIcon(m_pMarks->For(rMember));
        CString strTip = Unavailability(rMember);
        if (strTip.Empty())
            strTip = "Available";
        if (!rMember[CMembers::IS_REGISTERED].GetBool())
            strTip += "\nNot registered with the F.A.";
        pItem->setToolTip(ToQString(strTip));
    }
    return iItem;
}

CString CPlayersList::ItemTip(int iItem) const
{
    auto* pList = qobject_cast<QListWidget*>(m_hWnd);
    GUARD(pList != nullptr && iItem >= 0 && iItem < pList->count(), CString());
    return FromQString(pList->item(iItem)->toolTip());
}

// Defined here, where Watcher and Marks are complete types, as the unique_ptr members need that to
// delete them.
CPlayersList::~CPlayersList() = default;

CRow& CPlayersList::Member(int iItem) const
{
    return *reinterpret_cast<CRow*>(ItemData(iItem));
}

int CPlayersList::MemberID(int iItem) const
{
    return Member(iItem)[CMembers::ID].GetInt();
}

void CPlayersList::OnCreate(const CRect& rcClient)
{
    // The base class goes first, as the steps below need the widget in m_hWnd. Three quarters of
    // the font's height sets the icon size: a height of 20 gives 15.
    CListBox::OnCreate(rcClient);
    if (auto* pList = qobject_cast<QListWidget*>(m_hWnd))
    {
        const int nSize = pList->fontMetrics().height() * 3 / 4;
        pList->setIconSize(QSize(nSize, nSize));
        m_pMarks = std::make_unique<Marks>(nSize);
        pList->installEventFilter(m_pWatcher.get());
        // Qt sends mouse events to the viewport and key events to the list widget itself, so the
        // filter has to be on both.
        pList->viewport()->installEventFilter(m_pWatcher.get());
    }
}

bool CPlayersList::OnPress(const CPoint& ptList, int iItem)
{
    m_iDragItem = iItem;
    m_ptPress = ptList;
    m_bDragging = false;
    return false;   // the list selects the item as usual
}

// The drag begins when the distances across and down add up to Qt's threshold: with 10, a move of
// 6 and 4 is enough. From then on it stays a drag even if the pointer returns to its start. Until
// then the result is false and the list handles the move.
bool CPlayersList::OnDrag(const CPoint& ptList, const CPoint& ptScreen)
{
    if (m_iDragItem < 0 || m_pPitch == nullptr)
        return false;
    if (!m_bDragging)
        m_bDragging =
            std::abs(ptList.x - m_ptPress.x) + std::abs(ptList.y - m_ptPress.y) >= QApplication::startDragDistance();
    if (!m_bDragging)
        return false;
    m_pPitch->DragOver(ptScreen);
    m_hWnd->setCursor(m_pPitch->Target() >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    return true;
}

bool CPlayersList::OnDrop(const CPoint& ptScreen)
{
    // The state is copied and cleared before DropPlayer is called, because the drop changes the
    // list while this method is still running.
    const int iItem = m_iDragItem;
    const bool bDragging = m_bDragging;
    m_iDragItem = -1;
    m_bDragging = false;
    if (!bDragging)
        return false;
    m_hWnd->unsetCursor();
    // The item is checked against the count again, as the list may have become shorter since the
    // press. The pitch needs no test, since OnDrag sets the drag flag only when there is one.
    if (iItem < Count())
        m_pPitch->DropPlayer(ptScreen, MemberID(iItem));   // the dialog then lists the rest
    return true;
}

bool CPlayersList::OnEnter()
{
    if (CurSel() < 0)
        return false;
    // Sends the notification of a double-click, so both ways of choosing a member take the same
    // path.
    CCtrlFactory::Command(m_hWnd, LBN_DBLCLK);
    return true;
}
