// CAmountBox: a decimal box for an amount of money: two decimals, shown from
// pence as pounds and read back as pence rounded to the nearest penny, by
// the club's money rules. Holds no more than its settings.
#pragma once

#include "sash/gui/DecimalBox.h"

class CAmountBox : public CDecimalBox
{
public:
    // nIntDigits: the digits before the point.
    CAmountBox(bool bSigned, int nIntDigits) : CDecimalBox(bSigned, nIntDigits, 2) {}

    // Shows the pence as pounds ("0.29").
    // REQUIRES: the box exists (both)
    void Pence(int nPence);
    // The amount typed, in pence; an empty box holds nothing, 0. A text that
    // is no amount ("-", ".") is shown with the error's text in an alert and
    // the box takes the focus: false, nPence unchanged.
    bool ReadPence(int& nPence);
};
