/*
 * Shows the team selections as a grid of dates and opponents on top of CGridViewDlg. The base gets
 * the table and the column list, and the overrides supply the date's text, the row order and the
 * wording of the delete questions. Import and export are refused here, while other commands follow
 * the base's rules.
 */
#include "app/views/TeamSelsView.h"

#include "app/AppRsc.h"
#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewRsc.h"
#include "quire/Field.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    // These values are positions in s_aColumns, so both must change together.
    COL_DATE,
    COL_OPPONENTS
};

constexpr GridColumn s_aColumns[] = {
    {"Date", 100, LVCFMT_LEFT, CTeamSels::DATE, true},
    {"Opponents", 150, LVCFMT_LEFT, CTeamSels::OPPONENTS, true},
};
} // namespace

CTeamSelsView::CTeamSelsView(CTBKDB& rDB)
    : CGridViewDlg(IDD_GRID_VIEW, rDB, rDB.m_oTeamSels, static_cast<int>(std::size(s_aColumns)),
                   s_aColumns)
{
}

CString CTeamSelsView::GetCellText(int nColumn, const CRow& rRow, int nField)
{
    // Only the date needs its own format; opponents are shown as the base shows them.
    if (nColumn == COL_DATE)
        return FormatDate(rRow, nField);
    return CGridViewDlg::GetCellText(nColumn, rRow, nField);
}

int CTeamSelsView::Compare(const CRow& rRow1, const CRow& rRow2)
{
    return CompareTime(rRow1, rRow2, CTeamSels::DATE);
}

bool CTeamSelsView::CmdEnabled(int iCmdID) const
{
    // Answered before the base is asked, so its answer cannot enable either command.
    if ((iCmdID == ID_VIEWCMD_IMPORT) || (iCmdID == ID_VIEWCMD_EXPORT))
        return false;
    return CGridViewDlg::CmdEnabled(iCmdID);
}

void CTeamSelsView::OnAdd()
{
    // The team sheet dialog comes with the pitch; until then Add opens nothing.
}

void CTeamSelsView::OnEdit()
{
    // As Add: the team sheet dialog comes with the pitch.
}

void CTeamSelsView::OnDelete()
{
    DeleteRecord();
}

CString CTeamSelsView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    // The %s needs a plain character pointer; the formatted date lives until the call ends.
    strQuestion.Format("Delete the team selection for: %s?",
                       FormatDate(rRow, CTeamSels::DATE).c_str());
    return strQuestion;
}

void CTeamSelsView::OnDeleteAll()
{
    DeleteAllRecords("Delete ALL team selections?");
}

void CTeamSelsView::OnPrint()
{
}
