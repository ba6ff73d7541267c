#include "app/views/sheets/StatTypesDlg.h"

#include "app/club/StatTypes.h"
#include "app/views/sheets/StatTypeDlg.h"
#include "app/views/lists/ViewRsc.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
const DlgTemplate s_oTemplate = {IDD_STAT_TYPES, "Statistic Types", 212, 121, DS_MODALFRAME, CTypeListDlg::Items()};
}   // namespace

CStatTypesDlg::CStatTypesDlg(const char* pszNoun, CStatTypes& rTypes, const std::set<int>& setUsed)
    : CTypeListDlg(IDD_STAT_TYPES, rTypes, CStatTypes::ID, CStatTypes::NAME, setUsed), m_strNoun(pszNoun)
{
    ASSERT(pszNoun != nullptr);
    CDlgTemplates::Add(s_oTemplate);
}

void CStatTypesDlg::OnInitDialog()
{
    CTypeListDlg::OnInitDialog();
    Title(m_strNoun + " Statistic Types");
}

bool CStatTypesDlg::EditType(CRow& rType)
{
    CStatTypeDlg oDlg(rType);
    return oDlg.RunModal(*this) == IDOK;
}
