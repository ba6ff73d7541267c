/*
 * Passes the shared statistics layout its table name and the opponents' types table.
 */
#include "app/club/OppStats.h"

#include "app/club/OppStatTypes.h"

COppStats::COppStats(CQRDB& rDB, COppStatTypes& rTypes) : CStats(rDB, "OppStats", rTypes)
{
}

COppStats::~COppStats() = default;
