// CAcctTrans: the transactions of transactional accounts: each a dated line
// of one account with its description, a cheque or bank reference, its
// amount in pence (paid in positive, paid out negative), whether the bank has
// shown it (cleared) and notes. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CAccounts;

class CAcctTrans : public CTable
{
public:
    enum
    {
        ID,
        ACCOUNT_ID,
        DATE,   // the day only: local midnight
        DESCRIPTION,
        REFERENCE,
        AMOUNT,
        CLEARED,
        NOTES,

        // The columns of a version-1 club file, whose table held none but its identity.
        VERSION_1_COLUMNS = ACCOUNT_ID
    };

    CAcctTrans(CQRDB& rDB, CAccounts& rAccounts);
    ~CAcctTrans() override;

    // A new transaction is dated today, not cleared; its account is set by
    // the caller.
    std::unique_ptr<CRow> CreateRow() override;
};
