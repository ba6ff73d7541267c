/*
 * Creates the fixture statistic types and adds two default rows.
 */
#include "app/club/FixStatTypes.h"

CFixStatTypes::CFixStatTypes(CQRDB& oDB) : CStatTypes(oDB, "FixStatTypes")
{
    AddTypes({"Goals For", "Goals Against"});
}

CFixStatTypes::~CFixStatTypes() = default;
