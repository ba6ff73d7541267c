// COpponentPage: the "Club Details" page of the opponent sheet: the club's
// name, ground and two sets of colours. It keeps copies of the four texts
// from construction and writes them into the row only when the sheet's OK
// applies it; it refuses a club without a name or with another club's name.
// The row belongs to the sheet's caller.
#pragma once

#include "app/views/common/TextSlots.h"
#include "sash/gui/PropertyPage.h"

class COpponentPage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of Opponents
    explicit COpponentPage(CRow& rRow);

    void OnInitDialog() override;
    bool OnValidate() override;
    bool OnOk() override;

private:
    enum
    {
        NAME,
        GROUND,
        STD_COLOURS,
        ALT_COLOURS,
        NUM_TEXTS
    };

    bool NameTaken() const;

    TTextSlots<NUM_TEXTS> m_oTexts;   // the four texts of the club and their boxes
};
