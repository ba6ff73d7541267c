/*
 * Presents a QTreeWidget as a flat report list: indexes name top-level items, and list-view state
 * bits, formats and data words are translated to item roles and flags. An item answers for its
 * data word under Qt::UserRole in column 0, and its image index is kept under IMAGE_ROLE, so
 * sorting, searching and image changes work from the items themselves. InsertItem makes ordinary
 * items that hold their texts; ReplaceItems makes items that fetch theirs on demand through
 * m_pTexts, which therefore has to outlive them. Columns and the checkbox style should be set
 * before items are added, since new items copy both.
 */
#include "sash/gui/ListView.h"

#include "sash/core/Debug.h"
#include "sash/gui/ColumnFit.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/QtText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
constexpr int ITEM_TEXT_MAX = 255;   // what a 256-byte read buffer holds
// The image index is kept apart from the icon, so ImageList can rebuild the icons when the images
// arrive after the items.
constexpr int IMAGE_ROLE = Qt::UserRole + 1;

Qt::Alignment ColumnAlignment(int iFormat)
{
    // The low two bits of the format hold the alignment; other format flags are masked off, and
    // what is neither right nor centre counts as left.
    switch (iFormat & 0x3)
    {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

LPARAM DataOf(const QTreeWidgetItem* pItem)
{
    return static_cast<LPARAM>(pItem->data(0, Qt::UserRole).value<qlonglong>());
}

// The width the view's own measure gives the widest item of column iCol
// among the shown items it would look at (as many as the header's precision
// says, from the top; every one when it is negative). That measure lays each
// text out in full, which over a thousand items takes longer than a start
// has, so each text is first put at the sum of its characters' advances;
// kerning and shaping move a text's width from that sum by a few pixels at
// most, so only texts near the widest sum are measured the view's way, one
// for each sum (texts of one sum, as the same digits in another order, lay
// out alike).
int WidestItem(const QTreeWidget& rList, int iCol)
{
    constexpr int MEASURED_MAX = 32;   // texts measured the view's way, the widest sums first
    const int nPrecision = rList.header()->resizeContentsPrecision();
    const QFontMetricsF oMetrics(rList.font());
    QHash<char16_t, qreal> mAdvances;
    std::map<qreal, int, std::greater<>> mRowOfSum;   // each sum, widest first, and the first row with it
    int nLooked = 0;
    for (int nRow = 0; nRow < rList.topLevelItemCount() && (nPrecision < 0 || nLooked < nPrecision); ++nRow)
    {
        const QTreeWidgetItem* pItem = rList.topLevelItem(nRow);
        if (pItem->isHidden())
            continue;
        // Hidden rows are passed over without using up the precision: with a precision of 100, a
        // hundred shown rows are looked at, however many hidden ones lie between.
        ++nLooked;
        qreal dSum = 0;
        for (const QChar c : pItem->text(iCol))
        {
            // Each character's advance is computed once for the whole column, which is what makes
            // the first pass cheap.
            auto it = mAdvances.find(c.unicode());
            if (it == mAdvances.end())
                it = mAdvances.insert(c.unicode(), oMetrics.horizontalAdvance(c));
            dSum += *it;
        }
        // emplace keeps the row already stored for an equal sum, so texts with the same sum cost
        // one measurement.
        mRowOfSum.emplace(dSum, nRow);
    }
    if (mRowOfSum.empty())
        return 0;
    // With a widest sum of 200 the limit is 176, so texts summing to 176 or more are measured, up
    // to MEASURED_MAX of them. The fixed 4 pixels give short texts some slack, where a tenth would
    // be next to nothing.
    const qreal dNear = mRowOfSum.begin()->first * 0.9 - 4;
    // A negative tree position means the column shown first, which need not be logical column 0
    // once the user has moved columns. sizeHintForIndex covers the cell alone, so that column's
    // indentation is added separately.
    const int nTreeColumn = rList.treePosition() >= 0 ? rList.treePosition() : rList.header()->logicalIndex(0);
    const int nIndent = (iCol == nTreeColumn && rList.rootIsDecorated()) ? rList.indentation() : 0;
    int nWidest = 0;
    int nMeasured = 0;
    for (auto it = mRowOfSum.cbegin(); it != mRowOfSum.cend() && it->first >= dNear && nMeasured < MEASURED_MAX;
         ++it, ++nMeasured)
        nWidest = std::max(nWidest, rList.sizeHintForIndex(rList.model()->index(it->second, iCol)).width() + nIndent);
    return nWidest;
}
}   // namespace

// What the items of one ReplaceItems share: their text function, the
// columns' alignments, and a count of the texts asked for.
struct ListTexts
{
    CListView::ItemTextFn fnText;
    std::vector<Qt::Alignment> vAlignments;
    // Mutable because the items count through a const reference.
    mutable int nAsked = 0;
};

namespace
{
// An item whose texts are asked of the list's text function when the view
// (or a caller) first needs each; a text set afterwards replaces it as in
// any item. Its data word and alignments live here too, so the item holds
// no toolkit data of its own until something else is set on it.
class CListItem : public QTreeWidgetItem
{
public:
    // Keeps a reference to rTexts, not a copy, so the ListTexts must live until the item is
    // deleted.
    CListItem(const ListTexts& rTexts, LPARAM lParam) : m_rTexts(rTexts), m_lParam(lParam) {}

    // Answers texts, alignments and the data word from the item's own fields. Other roles, such as
    // icon, check state and image index, and columns added after the fill go to the base class.
    QVariant data(int iCol, int nRole) const override
    {
        if (iCol >= 0 && iCol < Columns())
        {
            if (nRole == Qt::DisplayRole || nRole == Qt::EditRole)
                return Text(iCol);
            if (nRole == Qt::TextAlignmentRole)
                return QVariant::fromValue(m_rTexts.vAlignments[static_cast<size_t>(iCol)]);
        }
        if (iCol == 0 && nRole == Qt::UserRole)
            return QVariant::fromValue<qlonglong>(m_lParam);
        return QTreeWidgetItem::data(iCol, nRole);
    }

    void setData(int iCol, int nRole, const QVariant& rValue) override
    {
        if (iCol >= 0 && iCol < Columns() && (nRole == Qt::DisplayRole || nRole == Qt::EditRole))
        {
            // The call also marks the column as asked. Without that mark, the next read would
            // fetch the original text from fnText and overwrite the one set here.
            Text(iCol);   // the texts before it are in place
            m_vTexts[iCol] = rValue.toString();
            // The base class is bypassed for texts, so the view has to be told of the change here.
            emitDataChanged();
        }
        else if (iCol == 0 && nRole == Qt::UserRole)
            m_lParam = static_cast<LPARAM>(rValue.value<qlonglong>());
        else
            QTreeWidgetItem::setData(iCol, nRole, rValue);
    }

private:
    int Columns() const { return static_cast<int>(m_rTexts.vAlignments.size()); }

    const QString& Text(int iCol) const
    {
        if (m_vTexts.isEmpty())
            m_vTexts.resize(Columns());
        // The bit, not an empty string, tells whether a text was fetched, so a text that is really
        // empty is not asked for again.
        if ((m_nAsked & ColumnBit(iCol)) == 0)
        {
            m_nAsked |= ColumnBit(iCol);
            ++m_rTexts.nAsked;
            m_vTexts[iCol] = ToQString(m_rTexts.fnText(m_lParam, iCol));
        }
        return m_vTexts[iCol];
    }

    // Columns past the 64th share the last bit: asked once, all together.
    static uint64_t ColumnBit(int iCol) { return uint64_t{1} << std::min(iCol, 63); }

    const ListTexts& m_rTexts;
    LPARAM m_lParam;
    mutable uint64_t m_nAsked = 0;   // a bit per column whose text was asked for
    mutable QStringList m_vTexts;    // sized at the first text
};
}   // namespace

CListView::CListView() : m_nExStyle(0)
{
}

CListView::~CListView() = default;

// Gives null when nothing is bound or the bound widget is not a QTreeWidget; the methods test for
// that after the ASSERT and then do nothing or return a neutral value.
QTreeWidget* CListView::List() const
{
    auto* pList = qobject_cast<QTreeWidget*>(m_hWnd);
    ASSERT(pList != nullptr);
    return pList;
}

// An index out of range trips the ASSERT and yields null as well, because topLevelItem() returns
// null for it.
QTreeWidgetItem* CListView::Item(int iItem) const
{
    QTreeWidget* pList = List();
    ASSERT(pList == nullptr || ((iItem >= 0) && (iItem < pList->topLevelItemCount())));
    return pList ? pList->topLevelItem(iItem) : nullptr;
}

int CListView::InsertColumn(int iCol, const char* pszTitle, int iWidth, int iFormat)
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return -1;
    const int nColumns = pList->columnCount();
    // A position past the end appends: 99 in a list of three columns becomes 3, and that is the
    // index returned.
    iCol = std::clamp(iCol, 0, nColumns);
    QTreeWidgetItem* pHeader = pList->headerItem();
    pList->setColumnCount(nColumns + 1);
    // Texts and widths of the later columns move one place right.
    for (int iMove = nColumns; iMove > iCol; --iMove)
    {
        pHeader->setText(iMove, pHeader->text(iMove - 1));
        pHeader->setTextAlignment(iMove, Qt::Alignment(pHeader->textAlignment(iMove - 1)));
        pList->setColumnWidth(iMove, pList->columnWidth(iMove - 1));
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
        {
            QTreeWidgetItem* pItem = pList->topLevelItem(i);
            pItem->setText(iMove, pItem->text(iMove - 1));
            pItem->setTextAlignment(iMove, Qt::Alignment(pItem->textAlignment(iMove - 1)));
        }
    }
    pHeader->setText(iCol, ToQString(pszTitle));
    pHeader->setTextAlignment(iCol, ColumnAlignment(iFormat));
    pList->setColumnWidth(iCol, iWidth);
    for (int i = 0; i < pList->topLevelItemCount(); ++i)
    {
        pList->topLevelItem(i)->setText(iCol, QString());
        pList->topLevelItem(i)->setTextAlignment(iCol, ColumnAlignment(iFormat));
    }
    return iCol;
}

