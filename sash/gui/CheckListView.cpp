/*
 * Keeps each item's tick as a state-image number in bits 12 to 15 of the list view's item state, 1
 * for clear and 2 for ticked.
 */
#include "sash/gui/CheckListView.h"

#include <QTreeWidget>

void CCheckListView::OnCreate(const CRect& rcClient)
{
    CListView::OnCreate(rcClient);
    ExtendedStyle(LVS_EX_CHECKBOXES, true);
    if (QTreeWidget* pList = List())
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
        {
            QTreeWidgetItem* pItem = pList->topLevelItem(i);
            pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
            pItem->setCheckState(0, Qt::Unchecked);
        }
}

bool CCheckListView::IsChecked(int iItem) const
{
    // A ticked item reads 2 << 12 = 0x2000, a clear one 0x1000.
    return ItemState(iItem, LVIS_STATEIMAGEMASK) == (2u << 12);
}

void CCheckListView::Check(int iItem, bool bChecked)
{
    ItemState(iItem, (bChecked ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
}
