/*
 * Gives the base its table name and the opponent statistic types.
 */
#include "app/club/OppStats.h"

#include "app/club/OppStatTypes.h"

COppStats::COppStats(CQRDB& oDB, COppStatTypes& oTypes) : CStats(oDB, "OppStats", oTypes)
{
}

COppStats::~COppStats() = default;
