#include "app/views/sheets/MemberDetailsPage.h"

#include "app/club/Members.h"

CMemberDetailsPage::CMemberDetailsPage(CRow& rRow)
    : CAddressPage(rRow, {CMembers::SURNAME, CMembers::FORENAME, CMembers::STD_PHONE, CMembers::ALT_PHONE,
                          CMembers::EMAIL_ADDR, CMembers::POSTAL_ADDR})
{
}

bool CMemberDetailsPage::OnValidate()
{
    return CAddressPage::OnValidate() && CheckName("A member with that name already exists");
}
