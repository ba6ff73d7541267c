// CDateTimePicker: picks a date, a time of day or both, within 1 January
// 1970 00:00:00 to 1 January 2038 23:59:59. Values cross as CDate, CTime
// and CDateTime; a date column's stored value (local wall-clock time_t)
// crosses through CLocalCalendar, so a picked date is stored as local
// midnight of that day. Holds nothing beyond its binding.
#pragma once

#include "sash/core/DateTime.h"
#include "sash/gui/StdCtrl.h"

#include <cstdint>

class QDateTimeEdit;

class CDateTimePicker : public CStdCtrl
{
public:
    // All REQUIRE: the picker exists. Setting a value sends no notification.
    // The date with its time fields 0.
    void Date(const CDate& rDate);
    CDate Date() const;
    // The time of day on the fixed date 1 January 2000.
    void Time(const CTime& rTime);
    CTime Time() const;
    void DateTime(const CDateTime& rDateTime);
    CDateTime DateTime() const;

    // A date column's value: local midnight of the picked day.
    void DateValue(int32_t tValue);
    int32_t DateValue() const;

    void Range(const CDate& rMin, const CDate& rMax);
    void Range(const CTime& rMin, const CTime& rMax);
    void Range(const CDateTime& rMin, const CDateTime& rMax);
    void GetRange(CDateTime& rMin, CDateTime& rMax) const;

    // The display format, with the desktop's format letters ("ddd' 'dd'/'MM'/'yyyy";
    // "tt" is the AM/PM marker). REQUIRES: pszFormat != nullptr
    void Format(const char* pszFormat);

    void OnCreate(const CRect& rcClient) override;

protected:
    DlgItemKind Kind() const override { return DlgItemKind::DATE_PICKER; }
    const char* ClassName() const override { return "SysDateTimePick32"; }

private:
    QDateTimeEdit* Picker() const;
};
