// CAccounts: the club's bank and cash accounts plus the TOTAL row, ID 1, whose
// Balance is the sum of the other accounts. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CAcctTrans;

class CAccounts : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        TYPE,
        BALANCE,
        NOTES
    };

    // Kinds of account (Type).
    enum
    {
        FIXED = 0,          // the balance is typed in
        TRANSACTIONAL = 1   // the balance is the sum of its transactions
    };

    static constexpr int TOTAL_ID = 1;   // the ID of the TOTAL row

    explicit CAccounts(CQRDB& rDB);
    ~CAccounts() override;

    std::unique_ptr<CRow> CreateRow() override;

    // The TOTAL row, or nullptr when the table has none.
    CRow* TotalRow() const;
    static bool IsTotalRow(const CRow& rRow);

    // The TOTAL row's Balance := the sum of Balance over every other account.
    // REQUIRES: TotalRow() != nullptr
    void UpdateTotal();
    // Every transactional account's Balance := the sum of Amount over its
    // transactions (an unchanged balance is left alone), then the TOTAL row.
    // REQUIRES: TotalRow() != nullptr
    void UpdateBalances(const CAcctTrans& rTrans);
};
