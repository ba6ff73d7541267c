/*
 * Turns a plain text box into one whose input passes through a shared typing path. Key presses,
 * committed input method text and pasted text are handed to TypeChar or TypeText instead of going
 * straight into the document. Text leaving the widget gets "\r\n" for each '\n', and text coming
 * in loses its '\r'. Positions are converted the same way by ToStored and FromStored, so a
 * selection read by a caller fits the text it was given.
 */
#include "sash/gui/TextEditWidget.h"

#include "sash/gui/QtText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

CTextEditWidget::CTextEditWidget(QWidget* pParent) : QPlainTextEdit(pParent)
{
    setTabChangesFocus(true);
}

CString CTextEditWidget::Text() const
{
    CString strText = FromQString(toPlainText());
    strText.Replace('\n', "\r\n");
    return strText;
}

void CTextEditWidget::Text(const char* pszText)
{
    QString strText = ToQString(pszText);
    strText.remove(u'\r');
    setPlainText(strText);
}

void CTextEditWidget::Selection(int& nStart, int& nEnd) const
{
    const QTextCursor oCursor = textCursor();
    nStart = ToStored(oCursor.selectionStart());
    nEnd = ToStored(oCursor.selectionEnd());
}

void CTextEditWidget::Select(int nStart, int nEnd)
{
    QTextCursor oCursor = textCursor();
    // A negative start only drops the selection, while a negative end selects through to the end
    // of the text.
    if (nStart < 0)
        oCursor.clearSelection();
    else
    {
        const int nLength = static_cast<int>(toPlainText().length());
        oCursor.setPosition(qMin(FromStored(nStart), nLength));
        oCursor.setPosition(nEnd < 0 ? nLength : qMin(FromStored(nEnd), nLength), QTextCursor::KeepAnchor);
    }
    setTextCursor(oCursor);
}

void CTextEditWidget::ReplaceSel(const char* pszText)
{
    QString strText = ToQString(pszText);
    strText.remove(u'\r');
    textCursor().insertText(strText);
}

// The cursor gives line breaks as paragraph separators.
CString CTextEditWidget::SelectedText() const
{
    QString strText = textCursor().selectedText();
    strText.replace(QChar::ParagraphSeparator, u'\n');
    CString strSelected = FromQString(strText);
    strSelected.Replace('\n', "\r\n");
    return strSelected;
}

void CTextEditWidget::InsertChar(char32_t cp)
{
    textCursor().insertText(cp == '\r' ? QStringLiteral("\n") : QString::fromUcs4(&cp, 1));
}

void CTextEditWidget::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    const QString strText = pEvent->text();
    // A Backspace that TypeChar accepts falls through to the last branch, since its text is not
    // printable, and the base class does the deleting. A refused one is swallowed here.
    if (pEvent->matches(QKeySequence::Paste) || isReadOnly())
        QPlainTextEdit::keyPressEvent(pEvent);   // pastes through insertFromMimeData
    else if (pEvent->key() == Qt::Key_Backspace && !TypeChar(u'\b'))
        pEvent->accept();
    else if (bEnter && pEvent->modifiers() == Qt::NoModifier)
    {
        TypeChar(u'\r');
        pEvent->accept();
    }
    else if (const char32_t cp = FirstChar(strText); cp != 0 && QChar::isPrint(cp))
    {
        TypeText(strText);
        pEvent->accept();
    }
    else
        QPlainTextEdit::keyPressEvent(pEvent);
}

void CTextEditWidget::inputMethodEvent(QInputMethodEvent* pEvent)
{
    const QString strCommit = pEvent->commitString();
    // The copy carries the preedit text without the commit string. Otherwise the base class would
    // insert the committed text itself and TypeText would then enter it again.
    QInputMethodEvent oPreedit(pEvent->preeditString(), pEvent->attributes());
    QPlainTextEdit::inputMethodEvent(&oPreedit);
    if (!strCommit.isEmpty() && !isReadOnly())
        TypeText(strCommit);
    pEvent->accept();
}

void CTextEditWidget::insertFromMimeData(const QMimeData* pSource)
{
    if (pSource->hasText() && !isReadOnly())
        TypeText(pSource->text());
}

int CTextEditWidget::ToStored(int nPos) const
{
    // Adds one for each line break before nPos: in "a\nb" position 2 becomes 3.
    return nPos + static_cast<int>(toPlainText().left(nPos).count(u'\n'));
}

int CTextEditWidget::FromStored(int nPos) const
{
    const QString strText = toPlainText();
    int nStored = 0;
    int i = 0;
    // Walks until nPos is used up: in "a\nb" both 2 and 3 give 2, so a position inside a break
    // lands after it.
    for (; i < strText.length() && nStored < nPos; ++i)
        nStored += strText.at(i) == u'\n' ? 2 : 1;
    return i;
}
