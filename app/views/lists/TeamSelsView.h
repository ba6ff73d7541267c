// CTeamSelsView: the team sheets: date, opponents and how many players and
// substitutes each has, in date order. A sheet is added and edited in the
// team sheet dialog and printed on a page of its own, which Preview shows
// first; team sheets are neither exported nor imported. The TeamSels table belongs to the club.
#pragma once

#include "app/views/lists/GridViewDlg.h"

class CTeamSelsView : public CGridViewDlg
{
public:
    CTeamSelsView(CViewHost& rHost, CTBKDB& rDB);

    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnDeleteAll() override;
    // Prints the selected sheet on the printer the user chooses.
    void OnPrint() override;
    // Shows the selected sheet's page as it will print.
    void OnPreview() override;

protected:
    // Import and Export always disabled.
    bool CmdEnabled(int iCmdID) const override;
    CString DeleteQuestion(const CRow& rRow) const override;
};
