// CDecimalBox: an edit box for a number with an optional sign, nIntDigits
// digits before the point and nDecDigits after it. It lets in digits, a
// sign at the start (when signed) and one point (when there are decimals),
// never more decimals than nDecDigits and never more characters than the
// number can have. A digit is refused where the part it would join (before
// or after the point) is full, and a point where more than nDecDigits
// digits would follow it, so the text never holds a number larger than the
// box is for. Holds no more than its settings.
#pragma once

#include "sash/gui/EditBox.h"

class CDecimalBox : public CEditBox
{
public:
    // Value(double) leaves no zeros at the end of the decimals (and no
    // point when none remain).
    static constexpr UINT TRIM_ZEROS = 0x0001;

    CDecimalBox(bool bSigned, int nIntDigits, int nDecDigits, UINT nFlags = 0);

    // The longest text the number can have.
    int MaxLength() const;

    // Throw CStrCvtException when the text is not a number.
    // REQUIRES: the box exists
    double Value() const;
    // REQUIRES: m_nDecDigits == 0
    int IntValue() const;
    // Shows the value with nDecDigits decimals.
    void Value(double dValue);

    bool FilterKey(char cChar) override;

    // Sets the filter and the length limit.
    void OnCreate(const CRect& rcClient) override;

private:
    bool RoomForDigit(const CString& strText, int nPos) const;

    bool m_bSigned;     // a leading '+' or '-' is allowed
    int m_nIntDigits;   // digits before the point
    int m_nDecDigits;   // digits after the point; 0 for whole numbers
    UINT m_nFlags;      // TRIM_ZEROS
};
