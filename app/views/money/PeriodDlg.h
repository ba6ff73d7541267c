// CPeriodDlg: the first and last day of a period, for the income and
// expenditure: two date boxes, shown at the period given, read back on OK
// (a last day before the first is refused). Holds the two days.
#pragma once

#include "sash/core/Date.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"

class CPeriodDlg : public CDialog
{
public:
    // REQUIRES: rFrom <= rTo
    CPeriodDlg(const CDate& rFrom, const CDate& rTo);

    void OnInitDialog() override;
    bool OnOk() override;

    const CDate& From() const { return m_oFrom; }
    const CDate& To() const { return m_oTo; }

private:
    CDate m_oFrom;
    CDate m_oTo;
    CDateTimePicker m_dtpFrom;
    CDateTimePicker m_dtpTo;
};
