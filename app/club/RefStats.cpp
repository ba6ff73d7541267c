/*
 * Gives the base its table name and the referee statistic types.
 */
#include "app/club/RefStats.h"

#include "app/club/RefStatTypes.h"

CRefStats::CRefStats(CQRDB& oDB, CRefStatTypes& oTypes) : CStats(oDB, "RefStats", oTypes)
{
}

CRefStats::~CRefStats() = default;
