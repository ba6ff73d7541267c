/*
 * Builds the toolkit widget for a kind of control and its style bits, and connects the widget's
 * signals so that they reach the parent as window messages. NewWidget picks a helper by kind, and
 * the helper applies the styles and makes the connections; NewWidget then stores the style bits on
 * the widget, where Style reads them back. When a signal fires, its handler calls Command for a
 * plain code or Notify for a record, and both send to the parent the widget has at that moment.
 * Each connection has a widget as its context, so it ends with that widget.
 */
#include "sash/gui/CtrlFactory.h"

#include "sash/gui/ColumnFit.h"
#include "sash/gui/DateEditWidget.h"
#include "sash/gui/LineEditWidget.h"
#include "sash/gui/OwnerDrawButton.h"
#include "sash/gui/QtText.h"
#include "sash/gui/TextEditWidget.h"
#include "sash/gui/Wnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace
{
constexpr const char* STYLE_PROPERTY = "sashStyle";   // the style bits a widget was made with

// Serves labels and edit boxes alike, since SS_ and ES_ use the same values 0, 1 and 2 for left,
// centre and right. SS_SIMPLE (0x000B) leaves 3 under the mask and so falls to left.
Qt::Alignment TextAlignment(UINT nStyle)
{
    switch (nStyle & 0x3)
    {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QWidget* NewLabel(UINT nStyle, const QString& strText, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    // Without this a label guesses the format, and a text that looks like markup would be rendered
    // as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(TextAlignment(nStyle) | Qt::AlignTop);
    if ((nStyle & SS_SUNKEN) != 0)
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return pLabel;
}

QWidget* NewEdit(UINT nStyle, const QString& strText, QWidget* pParent)
{
    if ((nStyle & ES_MULTILINE) != 0)
    {
        auto* pEdit = new CTextEditWidget(pParent);
        // Only the line feeds are kept as line ends: "a\r\nb" goes in as "a\nb".
        pEdit->setPlainText(QString(strText).remove(u'\r'));
        pEdit->setReadOnly((nStyle & ES_READONLY) != 0);
        // Connected after the first text is set, so making the box sends no EN_CHANGE. Later
        // textChanged fires for the program's changes of the text as well as the user's.
        QObject::connect(pEdit, &QPlainTextEdit::textChanged, pEdit,
                         [pEdit] { CCtrlFactory::Command(pEdit, EN_CHANGE); });
        return pEdit;
    }
    auto* pEdit = new CLineEditWidget(pParent);
    pEdit->setText(strText);
    // setText leaves the cursor at the end, which would scroll a long text so that its beginning
    // is hidden.
    pEdit->setCursorPosition(0);
    pEdit->setReadOnly((nStyle & ES_READONLY) != 0);
    pEdit->setAlignment(TextAlignment(nStyle) | Qt::AlignVCenter);
    if ((nStyle & ES_PASSWORD) != 0)
        pEdit->setEchoMode(QLineEdit::Password);
    QObject::connect(pEdit, &QLineEdit::textChanged, pEdit, [pEdit] { CCtrlFactory::Command(pEdit, EN_CHANGE); });
    return pEdit;
}

QWidget* NewButton(UINT nStyle, const QString& strText, QWidget* pParent)
{
    QAbstractButton* pButton = nullptr;
    switch (nStyle & BS_TYPEMASK)
    {
    case BS_AUTOCHECKBOX:
        pButton = new QCheckBox(strText, pParent);
        break;
    case BS_AUTORADIOBUTTON:
        pButton = new QRadioButton(strText, pParent);
        break;
    case BS_OWNERDRAW:
        pButton = new COwnerDrawButton(pParent);
        break;
    // Plain and default push buttons, and any button kind without a case above.
    default:
    {
        auto* pPush = new QPushButton(strText, pParent);
        pPush->setDefault((nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        pButton = pPush;
    }
    }
    // clicked is not emitted by setChecked, so a program ticking a box sends nothing; nor does a
    // radio button that goes off because another was chosen.
    QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                     [pButton] { CCtrlFactory::Command(pButton, BN_CLICKED); });
    return pButton;
}

QWidget* NewComboBox(UINT nStyle, QWidget* pParent)
{
    auto* pCombo = new QComboBox(pParent);
    if ((nStyle & CBS_TYPEMASK) != CBS_DROPDOWNLIST)
    {
        pCombo->setEditable(true);
        // Otherwise the toolkit would add the typed text to the list when the user presses Return.
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        auto* pEdit = new CLineEditWidget(pCombo);
        pCombo->setLineEdit(pEdit);
        // textEdited reports the user's edits only, so the text that CComboBox::CompleteTyped puts
        // in sends no second CBN_EDITCHANGE. The message goes out for the combo box, as the line
        // edit's own parent is the combo box and not the dialog.
        QObject::connect(pEdit, &QLineEdit::textEdited, pCombo,
                         [pCombo] { CCtrlFactory::Command(pCombo, CBN_EDITCHANGE); });
    }
    // This signal also fires when the program moves the index, which is why CComboBox blocks the
    // box's signals around its own changes.
    QObject::connect(pCombo, &QComboBox::currentIndexChanged, pCombo,
                     [pCombo] { CCtrlFactory::Command(pCombo, CBN_SELCHANGE); });
    return pCombo;
}

QWidget* NewListBox(QWidget* pParent)
{
    auto* pList = new QListWidget(pParent);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Emitted for selection changes by the program too; they stay silent only while the list's
    // signals are blocked.
    QObject::connect(pList, &QListWidget::itemSelectionChanged, pList,
                     [pList] { CCtrlFactory::Command(pList, LBN_SELCHANGE); });
    QObject::connect(pList, &QListWidget::itemDoubleClicked, pList,
                     [pList] { CCtrlFactory::Command(pList, LBN_DBLCLK); });
    return pList;
}

// The item's data word is read from column 0 under Qt::UserRole, so it must be stored there as a
// qlonglong. An index of -1, or one past the end, finds no item and leaves lParam 0. The record
// lives on the stack, so a receiver must not keep its address.
void NotifyItem(QTreeWidget* pList, int iCode, int iItem, UINT nNewState, UINT nOldState)
{
    NMLISTVIEW oInfo{};
    oInfo.hdr.code = iCode;
    oInfo.iItem = iItem;
    oInfo.uNewState = nNewState;
    oInfo.uOldState = nOldState;
    if (QTreeWidgetItem* pItem = pList->topLevelItem(iItem))
        oInfo.lParam = pItem->data(0, Qt::UserRole).value<qlonglong>();
    CCtrlFactory::Notify(pList, oInfo.hdr);
}

void NotifyColumn(QTreeWidget* pList, int iCode, int iColumn)
{
    NMLISTVIEW oInfo{};
    oInfo.hdr.code = iCode;
    oInfo.iItem = -1;
    oInfo.iSubItem = iColumn;
    CCtrlFactory::Notify(pList, oInfo.hdr);
}

// A selection holds an index for each column of a row, so only column 0 is counted to get one
// notification per row. Moving from row 2 to row 5 sends row 2 with LVIS_SELECTED as its old
// state, then row 5 with LVIS_SELECTED and LVIS_FOCUSED as its new one.
void SelectionNotify(QTreeWidget* pList, const QItemSelection& rSelected, const QItemSelection& rDeselected)
{
    for (const QModelIndex& oIndex : rDeselected.indexes())
        if (oIndex.column() == 0)
            NotifyItem(pList, LVN_ITEMCHANGED, oIndex.row(), 0, LVIS_SELECTED);
    for (const QModelIndex& oIndex : rSelected.indexes())
        if (oIndex.column() == 0)
            NotifyItem(pList, LVN_ITEMCHANGED, oIndex.row(), LVIS_SELECTED | LVIS_FOCUSED, 0);
}

QWidget* NewListView(UINT nStyle, QWidget* pParent)
{
    auto* pList = new QTreeWidget(pParent);
    // A new QTreeWidget starts with one column; the list must start with none.
    pList->setColumnCount(0);
    pList->setRootIsDecorated(false);
    pList->setItemsExpandable(false);
    pList->setUniformRowHeights(true);
    // The rows stay in the order the program gives them; a click on a title only sends
    // LVN_COLUMNCLICK.
    pList->setSortingEnabled(false);
    pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    pList->setSelectionMode((nStyle & LVS_SINGLESEL) != 0 ? QAbstractItemView::SingleSelection
                                                          : QAbstractItemView::ExtendedSelection);
    // CColumnFit::Fit reads this flag: while it is off, the last column gets just its wanted
    // width, even when room is left over.
    pList->header()->setStretchLastSection(false);
    pList->header()->setSectionsMovable(false);
    pList->header()->setVisible((nStyle & LVS_NOCOLUMNHEADER) == 0);
    pList->header()->setSectionsClickable((nStyle & LVS_NOSORTHEADER) == 0);
    // The selection model emits this, not the list, so blocking the list's signals does not hold
    // these notifications back.
    QObject::connect(
        pList->selectionModel(), &QItemSelectionModel::selectionChanged, pList,
        [pList](const QItemSelection& rSel, const QItemSelection& rDesel) { SelectionNotify(pList, rSel, rDesel); });
    QObject::connect(pList, &QTreeWidget::itemClicked, pList, [pList](QTreeWidgetItem* pItem) {
        NotifyItem(pList, NM_CLICK, pList->indexOfTopLevelItem(pItem), 0, 0);
    });
    QObject::connect(pList, &QTreeWidget::itemDoubleClicked, pList, [pList](QTreeWidgetItem* pItem) {
        NotifyItem(pList, NM_DBLCLK, pList->indexOfTopLevelItem(pItem), 0, 0);
    });
    QObject::connect(pList, &QTreeWidget::itemChanged, pList, [pList](QTreeWidgetItem* pItem, int iColumn) {
        if (iColumn != 0 || (pItem->flags() & Qt::ItemIsUserCheckable) == 0)
            return;
        const bool bChecked = pItem->checkState(0) == Qt::Checked;
        // The state image is 0x2000 for ticked and 0x1000 for clear. The signal does not carry the
        // earlier state, so the opposite one is reported as old.
        NotifyItem(pList, LVN_ITEMCHANGED, pList->indexOfTopLevelItem(pItem), (bChecked ? 2u : 1u) << 12,
                   (bChecked ? 1u : 2u) << 12);
    });
    QObject::connect(pList->header(), &QHeaderView::sectionClicked, pList,
                     [pList](int iColumn) { NotifyColumn(pList, LVN_COLUMNCLICK, iColumn); });
    // The pointer need not be kept: the list is the object's parent and deletes it, and
    // CColumnFit::Of finds it again.
    new CColumnFit(*pList);   // tells the column changes not its own
    return pList;
}

QWidget* NewDatePicker(UINT nStyle, QWidget* pParent)
{
    auto* pPicker = new CDateEditWidget(pParent);
    pPicker->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    pPicker->setTimeSpec(Qt::UTC);   // wall-clock fields with no zone, so no day lacks a midnight
    // DTS_TIMEFORMAT (0x0009) contains the DTS_UPDOWN bit, so both bits must be compared. A date
    // picker with DTS_UPDOWN alone gives 0x0001 here and stays a date.
    if ((nStyle & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        pPicker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    else
    {
        pPicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        pPicker->setCalendarPopup((nStyle & DTS_UPDOWN) == 0);
    }
    QObject::connect(pPicker, &QDateTimeEdit::dateTimeChanged, pPicker, [pPicker] {
        NMHDR oHdr{};
        oHdr.code = DTN_DATETIMECHANGE;
        CCtrlFactory::Notify(pPicker, oHdr);
    });
    return pPicker;
}
}   // namespace

QWidget* CCtrlFactory::NewWidget(DlgItemKind eKind, UINT nStyle, const char* pszText, QWidget* pParent)
{
    const QString strText = ToQString(pszText);
    QWidget* pWidget = nullptr;
    switch (eKind)
    {
    case DlgItemKind::LABEL:
        pWidget = NewLabel(nStyle, strText, pParent);
        break;
    case DlgItemKind::GROUP_BOX:
        pWidget = new QGroupBox(strText, pParent);
        break;
    case DlgItemKind::EDIT:
        pWidget = NewEdit(nStyle, strText, pParent);
        break;
    case DlgItemKind::BUTTON:
        pWidget = NewButton(nStyle, strText, pParent);
        break;
    case DlgItemKind::CHECK_BOX:
        // The kind decides over the low style bits, which are replaced for the helper only; Style
        // still returns the bits as they were passed in.
        pWidget = NewButton((nStyle & ~BS_TYPEMASK) | BS_AUTOCHECKBOX, strText, pParent);
        break;
    case DlgItemKind::RADIO_BUTTON:
        pWidget = NewButton((nStyle & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON, strText, pParent);
        break;
    case DlgItemKind::COMBO_BOX:
        pWidget = NewComboBox(nStyle, pParent);
        break;
    case DlgItemKind::LIST_BOX:
        pWidget = NewListBox(pParent);
        break;
    case DlgItemKind::LIST_VIEW:
        pWidget = NewListView(nStyle, pParent);
        break;
    case DlgItemKind::DATE_PICKER:
        pWidget = NewDatePicker(nStyle, pParent);
        break;
    case DlgItemKind::CUSTOM:
        pWidget = new QWidget(pParent);
        break;
    }
    if ((nStyle & WS_DISABLED) != 0)
        pWidget->setEnabled(false);
    pWidget->setProperty(STYLE_PROPERTY, nStyle);
    return pWidget;
}

UINT CCtrlFactory::Style(const QWidget* pCtrl)
{
    // A widget not made here has no such property, and the empty value converts to 0.
    return pCtrl ? pCtrl->property(STYLE_PROPERTY).toUInt() : 0;
}

void CCtrlFactory::Command(QWidget* pCtrl, int iCode)
{
    QWidget* pParent = pCtrl->parentWidget();
    // The check is needed for a combo box, whose line edit can still emit while the combo box
    // itself is blocked.
    if (pParent == nullptr || pCtrl->signalsBlocked())
        return;
    CWnd(pParent).SendMessage(WM_COMMAND, MAKEWPARAM(CWnd::CtrlID(pCtrl), static_cast<UINT>(iCode)),
                              reinterpret_cast<LPARAM>(pCtrl));
}

// The caller sets the code and the fields after the header. A receiver gets the header's address
// and can reach the whole record from it, because hdr is the first member of the records. Unlike
// Command, this sends even when the control's signals are blocked.
LRESULT CCtrlFactory::Notify(QWidget* pCtrl, NMHDR& rHdr)
{
    rHdr.hwndFrom = pCtrl;
    rHdr.idFrom = static_cast<uintptr_t>(CWnd::CtrlID(pCtrl));
    QWidget* pParent = pCtrl->parentWidget();
    if (pParent == nullptr)
        return 0;
    return CWnd(pParent).SendMessage(WM_NOTIFY, rHdr.idFrom, reinterpret_cast<LPARAM>(&rHdr));
}