// The columns go in at 0, 1, 2 and so on, so columns already there end up to the right of the new
// ones.
void CListView::InsertColumns(const ListColumn* pColumns, int nColumns)
{
    for (int i = 0; i < nColumns; ++i)
        InsertColumn(i, pColumns[i].pszTitle, pColumns[i].nWidth, pColumns[i].iFormat);
}

int CListView::ColumnCount() const
{
    QTreeWidget* pList = List();
    return pList ? pList->columnCount() : 0;
}

int CListView::StringWidth(int nChars) const
{
    QTreeWidget* pList = List();
    return pList ? QFontMetrics(pList->font()).horizontalAdvance(QString(nChars, u'X')) : 0;
}

int CListView::ColumnWidth(int iCol) const
{
    QTreeWidget* pList = List();
    return pList ? pList->columnWidth(iCol) : 0;
}

void CListView::ColumnWidth(int iCol, int iWidth)
{
    if (QTreeWidget* pList = List())
        pList->setColumnWidth(iCol, iWidth);
}

// The width column iCol needs to show both its header and its widest item in full; it does not
// change the column.
int CListView::ContentWidth(int iCol) const
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return 0;
    const int nHeader = pList->header()->sectionSizeHint(iCol);
    // Controls in cells (CellChoices) have widths of their own, which only
    // the view's own measure knows; it is protected in the tree view, but
    // not in the item view.
    if (!pList->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        return std::max(static_cast<const QAbstractItemView*>(pList)->sizeHintForColumn(iCol), nHeader);
    return std::max(WidestItem(*pList, iCol), nHeader);
}

