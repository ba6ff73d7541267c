// CMemberDetailsPage: the "Name && Address" page of the member sheet: the
// shared name-and-contact page over a Members row, refusing a member without
// any name or with exactly another member's surname and forename.
#pragma once

#include "app/views/sheets/AddressPage.h"

class CMemberDetailsPage : public CAddressPage
{
public:
    // REQUIRES: rRow is a row of Members
    explicit CMemberDetailsPage(CRow& rRow);

    bool OnValidate() override;
};
