/*
 * Sets up the fixtures' statistic values, tied to their types.
 */
#include "app/club/FixStats.h"

#include "app/club/FixStatTypes.h"

CFixStats::CFixStats(CQRDB& rDB, CFixStatTypes& rTypes) : CStats(rDB, "FixStats", rTypes)
{
}

CFixStats::~CFixStats() = default;
