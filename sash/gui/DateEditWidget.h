// CDateEditWidget: the date box (and, with a time format, the time box).
// The toolkit's date edit with the program's keyboard: the focus lands on
// the day, and digits are taken as day, month and year in that order, as a
// date is written (CTypedDate); the date changes once what was typed is a
// whole date inside the box's range, at the fourth digit of the year or
// when the user leaves the field, and anything else puts back the date
// that was there, with a beep. Tab leaves the box in one stop instead of
// walking its parts; Ctrl+PageUp and Ctrl+PageDown are left to the window
// around it (a sheet changes its page); Alt+Down and F4 open the calendar,
// as the box's button does. A time box keeps the toolkit's typing. It
// belongs to its parent widget.
#pragma once

#include "sash/gui/TypedDate.h"

#include <QDateTimeEdit>

#include <optional>

class CDateEditWidget : public QDateTimeEdit
{
public:
    explicit CDateEditWidget(QWidget* pParent);

    // Opens the calendar under the box. REQUIRES: a date box with a calendar
    void ShowCalendar();

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;

private:
    bool IsDateBox() const;
    // True when the key was taken by the typing of a date.
    bool TypeKey(const QKeyEvent& rEvent);
    // Ends the typing: the typed date becomes the box's (when bTake and it
    // is one), else the date that was there is shown again.
    void EndTyping(bool bTake);
    void ShowText(const QString& strText);
    void SelectDay();

    std::optional<CTypedDate> m_oTyped;   // what is being typed, or nothing
};
