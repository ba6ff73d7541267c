// CCheckListView: a list view with a check box on every item, switched on
// when it is bound to its widget. Holds nothing more.
#pragma once

#include "sash/gui/ListView.h"

class CCheckListView : public CListView
{
public:
    void OnCreate(const CRect& rcClient) override;

    // REQUIRES: 0 <= iItem < ItemCount() (both)
    bool IsChecked(int iItem) const;
    void Check(int iItem, bool bChecked);
};
