/*
 * Works a toolkit combo box through the bound window handle, which ComboOf casts anew on each
 * call; without a combo box the methods do nothing or return -1, 0 or an empty text. Items carry a
 * number as the toolkit's user data, which Add starts at 0. Add, Reset and the selecting CurSel
 * block the box's signals, because the control factory turns an index change into CBN_SELCHANGE
 * for the parent. CompleteTyped leaves a connection behind that goes on working as the user types.
 */
#include "sash/gui/ComboBox.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/EditWidget.h"
#include "sash/gui/QtText.h"
#include "sash/gui/SortedPlace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <memory>

namespace
{
QComboBox* ComboOf(QWidget* hWnd)
{
    auto* pCombo = qobject_cast<QComboBox*>(hWnd);
    ASSERT(pCombo != nullptr);
    return pCombo;
}
}   // namespace

int CComboBox::Add(const char* pszText)
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    if (pCombo == nullptr)
        return -1;
    const QString strText = ToQString(pszText);
    const bool bSorted = (CCtrlFactory::Style(m_hWnd) & CBS_SORT) != 0;
    const int iItem = bSorted ? SortedPlace(strText, pCombo->count(), [pCombo](int i) { return pCombo->itemText(i); })
                              : pCombo->count();
    const QSignalBlocker oBlock(pCombo);
    // The toolkit selects the first item put into an empty box, and an item put in at or before
    // the selection moves it down by one. With item 2 selected, an insert at 1 makes it 3 and an
    // insert at 4 leaves it 2.
    const int iSel = pCombo->currentIndex();
    pCombo->insertItem(iItem, strText, QVariant::fromValue<qlonglong>(0));
    // A list with nothing selected stays so, as the desktop's combo box does.
    pCombo->setCurrentIndex(iSel >= iItem && iSel >= 0 ? iSel + 1 : iSel);
    return iItem;
}

int CComboBox::Count() const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    return pCombo ? pCombo->count() : 0;
}

void CComboBox::Reset()
{
    if (QComboBox* pCombo = ComboOf(m_hWnd))
    {
        const QSignalBlocker oBlock(pCombo);
        pCombo->clear();
    }
}

int CComboBox::CurSel() const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    return pCombo ? pCombo->currentIndex() : -1;
}

void CComboBox::CurSel(int iItem)
{
    if (QComboBox* pCombo = ComboOf(m_hWnd))
    {
        const QSignalBlocker oBlock(pCombo);
        // With three items, 3 and -5 both become -1, which clears the selection.
        pCombo->setCurrentIndex(iItem >= 0 && iItem < pCombo->count() ? iItem : -1);
    }
}

CString CComboBox::ItemText(int iItem) const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    ASSERT(pCombo == nullptr || ((iItem >= 0) && (iItem < pCombo->count())));
    return pCombo ? FromQString(pCombo->itemText(iItem)) : CString();
}

LPARAM CComboBox::ItemData(int iItem) const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    ASSERT(pCombo == nullptr || ((iItem >= 0) && (iItem < pCombo->count())));
    return pCombo ? static_cast<LPARAM>(pCombo->itemData(iItem).value<qlonglong>()) : 0;
}

void CComboBox::ItemData(int iItem, LPARAM lData)
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    ASSERT(pCombo == nullptr || ((iItem >= 0) && (iItem < pCombo->count())));
    if (pCombo)
        pCombo->setItemData(iItem, QVariant::fromValue<qlonglong>(lData));
}

CString CComboBox::Text() const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    return pCombo ? FromQString(pCombo->currentText()) : CString();
}

int CComboBox::FindExact(const char* pszText) const
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    if (pCombo == nullptr)
        return -1;
    const QString strText = ToQString(pszText);
    for (int i = 0; i < pCombo->count(); ++i)
        if (QString::compare(pCombo->itemText(i), strText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CComboBox::CompleteTyped()
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    QLineEdit* pEdit = pCombo != nullptr ? pCombo->lineEdit() : nullptr;
    if (pEdit == nullptr)
        return;
    // The box's typing goes through its own filter, past the toolkit's
    // completer, so the completion follows each edit: one that made the text
    // longer at its end, never a deletion; the item's own spelling stands.
    auto pnLength = std::make_shared<qsizetype>(pEdit->text().size());
    // The length kept is that of the text as typed, not as completed. With Monday in the list,
    // typing o after M gives Mo, longer than 1, so the box shows Monday with "nday" selected;
    // Backspace then leaves Mo, no longer than the 2 kept, and nothing is completed.
    QObject::connect(pEdit, &QLineEdit::textEdited, pCombo, [pCombo, pEdit, pnLength](const QString& strText) {
        const bool bTyped = strText.size() > *pnLength && pEdit->cursorPosition() == strText.size();
        *pnLength = strText.size();
        if (!bTyped || strText.isEmpty())
            return;
        for (int n = 0; n < pCombo->count(); ++n)
        {
            const QString strItem = pCombo->itemText(n);
            // An item as long as the typed text is passed over, so Mon can still be completed to a
            // Monday further down.
            if (strItem.size() > strText.size() && strItem.startsWith(strText, Qt::CaseInsensitive))
            {
                // setText does not emit textEdited, so the handler is not entered again from here.
                pEdit->setText(strItem);
                pEdit->setSelection(static_cast<int>(strText.size()),
                                    static_cast<int>(strItem.size() - strText.size()));
                return;
            }
        }
    });
}

void CComboBox::LimitText(int nChars)
{
    QComboBox* pCombo = ComboOf(m_hWnd);
    if (CEditWidget* pEdit = pCombo ? CEditWidget::Of(pCombo->lineEdit()) : nullptr)
        pEdit->LimitText(nChars);
}
