// CSecretaryPage: the "Secretary Details" page of the opponent sheet: the
// shared name-and-contact page over the secretary's columns of an Opponents
// row. No field is required.
#pragma once

#include "app/views/sheets/AddressPage.h"

class CSecretaryPage : public CAddressPage
{
public:
    // REQUIRES: rRow is a row of Opponents
    explicit CSecretaryPage(CRow& rRow);
};
