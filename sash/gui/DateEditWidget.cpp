#include "sash/gui/DateEditWidget.h"

#include "sash/core/Debug.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace
{
bool IsPageKey(const QKeyEvent& rEvent)
{
    return (rEvent.key() == Qt::Key_PageUp || rEvent.key() == Qt::Key_PageDown) &&
           (rEvent.modifiers() & Qt::ControlModifier) != 0;
}

bool IsCalendarKey(const QKeyEvent& rEvent)
{
    const Qt::KeyboardModifiers eMods = rEvent.modifiers() & ~Qt::KeypadModifier;
    return (rEvent.key() == Qt::Key_Down && eMods == Qt::AltModifier) ||
           (rEvent.key() == Qt::Key_F4 && eMods == Qt::NoModifier);
}
}   // namespace

CDateEditWidget::CDateEditWidget(QWidget* pParent) : QDateTimeEdit(pParent)
{
}

bool CDateEditWidget::IsDateBox() const
{
    return (displayedSections() & QDateTimeEdit::DaySection) != 0;
}

void CDateEditWidget::ShowCalendar()
{
    GUARD(IsDateBox() && calendarPopup());
    if (!isEnabled() || isReadOnly())
        return;
    EndTyping(true);
    // The toolkit opens its calendar from a press on the box's button only.
    QStyleOptionComboBox oOption;
    oOption.initFrom(this);
    oOption.editable = true;
    oOption.subControls = QStyle::SC_All;
    const QRect rcButton = style()->subControlRect(QStyle::CC_ComboBox, &oOption, QStyle::SC_ComboBoxArrow, this);
    QMouseEvent oPress(QEvent::MouseButtonPress, QPointF(rcButton.center()), mapToGlobal(QPointF(rcButton.center())),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateTimeEdit::mousePressEvent(&oPress);
}

bool CDateEditWidget::event(QEvent* pEvent)
{
    // Keys the window around the box acts on are not claimed as the box's own.
    if (pEvent->type() == QEvent::ShortcutOverride && IsPageKey(*static_cast<QKeyEvent*>(pEvent)))
    {
        pEvent->ignore();
        return false;
    }
    return QDateTimeEdit::event(pEvent);
}

void CDateEditWidget::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsPageKey(*pEvent))
    {
        EndTyping(true);
        pEvent->ignore();
        return;
    }
    if (IsDateBox() && calendarPopup() && IsCalendarKey(*pEvent))
    {
        ShowCalendar();
        pEvent->accept();
        return;
    }
    if (IsDateBox() && TypeKey(*pEvent))
    {
        pEvent->accept();
        return;
    }
    EndTyping(true);
    QDateTimeEdit::keyPressEvent(pEvent);
}

bool CDateEditWidget::TypeKey(const QKeyEvent& rEvent)
{
    if (isReadOnly())
        return false;
    if (m_oTyped && rEvent.key() == Qt::Key_Escape)
    {
        EndTyping(false);
        return true;
    }
    if (m_oTyped && rEvent.key() == Qt::Key_Backspace)
    {
        if (!m_oTyped->Backspace() || m_oTyped->Empty())
            EndTyping(false);
        else
            ShowText(QString::fromStdString(m_oTyped->Text()));
        return true;
    }
    const QString strText = rEvent.text();
    if (strText.size() != 1 || !strText.at(0).isPrint() ||
        (rEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        return false;
    // Every printable key is the typing's: what makes no date is passed
    // over, and a separator before any digit starts none.
    const char cChar = strText.at(0).toLatin1();
    const bool bDigit = cChar >= '0' && cChar <= '9';
    CTypedDate oNext = m_oTyped.value_or(CTypedDate());
    if (!oNext.Type(cChar) || (!m_oTyped && !bDigit))
        return true;
    m_oTyped = oNext;
    if (m_oTyped->Complete())
        EndTyping(true);
    else
        ShowText(QString::fromStdString(m_oTyped->Text()));
    return true;
}

void CDateEditWidget::EndTyping(bool bTake)
{
    if (!m_oTyped)
        return;
    const CTypedDate oTyped = *m_oTyped;
    m_oTyped.reset();
    const QDate oWas = date();
    int nDay = 0, nMonth = 0, nYear = 0;
    const bool bDate = bTake && oTyped.Result(oWas.day(), oWas.month(), oWas.year(), nDay, nMonth, nYear);
    const QDateTime oTypedAt(QDate(nYear, nMonth, nDay), time(), timeSpec());
    if (bDate && oTypedAt >= minimumDateTime() && oTypedAt <= maximumDateTime())
        setDateTime(oTypedAt);
    else if (bTake)
        QApplication::beep();
    // The box shows its date again, whatever the toolkit made of the text.
    ShowText(textFromDateTime(dateTime()));
    if (hasFocus())
        SelectDay();
}

void CDateEditWidget::ShowText(const QString& strText)
{
    QLineEdit* pEdit = lineEdit();
    const QSignalBlocker oBlock(pEdit);
    pEdit->setText(strText);
    pEdit->setCursorPosition(static_cast<int>(strText.size()));
}

// The toolkit counts the weekday's name as a day part too, and would choose
// it first: the day is the first day part written in digits.
void CDateEditWidget::SelectDay()
{
    QLineEdit* pEdit = lineEdit();
    for (int i = 0; i < sectionCount(); ++i)
    {
        if (sectionAt(i) != QDateTimeEdit::DaySection)
            continue;
        setCurrentSectionIndex(i);
        const QString strText = pEdit->text();
        const int nStart = pEdit->cursorPosition();
        int nEnd = nStart;
        while (nEnd < strText.size() && strText.at(nEnd).isDigit())
            ++nEnd;
        if (nEnd > nStart)
        {
            pEdit->setSelection(nEnd, nStart - nEnd);
            return;
        }
    }
}

void CDateEditWidget::focusInEvent(QFocusEvent* pEvent)
{
    QDateTimeEdit::focusInEvent(pEvent);
    // Typing starts at the day, whichever way the focus came.
    SelectDay();
}

void CDateEditWidget::focusOutEvent(QFocusEvent* pEvent)
{
    EndTyping(true);
    QDateTimeEdit::focusOutEvent(pEvent);
}

void CDateEditWidget::mousePressEvent(QMouseEvent* pEvent)
{
    EndTyping(true);
    QDateTimeEdit::mousePressEvent(pEvent);
}

void CDateEditWidget::wheelEvent(QWheelEvent* pEvent)
{
    EndTyping(true);
    QDateTimeEdit::wheelEvent(pEvent);
}

bool CDateEditWidget::focusNextPrevChild(bool bNext)
{
    // The toolkit's date edit walks its parts here; the box is one stop.
    return QWidget::focusNextPrevChild(bNext);
}
