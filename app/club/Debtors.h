// CDebtors: who owes the club money. Every member whose balance is below
// zero, largest debt first, with the amount owed and the items (by date)
// whose fee exceeds what that member paid towards it, and the total owed.
// Built from the club once; holds copies of the texts and amounts, and the
// member rows by pointer (valid while the club is unchanged).
#pragma once

#include "sash/core/String.h"

#include <cstdint>
#include <vector>

class CRow;
class CTBKDB;

class CDebtors
{
public:
    struct Item
    {
        CString strName;   // the balance-sheet item's name
        int32_t tDate;     // its date
        int nFee;          // pence owed for it
        int nPaid;         // pence paid towards it
    };

    struct Debtor
    {
        const CRow* pMember;
        int nOwed;                  // pence, above zero
        std::vector<Item> vItems;   // by date
    };

    explicit CDebtors(const CTBKDB& rDB);

    const std::vector<Debtor>& Debtors() const { return m_vDebtors; }
    int TotalOwed() const { return m_nTotalOwed; }

private:
    std::vector<Debtor> m_vDebtors;   // largest debt first, equal debts by name
    int m_nTotalOwed = 0;             // pence
};
