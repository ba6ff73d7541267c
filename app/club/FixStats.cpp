/*
 * Gives the base its table name and the fixture statistic types.
 */
#include "app/club/FixStats.h"

#include "app/club/FixStatTypes.h"

CFixStats::CFixStats(CQRDB& oDB, CFixStatTypes& oTypes) : CStats(oDB, "FixStats", oTypes)
{
}

CFixStats::~CFixStats() = default;
