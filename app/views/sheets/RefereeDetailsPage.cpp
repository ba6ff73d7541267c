#include "app/views/sheets/RefereeDetailsPage.h"

#include "app/club/Referees.h"

CRefereeDetailsPage::CRefereeDetailsPage(CRow& rRow)
    : CAddressPage(rRow, {CReferees::SURNAME, CReferees::FORENAME, CReferees::STD_PHONE, CReferees::ALT_PHONE,
                          CReferees::EMAIL_ADDR, CReferees::POSTAL_ADDR})
{
}

bool CRefereeDetailsPage::OnValidate()
{
    return CAddressPage::OnValidate() && CheckName("A referee with that name already exists");
}
