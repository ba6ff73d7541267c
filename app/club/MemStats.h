// CMemStats: the statistic values of the members ("MemStats"); OwnerID holds the
// ID of a row of Members. The table owns its rows.
#pragma once

#include "app/club/Stats.h"

class CMemStatTypes;

class CMemStats : public CStats
{
public:
    CMemStats(CQRDB& rDB, CMemStatTypes& rTypes);
    ~CMemStats() override;
};
