// CListBox: a list of texts with a data word per item, kept sorted when made
// with LBS_SORT. Selecting clamps to the items there are. Holds nothing
// beyond its binding.
#pragma once

#include "sash/gui/StdCtrl.h"

class CListBox : public CStdCtrl
{
public:
    // All REQUIRE: the list exists.
    // The item's index (its sorted place in a sorted list).
    int Add(const char* pszText);
    // REQUIRES (for the item operations): 0 <= iItem < Count()
    void Delete(int iItem);
    void Reset();
    int Count() const;
    // -1 when nothing is selected.
    int CurSel() const;
    CString ItemText(int iItem) const;
    LPARAM ItemData(int iItem) const;
    void ItemData(int iItem, LPARAM lData);
    void ItemHeight(int iItem, int nHeight);
    // Selects the item, -1 becoming 0 and an index past the end the last
    // item; sends no notification. Nothing happens in an empty list.
    void Select(int iItem);

protected:
    DlgItemKind Kind() const override { return DlgItemKind::LIST_BOX; }
    UINT KindStyle() const override
    {
        return LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
    }
    const char* ClassName() const override { return "LISTBOX"; }
};
