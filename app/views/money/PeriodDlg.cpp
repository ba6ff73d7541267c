/*
 * Shows two dates in date boxes and, on OK, takes them back as the new period if they are in
 * order. From() and To() give the constructor's dates until OnOk succeeds, so a caller reads them
 * after the dialog has closed with OK.
 */
#include "app/views/money/PeriodDlg.h"

#include "app/views/money/MoneyRsc.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "The first and the last day of the period:", 7, 7, 200, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "&From:", 7, 25, 25, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_PERIOD_FROM, nullptr, 32, 22, 75, 15, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&To:", 115, 25, 15, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_PERIOD_TO, nullptr, 132, 22, 75, 15, 0, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 100, 45, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 157, 45, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_PERIOD, "Income and Expenditure", 214, 66, DS_MODALFRAME, s_aItems};
// The quoted space and slashes are literal text. MM has to be upper case, since lower-case mm
// means minutes.
constexpr const char* DATE_FORMAT = "ddd' 'dd'/'MM'/'yyyy";
}   // namespace

CPeriodDlg::CPeriodDlg(const CDate& rFrom, const CDate& rTo) : CDialog(IDD_PERIOD), m_oFrom(rFrom), m_oTo(rTo)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {{IDC_PERIOD_FROM, &m_dtpFrom}, {IDC_PERIOD_TO, &m_dtpTo}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CPeriodDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_dtpFrom.Format(DATE_FORMAT);
    m_dtpTo.Format(DATE_FORMAT);
    m_dtpFrom.Date(m_oFrom);
    m_dtpTo.Date(m_oTo);
}

bool CPeriodDlg::OnOk()
{
    const CDate oFrom = m_dtpFrom.Date();
    const CDate oTo = m_dtpTo.Date();
    // Equal days pass and give a period of one day. A refusal comes before either member is
    // written, so the old period stays whole.
    if (oTo < oFrom)
    {
        AlertMsg("The last day comes before the first.");
        m_dtpTo.Focus();
        return false;
    }
    m_oFrom = oFrom;
    m_oTo = oTo;
    return true;
}