void CListView::StretchLastColumn(bool bOn)
{
    if (QTreeWidget* pList = List())
        pList->header()->setStretchLastSection(bOn);
}

void CListView::FitColumns(std::vector<int> vWanted)
{
    // One wanted width per column is required, in column order.
    GUARD(static_cast<int>(vWanted.size()) == ColumnCount());
    if (CColumnFit* pFit = CColumnFit::Of(List()))
        pFit->Wanted(std::move(vWanted));
}

std::vector<int> CListView::WantedWidths() const
{
    const CColumnFit* pFit = CColumnFit::Of(List());
    return pFit != nullptr ? pFit->Wanted() : std::vector<int>();
}

// Caps each wanted width at nMaxWidth. With a cap of 200, contents of 80 and 350 and a last header
// of 60, the wanted widths are 80, 200 and 60.
void CListView::FitColumnsToTexts(int nMaxWidth)
{
    QTreeWidget* pList = List();
    if (pList == nullptr || ColumnCount() == 0)
        return;
    std::vector<int> vWanted;
    for (int i = 0; i + 1 < ColumnCount(); ++i)
        vWanted.push_back(std::min(ContentWidth(i), nMaxWidth));
    // The last column stretches over what is left, so it asks for its header's width and its items
    // are not measured.
    vWanted.push_back(std::min(pList->header()->sectionSizeHint(ColumnCount() - 1), nMaxWidth));
    StretchLastColumn(true);
    FitColumns(std::move(vWanted));
}

