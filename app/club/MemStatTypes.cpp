/*
 * Creates the member statistic types and adds eight default rows, from matches played to awards.
 */
#include "app/club/MemStatTypes.h"

CMemStatTypes::CMemStatTypes(CQRDB& oDB) : CStatTypes(oDB, "MemStatTypes")
{
    AddTypes({"Played", "Trained", "Goals", "Own Goals", "Bookings", "Dismisals", "Substitutions", "Man o/t Match"});
}

CMemStatTypes::~CMemStatTypes() = default;
