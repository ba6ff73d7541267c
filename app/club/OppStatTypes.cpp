/*
 * Creates the opponent statistic types table and adds no rows.
 */
#include "app/club/OppStatTypes.h"

COppStatTypes::COppStatTypes(CQRDB& oDB) : CStatTypes(oDB, "OppStatTypes")
{
}

COppStatTypes::~COppStatTypes() = default;
