#include "app/views/lists/TeamSelsView.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewCmds.h"
#include "app/views/ViewHost.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/team/TeamSelDlg.h"
#include "app/views/team/TeamSheetPrint.h"
#include "quire/Field.h"
#include "sash/gui/BusyCursor.h"
#include "sash/gui/PrintPreview.h"
#include "sash/gui/Printer.h"

#include <iterator>

namespace
{
// The club's list of team sheets, as the list titles and aligns it.
constexpr GridColumn s_aColumns[] = {
    {"Date", 100, LVCFMT_LEFT, CTeamSels::DATE, true},
    {"Opponents", 150, LVCFMT_LEFT, CTeamSels::OPPONENTS, true},
    {"Players", 70, LVCFMT_LEFT, CTeamSels::PLAYER1, true},
};
}   // namespace

CTeamSelsView::CTeamSelsView(CViewHost& rHost, CTBKDB& rDB)
    : CGridViewDlg(IDD_GRID_VIEW, rHost, rDB, rDB.m_oTeamSels, CListSheet::Kind::TEAM_SHEETS,
                   static_cast<int>(std::size(s_aColumns)), s_aColumns)
{
}

bool CTeamSelsView::CmdEnabled(int iCmdID) const
{
    if ((iCmdID == ID_VIEWCMD_IMPORT) || (iCmdID == ID_VIEWCMD_EXPORT))
        return false;
    return CGridViewDlg::CmdEnabled(iCmdID);
}

void CTeamSelsView::OnAdd()
{
    AddRecord<CTeamSelDlg>(Host());
}

void CTeamSelsView::OnEdit()
{
    EditRecord<CTeamSelDlg>(Host());
}

void CTeamSelsView::OnDelete()
{
    DeleteRecord();
}

CString CTeamSelsView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the team selection for: %s?", FormatDate(rRow, CTeamSels::DATE).c_str());
    return strQuestion;
}

void CTeamSelsView::OnDeleteAll()
{
    DeleteAllRecords("Delete ALL team selections?");
}

void CTeamSelsView::OnPrint()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    // The printer chosen stays the program's printer, as for the lists.
    CPrinter& rPrinter = Host().Printer();
    if (!rPrinter.Select(*this))
        return;
    bool bPrinted = false;
    {
        CBusyCursor oBusy;
        bPrinted = CTeamSheetPrint(DB(), Row(nItem)).Print(rPrinter);
    }
    if (!bPrinted)
        AlertMsg("The team sheet could not be printed on:\n\n%s",
                 (rPrinter.IsPdf() ? rPrinter.Port() : rPrinter.Device()).c_str());
}

void CTeamSelsView::OnPreview()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    CTeamSheetPrint oPage(DB(), Row(nItem));
    CPrintPreview::Show(*this, Host().Printer(), CTeamSheetPrint::PreviewTitle(), oPage);
}
