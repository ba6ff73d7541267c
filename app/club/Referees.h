// CReferees: the referees of the league. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CReferees : public CTable
{
public:
    enum
    {
        ID,
        SURNAME,
        FORENAME,
        POSTAL_ADDR,
        STD_PHONE,
        ALT_PHONE,
        EMAIL_ADDR,
        NOTES
    };

    explicit CReferees(CQRDB& rDB);
    ~CReferees() override;

    std::unique_ptr<CRow> CreateRow() override;
};
