// CMembers: the members (players) of the club, one row each, with the balance
// each member's subscription lines add up to. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CSubs;

class CMembers : public CTable
{
public:
    enum
    {
        ID,
        SURNAME,
        FORENAME,
        POSTAL_ADDR,
        STD_PHONE,
        ALT_PHONE,
        EMAIL_ADDR,
        IS_REGISTERED,
        IS_SENIOR,
        USUAL_TEAM,
        USUAL_POSITION,
        IS_AVAILABLE,
        UNAVAIL_REASON,
        NOTES,
        BALANCE
    };

    explicit CMembers(CQRDB& rDB);
    ~CMembers() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Sets every member's Balance to (sum of Paid) - (sum of Fee) over that
    // member's lines in rSubs, and appends each member whose Balance changed
    // to rChanged.
    // REQUIRES: rChanged is a set of this table
    void UpdateBalances(const CSubs& rSubs, CResultSet& rChanged);
};
