// CClubDetails: the club's own details (name, season, league), always exactly
// one row. The table owns its rows, as every table does.
#pragma once

#include "quire/Table.h"
#include "sash/core/String.h"

class CDate;

class CClubDetails : public CTable
{
public:
    enum
    {
        NAME,
        SEASON,
        LEAGUE
    };

    explicit CClubDetails(CQRDB& rDB);
    ~CClubDetails() override;

    std::unique_ptr<CRow> CreateRow() override;

    // The season a club started on that day belongs to: from July on the
    // season starts this year, before July it started last year ("2003/04").
    static CString Season(const CDate& rDate);
};
