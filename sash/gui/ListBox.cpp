/*
 * Each call casts the bound widget to a QListWidget and works straight on its items, keeping no
 * copy of anything. When the cast fails it asserts, and the call then does nothing or gives back
 * -1, 0 or an empty text. An item's data word sits in its Qt::UserRole, so it goes wherever the
 * item goes. The calls that add, remove or select items block the list's signals while they do so.
 */
#include "sash/gui/ListBox.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/QtText.h"
#include "sash/gui/SortedPlace.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace
{
QListWidget* ListOf(QWidget* hWnd)
{
    auto* pList = qobject_cast<QListWidget*>(hWnd);
    ASSERT(pList != nullptr);
    return pList;
}

QListWidgetItem* ItemOf(QWidget* hWnd, int iItem)
{
    QListWidget* pList = ListOf(hWnd);
    // QListWidget::item answers an index out of range with null, so one null test in the callers
    // covers a missing list and a bad index.
    ASSERT(pList == nullptr || ((iItem >= 0) && (iItem < pList->count())));
    return pList ? pList->item(iItem) : nullptr;
}
}   // namespace

int CListBox::Add(const char* pszText)
{
    QListWidget* pList = ListOf(m_hWnd);
    if (pList == nullptr)
        return -1;
    const QString strText = ToQString(pszText);
    const bool bSorted = (CCtrlFactory::Style(m_hWnd) & LBS_SORT) != 0;
    const int iItem = bSorted ? SortedPlace(strText, pList->count(), [pList](int i) { return pList->item(i)->text(); })
                              : pList->count();
    const QSignalBlocker oBlock(pList);
    auto* pItem = new QListWidgetItem(strText);
    pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
    pList->insertItem(iItem, pItem);
    return iItem;
}

void CListBox::Delete(int iItem)
{
    if (QListWidgetItem* pItem = ItemOf(m_hWnd, iItem))
    {
        // The blocker comes before the delete: removing the current item makes Qt choose another,
        // which would be signalled. The delete itself takes the item out of its list.
        const QSignalBlocker oBlock(ListOf(m_hWnd));
        delete pItem;
    }
}

void CListBox::Reset()
{
    if (QListWidget* pList = ListOf(m_hWnd))
    {
        const QSignalBlocker oBlock(pList);
        pList->clear();
    }
}

int CListBox::Count() const
{
    QListWidget* pList = ListOf(m_hWnd);
    return pList ? pList->count() : 0;
}

int CListBox::CurSel() const
{
    QListWidget* pList = ListOf(m_hWnd);
    // Qt can have a current item that is not selected; that counts as no selection here.
    return pList && pList->currentItem() && pList->currentItem()->isSelected() ? pList->currentRow() : -1;
}

CString CListBox::ItemText(int iItem) const
{
    QListWidgetItem* pItem = ItemOf(m_hWnd, iItem);
    return pItem ? FromQString(pItem->text()) : CString();
}

LPARAM CListBox::ItemData(int iItem) const
{
    QListWidgetItem* pItem = ItemOf(m_hWnd, iItem);
    return pItem ? static_cast<LPARAM>(pItem->data(Qt::UserRole).value<qlonglong>()) : 0;
}

void CListBox::ItemData(int iItem, LPARAM lData)
{
    if (QListWidgetItem* pItem = ItemOf(m_hWnd, iItem))
        pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lData));
}

void CListBox::ItemHeight(int iItem, int nHeight)
{
    if (QListWidgetItem* pItem = ItemOf(m_hWnd, iItem))
        pItem->setSizeHint(QSize(pItem->sizeHint().width(), nHeight));
}

void CListBox::Select(int iItem)
{
    QListWidget* pList = ListOf(m_hWnd);
    if (pList == nullptr || pList->count() == 0)
        return;
    const QSignalBlocker oBlock(pList);
    // The empty list has already left, since its upper bound would be -1, below the lower one.
    pList->setCurrentRow(qBound(0, iItem, pList->count() - 1));
}
