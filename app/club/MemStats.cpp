/*
 * Gives the base its table name and the member statistic types.
 */
#include "app/club/MemStats.h"

#include "app/club/MemStatTypes.h"

CMemStats::CMemStats(CQRDB& oDB, CMemStatTypes& oTypes) : CStats(oDB, "MemStats", oTypes)
{
}

CMemStats::~CMemStats() = default;