// Unlike FitColumnsToTexts, this counts the last column by its contents too, so the sum is the
// room in which the texts show up to the cap.
int CListView::TextsWidth(int nMaxWidth) const
{
    int nWidth = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        nWidth += std::min(ContentWidth(i), nMaxWidth);
    return nWidth;
}

void CListView::SortIndicator(int iCol, bool bDescending)
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return;
    QHeaderView* pHeader = pList->header();
    // A negative column takes the arrow away.
    pHeader->setSortIndicatorShown(iCol >= 0);
    pHeader->setSortIndicator(iCol, bDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int CListView::InsertItem(int iItem, const char* pszText, int iImage)
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return -1;
    // The index is clamped, so a large one appends; the caller should go on with the returned
    // index, not the one it passed.
    iItem = std::clamp(iItem, 0, pList->topLevelItemCount());
    QTreeWidgetItem* pItem = NewItem({ToQString(pszText)}, Alignments(*pList, true));
    // With -1 no image index is stored at all, and a later ImageList call passes the item over.
    if (iImage != -1)
        ApplyImage(pItem, iImage);
    pList->insertTopLevelItem(iItem, pItem);
    return iItem;
}

// Reads the alignments back from the header, where InsertColumn put them. Without bAll,
// left-aligned columns are left out, as an item shows left without being told.
std::vector<std::pair<int, Qt::Alignment>> CListView::Alignments(const QTreeWidget& rList, bool bAll)
{
    std::vector<std::pair<int, Qt::Alignment>> vAlignments;
    const Qt::Alignment eDefault = ColumnAlignment(LVCFMT_LEFT);
    for (int iCol = 0; iCol < rList.columnCount(); ++iCol)
    {
        const auto eAlignment = Qt::Alignment(rList.headerItem()->textAlignment(iCol));
        if (bAll || (eAlignment != eDefault))
            vAlignments.emplace_back(iCol, eAlignment);
    }
    return vAlignments;
}

// The new item belongs to the caller until it is put into a list. Its data word starts at 0, and
// it gets a checkbox only if LVS_EX_CHECKBOXES is already set.
QTreeWidgetItem* CListView::NewItem(const QStringList& vTexts,
                                    const std::vector<std::pair<int, Qt::Alignment>>& vAlignments) const
{
    auto* pItem = new QTreeWidgetItem(vTexts);
    pItem->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(0));
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    for (const auto& [iCol, eAlignment] : vAlignments)
        pItem->setTextAlignment(iCol, eAlignment);
    if ((m_nExStyle & LVS_EX_CHECKBOXES) != 0)
    {
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(0, Qt::Unchecked);
    }
    return pItem;
}

