/*
 * Supplies the shared type list with what differs for statistics: the template, the caption, the
 * set of types in use and the dialog that edits one type. Run collects that set, then shows the
 * dialog.
 */
#include "app/views/sheets/StatTypesDlg.h"

#include "app/club/StatTypes.h"
#include "app/club/Stats.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/StatTypeDlg.h"
#include "quire/ResultSet.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

#include <set>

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

void CStatTypesDlg::Run(CWnd& rParent, const char* pszNoun, CStatTypes& rTypes, const CStats& rStats)
{
    // Values with the types 3, 3 and 5 give {3, 5}; a null type ID names no type and is left out.
    std::set<int> setUsed;
    for (const CValue& oValue : rStats.Select().Distinct(CStats::TYPE_ID))
        if (!oValue.m_bNull)
            setUsed.insert(oValue.m_iValue);
    CStatTypesDlg oDlg(pszNoun, rTypes, setUsed);
    oDlg.RunModal(rParent);
}

void CStatTypesDlg::OnInitDialog()
{
    CTypeListDlg::OnInitDialog();
    Title(m_strNoun + " Statistic Types");
}

bool CStatTypesDlg::EditType(CRow& rType)
{
    CStatTypeDlg oDlg(rType);
    // True means that CStatTypeDlg has written a name to the row.
    return oDlg.RunModal(*this) == IDOK;
}
