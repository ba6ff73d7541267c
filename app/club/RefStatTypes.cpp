/*
 * Gives the shared statistic-type layout its table name and adds no rows.
 */
#include "app/club/RefStatTypes.h"

CRefStatTypes::CRefStatTypes(CQRDB& rDB) : CStatTypes(rDB, "RefStatTypes")
{
}

CRefStatTypes::~CRefStatTypes() = default;
