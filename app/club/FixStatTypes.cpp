/*
 * Sets up the fixtures' statistic types with two default rows.
 */
#include "app/club/FixStatTypes.h"

CFixStatTypes::CFixStatTypes(CQRDB& rDB) : CStatTypes(rDB, "FixStatTypes")
{
    AddTypes({"Goals For", "Goals Against"});
}

CFixStatTypes::~CFixStatTypes() = default;
