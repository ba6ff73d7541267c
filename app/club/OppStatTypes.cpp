/*
 * Gives the shared statistic-type layout its table name and adds no rows.
 */
#include "app/club/OppStatTypes.h"

COppStatTypes::COppStatTypes(CQRDB& rDB) : CStatTypes(rDB, "OppStatTypes")
{
}

COppStatTypes::~COppStatTypes() = default;
