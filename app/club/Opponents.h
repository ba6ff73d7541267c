// COpponents: the other clubs of the league with their grounds, colours and
// secretaries. The table owns its rows.
#pragma once

#include "quire/Table.h"

class COpponents : public CTable
{
public:
    enum
    {
        ID,
        GROUND,
        STD_COLOURS,
        ALT_COLOURS,
        NAME,
        SURNAME,
        FORENAME,
        POSTAL_ADDR,
        STD_PHONE,
        ALT_PHONE,
        EMAIL_ADDR,
        NOTES
    };

    explicit COpponents(CQRDB& rDB);
    ~COpponents() override;

    std::unique_ptr<CRow> CreateRow() override;
};
