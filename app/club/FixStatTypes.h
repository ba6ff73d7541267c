// CFixStatTypes: the statistic types of the fixtures ("FixStatTypes"), with its default rows.
// The table owns its rows.
#pragma once

#include "app/club/StatTypes.h"

class CFixStatTypes : public CStatTypes
{
public:
    explicit CFixStatTypes(CQRDB& rDB);
    ~CFixStatTypes() override;
};
