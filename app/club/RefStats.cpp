/*
 * Passes the shared statistics layout its table name and the referees' types table.
 */
#include "app/club/RefStats.h"

#include "app/club/RefStatTypes.h"

CRefStats::CRefStats(CQRDB& rDB, CRefStatTypes& rTypes) : CStats(rDB, "RefStats", rTypes)
{
}

CRefStats::~CRefStats() = default;
