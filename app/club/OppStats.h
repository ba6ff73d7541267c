// COppStats: the statistic values of the opponents ("OppStats"); OwnerID holds the
// ID of a row of Opponents. The table owns its rows.
#pragma once

#include "app/club/Stats.h"

class COppStatTypes;

class COppStats : public CStats
{
public:
    COppStats(CQRDB& rDB, COppStatTypes& rTypes);
    ~COppStats() override;
};
