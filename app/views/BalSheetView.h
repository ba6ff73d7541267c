// CBalSheetView: the balance sheet: every income and expense item with its
// date, credit, debit and balance, in date order, the TOTAL row last (its
// date is the latest there is). Deleting items goes through the club's
// editor, which takes the items' lines with them and recomputes the TOTAL
// row and the members' balances. The BalanceSheet table belongs to the club.
#pragma once

#include "app/views/TotalRowView.h"

class CBalSheetView : public CTotalRowView
{
public:
    explicit CBalSheetView(CTBKDB& rDB);

    void OnAdd() override;
    void OnEdit() override;
    void OnDeleteAll() override;
    void OnTypes() override;
    CString GetCellText(int nColumn, const CRow& rRow, int nField) override;
    int Compare(const CRow& rRow1, const CRow& rRow2) override;

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    // Every item but TOTAL goes, with its lines.
    void DeleteAllRows() override;
};
