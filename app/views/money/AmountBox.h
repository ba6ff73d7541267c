// CAmountBox: a decimal box for an amount of money: two decimals, as many
// digits before the point as the largest amount has, shown from pence as
// pounds and read back as pence rounded to the nearest penny, by the club's
// money rules. A digit that does not fit is refused with a message rather
// than dropped unseen, and an amount beyond what a money column holds is
// refused when read, so a typed number is never cut. Holds no more than its
// settings.
#pragma once

#include "sash/gui/DecimalBox.h"

class CAmountBox : public CDecimalBox
{
public:
    explicit CAmountBox(bool bSigned);

    // Shows the pence as pounds ("0.29").
    // REQUIRES: the box exists (both)
    void Pence(int nPence);
    // The amount typed, in pence; an empty box holds nothing, 0. A text that
    // is no amount ("-", "."), or one larger than an amount can be, is shown
    // with the reason in an alert and the box takes the focus: false,
    // nPence unchanged.
    bool ReadPence(int& nPence);

    // A digit with no room left says what the box takes (once, until a
    // character goes in again: a pasted number gets one message).
    bool FilterKey(char cChar) override;

private:
    bool m_bTold = false;   // the message for a digit without room was shown
};
