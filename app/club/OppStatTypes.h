// COppStatTypes: the statistic types of the opponents ("OppStatTypes"), with no default rows.
// The table owns its rows.
#pragma once

#include "app/club/StatTypes.h"

class COppStatTypes : public CStatTypes
{
public:
    explicit COppStatTypes(CQRDB& rDB);
    ~COppStatTypes() override;
};
