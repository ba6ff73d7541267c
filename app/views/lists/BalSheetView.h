// CBalSheetView: the balance sheet: every income and expense item with its
// date, credit, debit and balance, in date order, the TOTAL row last (its
// date is the latest there is). Items are added and edited with the item
// sheet, whose lines are saved once the item is in the table; after every
// change the TOTAL row and the members' balances are recomputed and the
// members whose balance changed are shown again in the members list.
// Deleting items goes through the club's editor, which takes the items'
// lines with them. The BalanceSheet table belongs to the club.
#pragma once

#include "app/views/lists/TotalRowView.h"

class CBalShtItemDlg;
class CResultSet;

class CBalSheetView : public CTotalRowView
{
public:
    CBalSheetView(CViewHost& rHost, CTBKDB& rDB);

    void OnAdd() override;
    void OnEdit() override;
    void OnDeleteAll() override;
    void OnPrint() override;
    void OnTypes() override;

protected:
    CString DeleteQuestion(const CRow& rRow) const override;
    void DeleteRecordRow(CRow& rRow) override;
    // Every item but TOTAL goes, with its lines.
    void DeleteAllRows() override;

private:
    // After OK on the sheet of an item in the table: its lines saved, the
    // TOTAL row and the balances recomputed and shown.
    void ItemSaved(CBalShtItemDlg& rDlg);
    // The sums that depend on the items shown again: the TOTAL row here,
    // the members' balances that changed in the members list.
    void ShowSums(const CResultSet& rChangedMembers);
};
