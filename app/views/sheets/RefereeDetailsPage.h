// CRefereeDetailsPage: the "Name && Address" page of the referee sheet: the
// shared name-and-contact page over a Referees row, with the members' name
// rule applied to the referees.
#pragma once

#include "app/views/sheets/AddressPage.h"

class CRefereeDetailsPage : public CAddressPage
{
public:
    // REQUIRES: rRow is a row of Referees
    explicit CRefereeDetailsPage(CRow& rRow);

    bool OnValidate() override;
};
