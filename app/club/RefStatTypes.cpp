/*
 * Creates the referee statistic types table and adds no rows.
 */
#include "app/club/RefStatTypes.h"

CRefStatTypes::CRefStatTypes(CQRDB& oDB) : CStatTypes(oDB, "RefStatTypes")
{
}

CRefStatTypes::~CRefStatTypes() = default;
