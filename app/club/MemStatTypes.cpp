/*
 * Names the members' statistic type table and hands its default types to CStatTypes.
 */
#include "app/club/MemStatTypes.h"

CMemStatTypes::CMemStatTypes(CQRDB& rDB) : CStatTypes(rDB, "MemStatTypes")
{
    AddTypes({"Played", "Trained", "Goals", "Own Goals", "Bookings", "Dismisals", "Substitutions", "Man o/t Match"});
}

CMemStatTypes::~CMemStatTypes() = default;
