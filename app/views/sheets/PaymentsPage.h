// CPaymentsPage: the "Payments" page of the member sheet: a read-only list
// of the member's subscription lines, one per balance-sheet item he owes or
// paid towards, ordered by the item's date. It builds its own working table
// of the lines (with each item's date and name) when constructed and owns
// it; it changes nothing in the club, which it refers to without owning.
#pragma once

#include "app/club/TmpSubs.h"
#include "app/views/common/GridCallbacks.h"
#include "app/views/common/TableGrid.h"
#include "sash/gui/PropertyPage.h"

class CTBKDB;

class CPaymentsPage : public CPropertyPage, private CGridCallbacks
{
public:
    // iMemberID 0 (a member being added) has no lines.
    CPaymentsPage(CTBKDB& rDB, int iMemberID);

    void OnInitDialog() override;

private:
    void LoadLines(CTBKDB& rDB, int iMemberID);

    int Compare(const CRow& rRow1, const CRow& rRow2) override;
    void GetCellText(CString& rText, const CRow& rRow, int nField) override;

    CTmpSubs m_oLines;    // "#TmpSubs": the member's lines; owns them
    CTableGrid m_oGrid;   // the list over m_oLines
};
