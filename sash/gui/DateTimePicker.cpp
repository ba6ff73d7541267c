/*
 * Carries dates and times between the program's zone-free types and the toolkit's date edit. The
 * date-only, time-only and stored-value calls build a full CDateTime and go through DateTime or
 * Range, which convert it and block the edit's signals. Without a date edit behind the binding,
 * setters do nothing and DateTime returns a default value.
 */
#include "sash/gui/DateTimePicker.h"

#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/QtText.h"

#include <QDateTimeEdit>
#include <QSignalBlocker>

namespace
{
QDateTime ToQDateTime(const CDateTime& rDateTime)
{
    int iDay = 0, iMonth = 0, iYear = 0, iHours = 0, iMins = 0, iSecs = 0;
    rDateTime.Get(iDay, iMonth, iYear, iHours, iMins, iSecs);
    // UTC has no summer time, so no wall-clock hour is skipped or repeated on the way through the
    // toolkit.
    return QDateTime(QDate(iYear, iMonth, iDay), QTime(iHours, iMins, iSecs), Qt::UTC);   // zone-free, as CDateTime
}

CDateTime FromQDateTime(const QDateTime& rValue)
{
    CDateTime oResult;
    const QDate oDate = rValue.date();
    const QTime oTime = rValue.time();
    oResult.Set(oDate.day(), oDate.month(), oDate.year(), oTime.hour(), oTime.minute(), oTime.second());
    return oResult;
}

const CDate TIME_DATE(1, 1, 2000);   // the date a time of day is shown on
}   // namespace

QDateTimeEdit* CDateTimePicker::Picker() const
{
    // The cast gives null both without a widget and for one of another class, so callers test the
    // result too.
    auto* pPicker = qobject_cast<QDateTimeEdit*>(m_hWnd);
    ASSERT(pPicker != nullptr);
    return pPicker;
}

void CDateTimePicker::OnCreate(const CRect& rcClient)
{
    CStdCtrl::OnCreate(rcClient);
    Range(CDateTime::Min(), CDateTime::Max());
}

void CDateTimePicker::Date(const CDate& rDate)
{
    DateTime(CDateTime(rDate, CTime()));
}

CDate CDateTimePicker::Date() const
{
    return DateTime().Date();
}

void CDateTimePicker::Time(const CTime& rTime)
{
    DateTime(CDateTime(TIME_DATE, rTime));
}

CTime CDateTimePicker::Time() const
{
    return DateTime().Time();
}

void CDateTimePicker::DateTime(const CDateTime& rDateTime)
{
    if (QDateTimeEdit* pPicker = Picker())
    {
        const QSignalBlocker oBlock(pPicker);
        pPicker->setDateTime(ToQDateTime(rDateTime));
    }
}

CDateTime CDateTimePicker::DateTime() const
{
    QDateTimeEdit* pPicker = Picker();
    return pPicker ? FromQDateTime(pPicker->dateTime()) : CDateTime();
}

void CDateTimePicker::DateValue(int32_t tValue)
{
    Date(CLocalCalendar::ToDate(tValue));
}

int32_t CDateTimePicker::DateValue() const
{
    // Date() drops the time of day first, so 14:30 picked on a day is still stored as that day's
    // midnight.
    return CLocalCalendar::ToTimeValue(Date());
}

void CDateTimePicker::Range(const CDate& rMin, const CDate& rMax)
{
    // The last day counts in full: with midnight as the upper limit, 10:00 on rMax would be out of
    // range.
    Range(CDateTime(rMin, CTime()), CDateTime(rMax, CTime(23, 59, 59)));
}

void CDateTimePicker::Range(const CTime& rMin, const CTime& rMax)
{
    // The limits lie on the date that Time(const CTime&) sets: 08:00 to 17:00 allows those hours
    // of 1 January 2000 alone, so a value on another date falls outside.
    Range(CDateTime(TIME_DATE, rMin), CDateTime(TIME_DATE, rMax));
}

void CDateTimePicker::Range(const CDateTime& rMin, const CDateTime& rMax)
{
    if (QDateTimeEdit* pPicker = Picker())
    {
        const QSignalBlocker oBlock(pPicker);
        // Narrowing the range can move the current value to a limit; the blocker keeps that silent
        // too.
        pPicker->setDateTimeRange(ToQDateTime(rMin), ToQDateTime(rMax));
    }
}

void CDateTimePicker::GetRange(CDateTime& rMin, CDateTime& rMax) const
{
    if (QDateTimeEdit* pPicker = Picker())
    {
        // Without a picker rMin and rMax keep what the caller put in them.
        rMin = FromQDateTime(pPicker->minimumDateTime());
        rMax = FromQDateTime(pPicker->maximumDateTime());
    }
}

void CDateTimePicker::Format(const char* pszFormat)
{
    GUARD(pszFormat != nullptr);
    QDateTimeEdit* pPicker = Picker();
    if (pPicker == nullptr)
        return;
    // The desktop writes the AM/PM marker "tt"; the toolkit "AP".
    QString strFormat = ToQString(pszFormat);
    strFormat.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    const QSignalBlocker oBlock(pPicker);
    pPicker->setDisplayFormat(strFormat);
}
