// CFixStats: the statistic values of the fixtures ("FixStats"); OwnerID holds the
// ID of a row of Fixtures. The table owns its rows.
#pragma once

#include "app/club/Stats.h"

class CFixStatTypes;

class CFixStats : public CStats
{
public:
    CFixStats(CQRDB& rDB, CFixStatTypes& rTypes);
    ~CFixStats() override;
};
