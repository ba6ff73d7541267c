#include "app/views/sheets/StatDlg.h"

#include "app/club/StatTypes.h"
#include "app/club/TmpStats.h"
#include "app/views/lists/ViewRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/StrCvtException.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "&Date:", 5, 13, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_STAT_DATE, nullptr, 45, 10, 75, 15, DTS_SHORTDATEFORMAT, nullptr},
    {DlgItemKind::LABEL, -1, "&Statistic:", 5, 32, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_STAT_TYPE, nullptr, 45, 30, 100, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
     nullptr},
    {DlgItemKind::LABEL, -1, "&Value:", 5, 52, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_STAT_VALUE, "", 45, 50, 30, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 165, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 165, 27, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_STAT_DLG, "Statistic", 222, 76, DS_MODALFRAME, s_aItems};
}   // namespace

CStatDlg::CStatDlg(CStatTypes& rTypes, CRow& rLine, bool bEdit)
    : CDialog(IDD_STAT_DLG), m_rTypes(rTypes), m_rLine(rLine), m_bEdit(bEdit), m_dbValue(false, 5, 2)
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {
        {IDC_STAT_DATE, &m_dtpDate},
        {IDC_STAT_TYPE, &m_cbType},
        {IDC_STAT_VALUE, &m_dbValue},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);
}

void CStatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_bEdit ? "Edit Statistic" : "Add A Statistic");
    m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    for (int n = 0; n < m_rTypes.RowCount(); ++n)
        m_cbType.ItemData(m_cbType.Add(m_rTypes.Row(n)[CStatTypes::NAME].GetString()), n);
    if (m_bEdit)
        m_cbType.CurSel(TypeEntry(m_rLine[CTmpStats::TYPE_ID].GetInt()));
    else
        m_cbType.CurSel(0);
    m_dtpDate.DateValue(static_cast<int32_t>(m_rLine[CTmpStats::DATE].GetTimeT()));
    m_dbValue.Value(m_rLine[CTmpStats::VALUE].GetDouble());
}

// The entry of the type (by its ID, so that two names differing only in
// case still find their own type), or -1.
int CStatDlg::TypeEntry(int iTypeID) const
{
    for (int i = 0; i < m_cbType.Count(); ++i)
        if (m_rTypes.Row(static_cast<int>(m_cbType.ItemData(i)))[CStatTypes::ID].GetInt() == iTypeID)
            return i;
    return -1;
}

bool CStatDlg::OnOk()
{
    const int nEntry = m_cbType.CurSel();
    if (nEntry < 0)
    {
        AlertMsg("There is no statistic type to choose.\n\nAdd one with \"Statistic Types...\" first.");
        return false;
    }
    double dValue = 0.0;
    try
    {
        dValue = m_dbValue.Value();
    }
    catch (const CStrCvtException& e)
    {
        AlertMsg("%s", e.ErrorText().c_str());
        m_dbValue.Focus();
        return false;
    }
    const CRow& rType = m_rTypes.Row(static_cast<int>(m_cbType.ItemData(nEntry)));
    m_rLine[CTmpStats::DATE] = static_cast<time_t>(m_dtpDate.DateValue());
    m_rLine[CTmpStats::TYPE_ID] = rType[CStatTypes::ID].GetInt();
    m_rLine[CTmpStats::VALUE] = dValue;
    m_rLine[CTmpStats::NAME] = rType[CStatTypes::NAME].GetString();
    return true;
}
