/*
 * Ties the MemStats table to the members' own statistic types.
 */
#include "app/club/MemStats.h"

#include "app/club/MemStatTypes.h"

CMemStats::CMemStats(CQRDB& rDB, CMemStatTypes& rTypes) : CStats(rDB, "MemStats", rTypes)
{
}

CMemStats::~CMemStats() = default;
