#include "app/views/team/PlayersList.h"

#include "app/club/Members.h"
#include "app/views/team/PitchCtrl.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/QtGeometry.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <cstdlib>

// Hands the list's mouse and key events to the list object.
class CPlayersList::Watcher : public QObject
{
public:
    explicit Watcher(CPlayersList& rOwner) : m_rOwner(rOwner) {}

protected:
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
            QListWidgetItem* pItem = pList->itemAt(rEvent.position().toPoint());
            return m_rOwner.OnPress(ptList, pItem != nullptr ? pList->row(pItem) : -1);
        }
        if (rEvent.type() == QEvent::MouseMove)
            return (rEvent.buttons() & Qt::LeftButton) != 0 && m_rOwner.OnDrag(ptList, ptScreen);
        return rEvent.button() == Qt::LeftButton && m_rOwner.OnDrop(ptScreen);
    }

    CPlayersList& m_rOwner;
};

CPlayersList::CPlayersList()
    : m_pWatcher(std::make_unique<Watcher>(*this)), m_pPitch(nullptr), m_iDragItem(-1), m_bDragging(false)
{
}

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
    CListBox::OnCreate(rcClient);
    if (auto* pList = qobject_cast<QListWidget*>(m_hWnd))
    {
        pList->installEventFilter(m_pWatcher.get());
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
    const int iItem = m_iDragItem;
    const bool bDragging = m_bDragging;
    m_iDragItem = -1;
    m_bDragging = false;
    if (!bDragging)
        return false;
    m_hWnd->unsetCursor();
    if (iItem < Count())
        m_pPitch->DropPlayer(ptScreen, MemberID(iItem));   // the dialog then lists the rest
    return true;
}

bool CPlayersList::OnEnter()
{
    if (CurSel() < 0)
        return false;
    CCtrlFactory::Command(m_hWnd, LBN_DBLCLK);
    return true;
}
