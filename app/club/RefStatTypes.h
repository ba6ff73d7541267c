// CRefStatTypes: the statistic types of the referees ("RefStatTypes"), with no default rows.
// The table owns its rows.
#pragma once

#include "app/club/StatTypes.h"

class CRefStatTypes : public CStatTypes
{
public:
    explicit CRefStatTypes(CQRDB& rDB);
    ~CRefStatTypes() override;
};
