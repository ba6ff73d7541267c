// CListView: a list in report mode: columns with titles, items with a text
// per column, a data word and an image each. Selection, finding, sorting
// with the caller's comparison and the header's sort indicator, column
// widths, hiding items (a filter), full-row selection, grid lines and redraw
// suspension. Texts cross into the widget as Windows-1252. The items of
// ReplaceItems ask for their texts only when first needed (painted, measured,
// searched or read), so a long list costs little more than its data words
// until it is looked at; the list keeps the text function until its items
// are replaced or deleted. An image list handed to it becomes the list
// view's (it deletes it); nothing else is owned beyond the binding.
#pragma once

#include "sash/gui/ImageList.h"
#include "sash/gui/StdCtrl.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
struct ListTexts;

// One column of InsertColumns.
struct ListColumn
{
    const char* pszTitle;   // header text
    int nWidth;             // in pixels
    int iFormat;            // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

class CListView : public CStdCtrl
{
public:
    // Orders two items by their data words: < 0, 0 or > 0.
    using CompareFn = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    // Image-list kinds.
    static constexpr int LVSIL_NORMAL = 0;
    static constexpr int LVSIL_SMALL = 1;
    static constexpr int LVSIL_STATE = 2;

    CListView();
    ~CListView() override;

    // All REQUIRE: the list exists.
    // The column's index.
    int InsertColumn(int iCol, const char* pszTitle, int iWidth, int iFormat = LVCFMT_LEFT);
    void InsertColumns(const ListColumn* pColumns, int nColumns);
    int ColumnCount() const;
    // The pixel width of nChars capital Xs.
    int StringWidth(int nChars) const;
    // REQUIRES (for the column operations): 0 <= iCol < ColumnCount()
    int ColumnWidth(int iCol) const;
    void ColumnWidth(int iCol, int iWidth);
    // The width that shows the column's header and every item's text whole.
    int ContentWidth(int iCol) const;
    // The last column takes whatever width the others leave.
    void StretchLastColumn(bool bOn);
    // The widths wanted, one per column (the last: the least it keeps),
    // kept on the list's width from now on, as CColumnFit says; a column
    // the user or the program sizes makes the widths shown the wanted ones.
    // REQUIRES: one width per column
    void FitColumns(std::vector<int> vWanted);
    // What FitColumns keeps, as the user last left it; empty without a fit.
    std::vector<int> WantedWidths() const;
    // The columns as wide as their titles and texts need, none wider than
    // nMaxWidth, kept on the list's width as FitColumns keeps them; the last
    // wants only its title's width and fills what the others leave.
    void FitColumnsToTexts(int nMaxWidth);
    // What the columns' titles and texts need side by side, each column at
    // most nMaxWidth: the width the list would show them all whole in.
    int TextsWidth(int nMaxWidth) const;
    // The header's arrow on column iCol (-1: none), pointing down when
    // bDescending.
    void SortIndicator(int iCol, bool bDescending);

