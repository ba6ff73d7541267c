// CStats: the layout of a table of statistic values, one per owner (a member,
// fixture, opponent or referee, by ID but not as a foreign key), date and
// statistic type; the derived classes fix the table name. The table owns its
// rows.
#pragma once

#include "quire/Table.h"

class CStatTypes;

class CStats : public CTable
{
public:
    enum
    {
        OWNER_ID,
        DATE,
        TYPE_ID,
        VALUE
    };

    // REQUIRES: pszName != nullptr
    CStats(CQRDB& rDB, const char* pszName, CStatTypes& rTypes);
    ~CStats() override;

    // A new value is dated today (the column holds days: local midnight).
    std::unique_ptr<CRow> CreateRow() override;

    // Deletes the values whose owner is no longer a row of rOwners (after a
    // list was replaced by an import), so that a record added later with a
    // reused identity does not inherit them. Returns how many went.
    // REQUIRES: rOwners has an identity column
    int DeleteOrphans(const CTable& rOwners);
};
