// CDebtorsReport: who owes the club, as a report: one row per member whose
// balance is below zero, largest debt first, with the amount owed and the
// items (by date) he has not paid for in full, then the Total row with the
// whole debt. Keeps the debtors it was made from, so the officers can write
// to them; their rows stay the club's.
#pragma once

#include "app/club/Debtors.h"
#include "app/club/Report.h"

class CTBKDB;

class CDebtorsReport : public CReport
{
public:
    explicit CDebtorsReport(CTBKDB& rDB);

    const CDebtors& Debtors() const { return m_oDebtors; }

    // "Match v Red Lion (29/08/26): 5.00 of 10.00 paid; ..."
    static CString ItemsText(const CDebtors::Debtor& rDebtor);

private:
    CDebtors m_oDebtors;
};
