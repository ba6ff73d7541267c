/*
 * Turns the ways a user can enter text into calls of TypeText or TypeChar, so that QLineEdit does
 * not insert the text by itself. Each handler takes the text out of its event, checks for a
 * read-only box before typing it, and consumes the event; what carries no text for the box goes on
 * to the base class. Text and ReplaceSel, the program's own writes, skip that path and change the
 * box directly.
 */
#include "sash/gui/LineEditWidget.h"

#include "sash/gui/QtText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace
{
// True for a key that types its text (not a control character).
bool TypesText(const QKeyEvent* pEvent)
{
    const char32_t cp = CEditWidget::FirstChar(pEvent->text());
    return cp != 0 && QChar::isPrint(cp);
}

// The standard menu's Paste item. Later toolkits name the item; the one
// Debian 12 ships gives it only its text, translated by the same call that
// built the menu, so the text is matched too.
QAction* PasteAction(const QMenu& rMenu)
{
    if (auto* pPaste = rMenu.findChild<QAction*>(QStringLiteral("edit-paste")))
        return pPaste;
    const QString strPaste = QLineEdit::tr("&Paste");
    for (QAction* pAction : rMenu.actions())
        if (pAction->text().section(u'\t', 0, 0) == strPaste)
            return pAction;
    return nullptr;
}
}   // namespace

CLineEditWidget::CLineEditWidget(QWidget* pParent) : QLineEdit(pParent)
{
}

CString CLineEditWidget::Text() const
{
    return FromQString(text());
}

void CLineEditWidget::Text(const char* pszText)
{
    setText(ToQString(pszText));
    // A long text shows its start, as a box that was just filled should.
    setCursorPosition(0);
}

void CLineEditWidget::Selection(int& nStart, int& nEnd) const
{
    // selectionStart() gives -1 without a selection, so the cursor position is reported as both
    // ends instead.
    if (hasSelectedText())
    {
        nStart = selectionStart();
        nEnd = selectionEnd();
    }
    else
        nStart = nEnd = cursorPosition();
}

void CLineEditWidget::Select(int nStart, int nEnd)
{
    const int nLength = static_cast<int>(text().length());
    if (nStart < 0)
    {
        deselect();
        return;
    }
    if (nEnd < 0 || nEnd > nLength)
        nEnd = nLength;
    // In a text of 5 characters, Select(2, -1) marks 2 to 5, and Select(9, 9) marks nothing and
    // leaves the cursor at 5.
    setSelection(qMin(nStart, nLength), nEnd - qMin(nStart, nLength));
}

void CLineEditWidget::ReplaceSel(const char* pszText)
{
    insert(ToQString(pszText));
}

void CLineEditWidget::PasteTyped()
{
    if (!isReadOnly())
        TypeText(QGuiApplication::clipboard()->text());
}

CString CLineEditWidget::SelectedText() const
{
    return FromQString(selectedText());
}

void CLineEditWidget::InsertChar(char32_t cp)
{
    insert(QString::fromUcs4(&cp, 1));
}

void CLineEditWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // Backspace is consumed here when TypeChar returns false; when it returns true, its text is
    // not printable, so the event falls through to QLineEdit.
    if (pEvent->matches(QKeySequence::Paste))
    {
        PasteTyped();
        pEvent->accept();
    }
    else if (pEvent->key() == Qt::Key_Backspace && !TypeChar(u'\b'))
        pEvent->accept();
    else if (TypesText(pEvent) && !isReadOnly())
    {
        TypeText(pEvent->text());
        pEvent->accept();
    }
    else
        QLineEdit::keyPressEvent(pEvent);
}

void CLineEditWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    std::unique_ptr<QMenu> pMenu(createStandardContextMenu());
    if (QAction* pPaste = PasteAction(*pMenu))
    {
        // Without this the toolkit's own paste would run as well, and the text would go in twice.
        pPaste->disconnect();
        connect(pPaste, &QAction::triggered, this, [this] { PasteTyped(); });
    }
    pMenu->exec(pEvent->globalPos());
}

void CLineEditWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (pEvent->button() == Qt::MiddleButton && pClipboard->supportsSelection())
    {
        if (!isReadOnly())
            TypeText(pClipboard->text(QClipboard::Selection));
        // Consumed even when read-only, so the base class never does its own selection paste.
        pEvent->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(pEvent);
}

void CLineEditWidget::dropEvent(QDropEvent* pEvent)
{
    if (isReadOnly() || !pEvent->mimeData()->hasText())
    {
        pEvent->ignore();
        return;
    }
    // The cursor moves first, so the text is typed at the drop point.
    setCursorPosition(cursorPositionAt(pEvent->position().toPoint()));
    TypeText(pEvent->mimeData()->text());
    // Reported as a copy, so the source does not remove its text as after a move.
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->accept();
}

void CLineEditWidget::inputMethodEvent(QInputMethodEvent* pEvent)
{
    const QString strCommit = pEvent->commitString();
    // The base class gets the preedit text alone; given the commit string too, it would insert it
    // itself.
    QInputMethodEvent oPreedit(pEvent->preeditString(), pEvent->attributes());
    QLineEdit::inputMethodEvent(&oPreedit);
    if (!strCommit.isEmpty() && !isReadOnly())
        TypeText(strCommit);
    pEvent->accept();
}
