// CAcctTrans: the transactions of transactional accounts. Only its identity
// column exists and nothing writes it yet, so it is stored as an empty table.
#pragma once

#include "quire/Table.h"

class CAcctTrans : public CTable
{
public:
    enum
    {
        ID
    };

    explicit CAcctTrans(CQRDB& rDB);
    ~CAcctTrans() override;

    std::unique_ptr<CRow> CreateRow() override;
};
