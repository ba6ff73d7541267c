// CMemStatTypes: the statistic types of the members ("MemStatTypes"), with its default rows.
// The table owns its rows.
#pragma once

#include "app/club/StatTypes.h"

class CMemStatTypes : public CStatTypes
{
public:
    explicit CMemStatTypes(CQRDB& rDB);
    ~CMemStatTypes() override;
};
