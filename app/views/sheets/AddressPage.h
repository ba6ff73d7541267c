// CAddressPage: the name-and-contact page that the member, referee and
// opponent-secretary sheets share: surname, forename, two phone numbers, an
// e-mail address and a postal address, in six slots bound to six text
// columns of the row the sheet edits. The page keeps a copy of the six texts
// from construction and writes them into the row only when the sheet's OK
// applies it. Each box is limited to its column's length. The row belongs to
// the sheet's caller and must outlive the page.
#pragma once

#include "app/views/common/TextSlots.h"
#include "sash/gui/PropertyPage.h"

class CAddressPage : public CPropertyPage
{
public:
    enum
    {
        SLOT_LAST,
        SLOT_FIRST,
        SLOT_STD_PHONE,
        SLOT_ALT_PHONE,
        SLOT_EMAIL,
        SLOT_ADDRESS,
        NUM_SLOTS
    };
    // The row's text column of each slot.
    using CColumns = TTextSlots<NUM_SLOTS>::CInts;

    // REQUIRES: every column is a text column of rRow
    CAddressPage(CRow& rRow, const CColumns& aColumns);

    void OnInitDialog() override;
    // Takes the boxes' texts into the slots; always agrees.
    bool OnValidate() override;
    bool OnOk() override;

protected:
    const CString& Slot(int nSlot) const { return m_oSlots.Text(nSlot); }

    // The rule of a person's name: at least one of the two names, and no
    // other row of the table with the same surname and forename (compared
    // as the table compares texts). Alerts and refuses otherwise.
    // REQUIRES: the slots hold the boxes' texts (OnValidate ran)
    bool CheckName(const char* pszDuplicateAlert) const;

private:
    TTextSlots<NUM_SLOTS> m_oSlots;   // the six texts of the row and their boxes
};
