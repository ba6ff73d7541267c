// CTmpStats: the working table "#TmpStats" of a statistics page: the values of
// one owner, each with its type's name. Never registered with the database,
// so never stored or dumped. Owns its rows; lives as long as the page.
#pragma once

#include "quire/Table.h"

class CStatTypes;

class CTmpStats : public CTable
{
public:
    enum
    {
        OWNER_ID,
        DATE,
        TYPE_ID,
        VALUE,
        NAME
    };

    CTmpStats(CQRDB& rDB, CStatTypes& rTypes);
    ~CTmpStats() override;

    // A new value is dated today (the column holds days: local midnight).
    std::unique_ptr<CRow> CreateRow() override;
};
