/*
 * Turns pence into the text of a decimal box and back, and stops input that would not fit. Pence
 * writes the formatted amount, FilterKey judges each character, and ReadPence parses the text,
 * rounds it and checks it against the limits of CMoney before handing it out.
 */
#include "app/views/money/AmountBox.h"

#include "app/club/Money.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrCvtException.h"

#include <cmath>

CAmountBox::CAmountBox(bool bSigned) : CDecimalBox(bSigned, CMoney::INT_DIGITS, 2)
{
}

void CAmountBox::Pence(int nPence)
{
    Text(CMoney::Format(nPence));
}

bool CAmountBox::FilterKey(char cChar)
{
    if (CDecimalBox::FilterKey(cChar))
    {
        // A backspace that is let through keeps the flag as it was, so deleting alone does not
        // bring the message back; another accepted character clears it.
        m_bTold = cChar == '\b' ? m_bTold : false;
        return true;
    }
    if (cChar >= '0' && cChar <= '9' && !m_bTold)
    {
        m_bTold = true;
        AlertMsg("An amount has at most %d digits before the point and 2 after it; the largest is %s.",
                 CMoney::INT_DIGITS, CMoney::Format(CMoney::MAX_PENCE).c_str());
    }
    return false;
}

bool CAmountBox::ReadPence(int& nPence)
{
    const CString strText = Text();
    if (strText.Empty())
    {
        nPence = 0;
        return true;
    }
    try
    {
        // Rounding comes before the range test and the cast: 0.29 * 100.0 is slightly below 29 in
        // binary, and a bare cast would give 28.
        const double dPence = std::round(CStrCvt::ParseDouble(strText) * 100.0);
        if (dPence > CMoney::MAX_PENCE || dPence < CMoney::MIN_PENCE)
        {
            const bool bHigh = dPence > 0;
            AlertMsg("The amount %s is %s than an amount can be: %s %s.", strText.c_str(), bHigh ? "larger" : "smaller",
                     bHigh ? "the largest is" : "the smallest is",
                     CMoney::Format(bHigh ? CMoney::MAX_PENCE : CMoney::MIN_PENCE).c_str());
            Focus();
            return false;
        }
        nPence = static_cast<int>(dPence);
        return true;
    }
    catch (const CStrCvtException& e)
    {
        AlertMsg("%s", e.ErrorText().c_str());
        Focus();
        return false;
    }
}
