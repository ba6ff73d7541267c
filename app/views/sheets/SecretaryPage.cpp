#include "app/views/sheets/SecretaryPage.h"

#include "app/club/Opponents.h"

CSecretaryPage::CSecretaryPage(CRow& rRow)
    : CAddressPage(rRow, {COpponents::SURNAME, COpponents::FORENAME, COpponents::STD_PHONE, COpponents::ALT_PHONE,
                          COpponents::EMAIL_ADDR, COpponents::POSTAL_ADDR})
{
}
