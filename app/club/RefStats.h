// CRefStats: the statistic values of the referees ("RefStats"); OwnerID holds the
// ID of a row of Referees. The table owns its rows.
#pragma once

#include "app/club/Stats.h"

class CRefStatTypes;

class CRefStats : public CStats
{
public:
    CRefStats(CQRDB& rDB, CRefStatTypes& rTypes);
    ~CRefStats() override;
};