    // The item's index; its data word is 0, its image set unless iImage is -1.
    int InsertItem(int iItem, const char* pszText, int iImage = -1);
    // At most 255 characters. REQUIRES (for the item operations): 0 <= iItem < ItemCount()
    CString ItemText(int iItem, int iSubItem) const;
    void ItemText(int iItem, int iSubItem, const char* pszText);
    LPARAM ItemData(int iItem) const;
    void ItemData(int iItem, LPARAM lParam);
    void ItemImage(int iItem, int iImage);
    // The LVIS_ bits of nMask: selected, focused and the check-box image.
    UINT ItemState(int iItem, UINT nMask) const;
    void ItemState(int iItem, UINT nState, UINT nMask);
    void Delete(int iItem);
    void DeleteAll();
    int ItemCount() const;
    // The text of column iCol of the item that has data word lParam.
    using ItemTextFn = std::function<CString(LPARAM lParam, int iCol)>;
    // Every item replaced by one per data word, in that order, put into the
    // widget in one batch; each item takes a text from fnText when that text
    // is first needed, once. REQUIRES: fnText can be called for the data
    // words as long as their items are in the list
    void ReplaceItems(const std::vector<LPARAM>& vData, ItemTextFn fnText);
    // The texts every item of ReplaceItems asked for so far (a measure of
    // how much of a list was formatted).
    int TextsAsked() const;
    // Orders the items by pfnCompare over their data words (stable).
    void Sort(CompareFn pfnCompare, LPARAM lParamSort);
    // A drop-down list over the cell of column iCol of the item, offering
    // the texts with iChosen chosen (-1: none); the user choosing another
    // sends LVN_CELLCHOICE (NMCELLCHOICE). The drop-down goes with its item.
    void CellChoices(int iItem, int iCol, const std::vector<CString>& vTexts, int iChosen);
    // The choice in the cell's drop-down, -1 when it has none; choosing one
    // here sends nothing.
    int CellChoice(int iItem, int iCol) const;
    void CellChoice(int iItem, int iCol, int iChosen);
    // Every column gone, with the items' texts.
    void DeleteAllColumns();

    // Stops (false) or resumes (true) drawing while many items change.
    void Redraw(bool bRedraw);

    // The first item after iStart (-1: from the start) whose text, or the
    // start of it when bPartial, equals the text ignoring case; or -1.
    int FindItem(const char* pszText, bool bPartial, int iStart = -1) const;
    // The first item after iStart whose data word is lParam, or -1.
    int FindItem(LPARAM lParam, int iStart = -1) const;

    // Selects and focuses the item, -1 becoming 0 and an index past the
    // end the last item. Nothing happens in an empty list.
    void Select(int iItem);
    // The selected item the user moved to last (the list's current item),
    // else the first selected item that is not hidden, or -1.
    int Selection() const;
    // Every selected item that is not hidden, in list order.
    std::vector<int> SelectedItems() const;

    // A hidden item keeps its place, texts and data; it is not drawn and
    // is never the selection (hiding it deselects it).
    void HideItem(int iItem, bool bHide);
    bool ItemHidden(int iItem) const;
    // True when one of the item's texts holds the text, ignoring case.
    bool ItemContains(int iItem, const char* pszText) const;

    // REQUIRES: the list holds a handle it does not own
    void ImageList(int iType, CImageList& rImageList);
    void ImageList(int iType, unsigned nRscID, int nImgWidth, COLORREF crMask);

    void FullRowSelect(bool bOn);
    void GridLines(bool bOn);
    // Whether the user can select several rows (Ctrl and Shift with a click
    // or an arrow key), whatever the list was made with.
    void MultiSelect(bool bOn);
    UINT ExtendedStyle() const { return m_nExStyle; }

protected:
    DlgItemKind Kind() const override { return DlgItemKind::LIST_VIEW; }
    UINT KindStyle() const override { return LVS_REPORT | LVS_SINGLESEL | WS_BORDER; }
    const char* ClassName() const override { return "SysListView32"; }

    void ExtendedStyle(UINT nStyle, bool bOn);
    QTreeWidget* List() const;
    QTreeWidgetItem* Item(int iItem) const;

private:
    // The header's alignment of every column, or (!bAll) of those not
    // aligned left.
    static std::vector<std::pair<int, Qt::Alignment>> Alignments(const QTreeWidget& rList, bool bAll);
    // A new item with the texts and alignments, not yet in the list.
    QTreeWidgetItem* NewItem(const QStringList& vTexts,
                             const std::vector<std::pair<int, Qt::Alignment>>& vAlignments) const;
    void ApplyImage(QTreeWidgetItem* pItem, int iImage) const;

    UINT m_nExStyle;                             // LVS_EX_ styles switched on
    std::unique_ptr<QList<QPixmap>> m_pImages;   // the small images handed over, or null
    std::unique_ptr<ListTexts> m_pTexts;         // where the items of ReplaceItems take their texts from
};