// Makes one item per data word without asking for texts up front. fnText is called later with the
// data word and column, whenever a text is first needed, so whatever it refers to must stay valid
// until the next ReplaceItems or DeleteAll.
void CListView::ReplaceItems(const std::vector<LPARAM>& vData, ItemTextFn fnText)
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return;
    pList->clear();
    // Every item of the last fill is gone, so their texts' source may go too.
    auto pTexts = std::make_unique<ListTexts>();
    pTexts->fnText = std::move(fnText);
    // All columns are needed here, because the items index vAlignments by column and take its size
    // as their column count.
    for (const auto& [iCol, eAlignment] : Alignments(*pList, true))
        pTexts->vAlignments.push_back(eAlignment);
    m_pTexts = std::move(pTexts);
    const bool bChecks = (m_nExStyle & LVS_EX_CHECKBOXES) != 0;
    QList<QTreeWidgetItem*> vItems;
    vItems.reserve(static_cast<qsizetype>(vData.size()));
    for (const LPARAM lParam : vData)
    {
        auto* pItem = new CListItem(*m_pTexts, lParam);
        pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren |
                        (bChecks ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        if (bChecks)
            pItem->setCheckState(0, Qt::Unchecked);
        vItems.push_back(pItem);
    }
    // Added in one call, so the view handles a single insertion instead of one per item.
    pList->addTopLevelItems(vItems);
}

int CListView::TextsAsked() const
{
    return m_pTexts != nullptr ? m_pTexts->nAsked : 0;
}

CString CListView::ItemText(int iItem, int iSubItem) const
{
    QTreeWidgetItem* pItem = Item(iItem);
    // A text of 300 characters comes back as its first 255.
    return pItem ? FromQString(pItem->text(iSubItem).left(ITEM_TEXT_MAX)) : CString();
}

void CListView::ItemText(int iItem, int iSubItem, const char* pszText)
{
    if (QTreeWidgetItem* pItem = Item(iItem))
        pItem->setText(iSubItem, ToQString(pszText));
}

LPARAM CListView::ItemData(int iItem) const
{
    QTreeWidgetItem* pItem = Item(iItem);
    return pItem ? DataOf(pItem) : 0;
}

void CListView::ItemData(int iItem, LPARAM lParam)
{
    if (QTreeWidgetItem* pItem = Item(iItem))
        pItem->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(lParam));
}

void CListView::ItemImage(int iItem, int iImage)
{
    if (QTreeWidgetItem* pItem = Item(iItem))
        ApplyImage(pItem, iImage);
}

// Stores the index even when there is no such image yet. The icon stays blank until ImageList
// supplies a list that reaches the index.
void CListView::ApplyImage(QTreeWidgetItem* pItem, int iImage) const
{
    pItem->setData(0, IMAGE_ROLE, iImage);
    const bool bHave = m_pImages && iImage >= 0 && iImage < m_pImages->size();
    pItem->setIcon(0, bHave ? QIcon(m_pImages->at(iImage)) : QIcon());
}

UINT CListView::ItemState(int iItem, UINT nMask) const
{
    QTreeWidgetItem* pItem = Item(iItem);
    if (pItem == nullptr)
        return 0;
    UINT nState = 0;
    if (pItem->isSelected())
        nState |= LVIS_SELECTED;
    if (pItem->treeWidget()->currentItem() == pItem)
        nState |= LVIS_FOCUSED;
    // The check state goes into the state-image bits from bit 12 up: 1 (0x1000) is unchecked and 2
    // (0x2000) is checked. An item without a checkbox leaves them 0.
    if ((pItem->flags() & Qt::ItemIsUserCheckable) != 0)
        nState |= (pItem->checkState(0) == Qt::Checked ? 2u : 1u) << 12;
    return nState & nMask;
}

