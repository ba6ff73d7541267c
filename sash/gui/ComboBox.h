// CComboBox: a drop-down list (CBS_DROPDOWNLIST) or a drop-down with a text
// box (CBS_DROPDOWN), kept sorted when made with CBS_SORT. Each item has a
// data word. Holds nothing beyond its binding.
#pragma once

#include "sash/gui/StdCtrl.h"

class CComboBox : public CStdCtrl
{
public:
    // All REQUIRE: the box exists.
    // The item's index (its sorted place in a sorted box).
    int Add(const char* pszText);
    int Count() const;
    void Reset();
    // -1 when nothing is selected; selecting sends no notification.
    int CurSel() const;
    void CurSel(int iItem);
    // REQUIRES (with the item data): 0 <= iItem < Count()
    CString ItemText(int iItem) const;
    LPARAM ItemData(int iItem) const;
    void ItemData(int iItem, LPARAM lData);
    // The text box's text, or the selected item's for a drop-down list.
    CString Text() const;
    // The first item whose text equals the text, ignoring case, or -1.
    int FindExact(const char* pszText) const;
    // Characters the user may type into the text box.
    void LimitText(int nChars);
    // The text box completes what the user types with the first item that
    // begins so, ignoring case (the item's spelling taken), the rest
    // selected to type over.
    void CompleteTyped();

protected:
    DlgItemKind Kind() const override { return DlgItemKind::COMBO_BOX; }
    UINT KindStyle() const override { return CBS_DROPDOWNLIST; }
    const char* ClassName() const override { return "COMBOBOX"; }
};
