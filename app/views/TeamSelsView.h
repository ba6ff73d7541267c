// CTeamSelsView: the team sheets: date and opponents of each, in date order.
// Team sheets are neither printed nor exported nor imported. The TeamSels
// table belongs to the club.
#pragma once

#include "app/views/GridViewDlg.h"

class CTeamSelsView : public CGridViewDlg
{
public:
    explicit CTeamSelsView(CTBKDB& rDB);

    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnDeleteAll() override;
    // A team sheet has no printed form: nothing happens.
    void OnPrint() override;
    CString GetCellText(int nColumn, const CRow& rRow, int nField) override;
    int Compare(const CRow& rRow1, const CRow& rRow2) override;

protected:
    // Import and Export always disabled.
    bool CmdEnabled(int iCmdID) const override;
    CString DeleteQuestion(const CRow& rRow) const override;
};