void CListView::ItemState(int iItem, UINT nState, UINT nMask)
{
    QTreeWidgetItem* pItem = Item(iItem);
    if (pItem == nullptr)
        return;
    QTreeWidget* pList = pItem->treeWidget();
    // Focus can be given but not taken away: a mask with LVIS_FOCUSED and a state without it
    // changes nothing. NoUpdate keeps the selection as it is while the current item moves.
    if ((nMask & LVIS_FOCUSED) != 0 && (nState & LVIS_FOCUSED) != 0)
        pList->setCurrentItem(pItem, 0, QItemSelectionModel::NoUpdate);
    if ((nMask & LVIS_SELECTED) != 0)
        pItem->setSelected((nState & LVIS_SELECTED) != 0);
    // State image 2 checks the item and any other value unchecks it; items without a checkbox are
    // left alone.
    if ((nMask & LVIS_STATEIMAGEMASK) != 0 && (pItem->flags() & Qt::ItemIsUserCheckable) != 0)
        pItem->setCheckState(0, ((nState & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
}

void CListView::Delete(int iItem)
{
    // The item's destructor takes it out of the tree. Later items move up by one index, so a loop
    // deleting several should run from the highest index down.
    if (QTreeWidgetItem* pItem = Item(iItem))
        delete pItem;
}

void CListView::CellChoices(int iItem, int iCol, const std::vector<CString>& vTexts, int iChosen)
{
    QTreeWidget* pList = List();
    QTreeWidgetItem* pItem = Item(iItem);
    if (pList == nullptr || pItem == nullptr)
        return;
    auto* pBox = new QComboBox;   // the list's once it is the item's widget
    for (const CString& strText : vTexts)
        pBox->addItem(ToQString(strText));
    // Chosen before the signal is connected, so filling the cell sends no notification.
    pBox->setCurrentIndex(iChosen);
    pList->setItemWidget(pItem, iCol, pBox);
    QObject::connect(pBox, &QComboBox::currentIndexChanged, pList, [pList, pItem, iCol](int iChoice) {
        NMCELLCHOICE oInfo{};
        oInfo.hdr.code = LVN_CELLCHOICE;
        // The index is looked up when the choice changes, since rows inserted or deleted above may
        // have moved the item since the box was made.
        oInfo.iItem = pList->indexOfTopLevelItem(pItem);
        oInfo.iSubItem = iCol;
        oInfo.iChoice = iChoice;
        CCtrlFactory::Notify(pList, oInfo.hdr);
    });
}

// Gives -1 both for a cell without a choice box and for a box with nothing chosen.
int CListView::CellChoice(int iItem, int iCol) const
{
    QTreeWidget* pList = List();
    QTreeWidgetItem* pItem = Item(iItem);
    const auto* pBox = (pList && pItem) ? qobject_cast<QComboBox*>(pList->itemWidget(pItem, iCol)) : nullptr;
    return pBox ? pBox->currentIndex() : -1;
}

void CListView::CellChoice(int iItem, int iCol, int iChosen)
{
    QTreeWidget* pList = List();
    QTreeWidgetItem* pItem = Item(iItem);
    if (auto* pBox = (pList && pItem) ? qobject_cast<QComboBox*>(pList->itemWidget(pItem, iCol)) : nullptr)
    {
        // Keeps a choice set by the program from sending LVN_CELLCHOICE as a user's choice does.
        const QSignalBlocker oQuiet(pBox);
        pBox->setCurrentIndex(iChosen);
    }
}

void CListView::DeleteAllColumns()
{
    if (QTreeWidget* pList = List())
    {
        // The clearing leaves m_pTexts in place; no item refers to it any more, and the next
        // ReplaceItems or DeleteAll replaces or frees it.
        pList->clear();
        pList->setColumnCount(0);
    }
}

void CListView::DeleteAll()
{
    if (QTreeWidget* pList = List())
        pList->clear();
    // Has to follow the clearing, because items from ReplaceItems hold a reference into it.
    m_pTexts.reset();
}

int CListView::ItemCount() const
{
    QTreeWidget* pList = List();
    return pList ? pList->topLevelItemCount() : 0;
}

// Sorts by data words: pfnCompare gets two of them plus lParamSort, and a negative result puts the
// first one ahead. The items are taken out, reordered and put back as the same objects, so
// pointers to them stay good.
void CListView::Sort(CompareFn pfnCompare, LPARAM lParamSort)
{
    QTreeWidget* pList = List();
    if (pList == nullptr || pfnCompare == nullptr)
        return;
    // Taking the items out of the tree loses the current item and the selection, so both are noted
    // first and restored at the end.
    QTreeWidgetItem* pCurrent = pList->currentItem();
    const QList<QTreeWidgetItem*> vSelected = pList->selectedItems();
    // Handlers of selection changes would otherwise see the selection vanish and come back during
    // the sort.
    const QSignalBlocker oBlockSelection(pList->selectionModel());
    QList<QTreeWidgetItem*> vItems = pList->invisibleRootItem()->takeChildren();
    // Each data word is read from its item once, not at every comparison.
    std::vector<std::pair<LPARAM, QTreeWidgetItem*>> vKeyed;
    vKeyed.reserve(static_cast<size_t>(vItems.size()));
    for (QTreeWidgetItem* pItem : vItems)
        vKeyed.emplace_back(DataOf(pItem), pItem);
    // Stable, so items that compare equal keep their order: sorting by name and then by type
    // leaves the names in order within each type.
    std::stable_sort(vKeyed.begin(), vKeyed.end(),
                     [&](const auto& rA, const auto& rB) { return pfnCompare(rA.first, rB.first, lParamSort) < 0; });
    for (qsizetype i = 0; i < vItems.size(); ++i)
        vItems[i] = vKeyed[static_cast<size_t>(i)].second;
    pList->addTopLevelItems(vItems);
    if (pCurrent)
        pList->setCurrentItem(pCurrent, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* pItem : vSelected)
        pItem->setSelected(true);
}

void CListView::Redraw(bool bRedraw)
{
    if (QTreeWidget* pList = List())
    {
        // This is a plain switch, not a count: one Redraw(true) turns painting on again after any
        // number of Redraw(false) calls.
        pList->setUpdatesEnabled(bRedraw);
        if (bRedraw)
            pList->viewport()->update();
    }
}

int CListView::FindItem(const char* pszText, bool bPartial, int iStart) const
{
    QTreeWidget* pList = List();
    if (pList == nullptr || pszText == nullptr)
        return -1;
    const QString strText = ToQString(pszText);
    // The search starts after iStart and does not wrap: -1 covers the whole list, and 4 begins at
    // item 5. Passing the last hit back finds the next one. Hidden items are found too, and an
    // empty text with bPartial matches the first item looked at.
    for (int i = std::max(iStart + 1, 0); i < pList->topLevelItemCount(); ++i)
    {
        const QString strItem = pList->topLevelItem(i)->text(0);
        if (bPartial ? strItem.startsWith(strText, Qt::CaseInsensitive)
                     : QString::compare(strItem, strText, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Searches after iStart like the text version; where several items share a data word, repeated
// calls step through them.
int CListView::FindItem(LPARAM lParam, int iStart) const
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return -1;
    for (int i = std::max(iStart + 1, 0); i < pList->topLevelItemCount(); ++i)
        if (DataOf(pList->topLevelItem(i)) == lParam)
            return i;
    return -1;
}

void CListView::Select(int iItem)
{
    QTreeWidget* pList = List();
    // An empty list must leave here, as the clamp below would get an upper bound of -1, under its
    // lower bound of 0.
    if (pList == nullptr || pList->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* pItem = pList->topLevelItem(std::clamp(iItem, 0, pList->topLevelItemCount() - 1));
    pList->setCurrentItem(pItem, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pList->scrollToItem(pItem);
}

int CListView::Selection() const
{
    QTreeWidget* pList = List();
    if (pList == nullptr)
        return -1;
    // Of several, the one the user moved to last.
    if (QTreeWidgetItem* pCurrent = pList->currentItem();
        pCurrent != nullptr && pCurrent->isSelected() && !pCurrent->isHidden())
        return pList->indexOfTopLevelItem(pCurrent);
    const std::vector<int> vSelected = SelectedItems();
    return vSelected.empty() ? -1 : vSelected.front();
}

// The indexes come in ascending order, without hidden items; a caller deleting them should go from
// back to front.
std::vector<int> CListView::SelectedItems() const
{
    std::vector<int> vSelected;
    if (QTreeWidget* pList = List())
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            if (pList->topLevelItem(i)->isSelected() && !pList->topLevelItem(i)->isHidden())
                vSelected.push_back(i);
    return vSelected;
}

void CListView::HideItem(int iItem, bool bHide)
{
    QTreeWidgetItem* pItem = Item(iItem);
    if (pItem == nullptr || pItem->isHidden() == bHide)
        return;
    // Deselected before it disappears, so the user cannot act on a row that is out of sight.
    // Showing the item again does not select it again.
    if (bHide)
        pItem->setSelected(false);
    pItem->setHidden(bHide);
}

bool CListView::ItemHidden(int iItem) const
{
    QTreeWidgetItem* pItem = Item(iItem);
    return pItem != nullptr && pItem->isHidden();
}

// Ignores case and looks through the columns from the left until one matches. On an item from
// ReplaceItems this fetches texts not yet asked for; an empty pszText matches in the first column.
bool CListView::ItemContains(int iItem, const char* pszText) const
{
    QTreeWidgetItem* pItem = Item(iItem);
    if (pItem == nullptr || pszText == nullptr)
        return false;
    const QString strText = ToQString(pszText);
    for (int iCol = 0; iCol < List()->columnCount(); ++iCol)
        if (pItem->text(iCol).contains(strText, Qt::CaseInsensitive))
            return true;
    return false;
}

void CListView::ImageList(int /*iType*/, CImageList& rImageList)
{
    GUARD(rImageList.Handle() != nullptr);
    // The wrapper must not own the images, because the list view takes them over here and deletes
    // them itself.
    GUARD(!rImageList.Owner());
    // Frees the previous images; the loop below then rebuilds the icons from the new ones.
    m_pImages.reset(rImageList.Detach());
    if (QTreeWidget* pList = List())
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
        {
            QTreeWidgetItem* pItem = pList->topLevelItem(i);
            const QVariant oImage = pItem->data(0, IMAGE_ROLE);
            // An index stored earlier takes effect now, while one beyond the new images gives a
            // blank icon.
            if (oImage.isValid())
                ApplyImage(pItem, oImage.toInt());
        }
}

void CListView::ImageList(int iType, unsigned nRscID, int nImgWidth, COLORREF crMask)
{
    CImageList oImages;
    // Loaded as not owned, which the other ImageList demands. A strip 64 pixels wide cut at 16
    // gives the image indexes 0 to 3.
    oImages.LoadRsc(nRscID, nImgWidth, crMask, false);
    ImageList(iType, oImages);
}

void CListView::FullRowSelect(bool bOn)
{
    ExtendedStyle(LVS_EX_FULLROWSELECT, bOn);
    if (QTreeWidget* pList = List())
        pList->setAllColumnsShowFocus(bOn);
}

void CListView::MultiSelect(bool bOn)
{
    if (QTreeWidget* pList = List())
        pList->setSelectionMode(bOn ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CListView::GridLines(bool bOn)
{
    ExtendedStyle(LVS_EX_GRIDLINES, bOn);
    // Styling the items in a style sheet takes over their drawing, so the selection colours are
    // spelled out as well. Turning the lines off clears the list's whole style sheet, including
    // anything set on it elsewhere.
    if (QTreeWidget* pList = List())
        pList->setStyleSheet(bOn ? QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                                                  " border-bottom: 1px solid palette(midlight); }"
                                                  " QTreeView::item:selected { background: palette(highlight);"
                                                  " color: palette(highlighted-text); }")
                                 : QString());
}

// Just records the bits. Setting LVS_EX_CHECKBOXES affects items made afterwards; those already in
// the list get no checkbox.
void CListView::ExtendedStyle(UINT nStyle, bool bOn)
{
    m_nExStyle = bOn ? (m_nExStyle | nStyle) : (m_nExStyle & ~nStyle);
}
