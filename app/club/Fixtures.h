// CFixtures: the club's matches, one row each. The opponents and the referee
// are held as copied names, not as keys. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CFixtures : public CTable
{
public:
    enum
    {
        ID,
        DATE,
        TYPE,
        HOME_TEAM,
        AWAY_TEAM,
        REFEREE,
        RESULT,
        PITCH_CFMD,
        OPPONENTS_CFMD,
        REFEREE_CFMD,
        NOTES
    };

    explicit CFixtures(CQRDB& oDB);
    ~CFixtures() override;

    // A new fixture is dated today, with no time of day.
    std::unique_ptr<CRow> CreateRow() override;
};
