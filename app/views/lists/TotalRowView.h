// CTotalRowView: a record list whose table keeps a TOTAL row (ID 1) holding
// the sums of the others: the balance sheet and the accounts. The TOTAL row
// can be neither edited nor deleted, the commands that act on records need
// a row besides it, nothing is imported or exported, and every change
// shows the TOTAL row's sums again. The table belongs to the club.
#pragma once

#include "app/views/lists/GridViewDlg.h"

class CTotalRowView : public CGridViewDlg
{
public:
    static constexpr int TOTAL_ID = 1;   // the ID of the TOTAL row

    CTotalRowView(CViewHost& rHost, CTBKDB& rDB, CTable& rTable, CListSheet::Kind eList, int nColumns,
                  const GridColumn* pColumns);

    void OnDelete() override;

protected:
    static bool IsTotal(const CRow& rRow);
    // The TOTAL row stays last and shown.
    bool IsPinned(const CRow& rRow) const override;
    // Refuses the TOTAL row with the information box; true for any other.
    // pszAction: "edit" or "delete".
    bool NotTotal(const CRow& rRow, const char* pszAction) const;
    // Shows the TOTAL row's sums again.
    void UpdateTotalItem();
    bool CmdEnabled(int iCmdID) const override;
};
