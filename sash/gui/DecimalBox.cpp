/*
 * Restricts an edit box to numbers of a given shape and converts between its text and numeric
 * values. OnCreate sets up the allowed characters and the total length from the digit counts;
 * FilterKey then judges each typed character by its position in the current text, with
 * RoomForDigit counting the digits.
 */
#include "sash/gui/DecimalBox.h"

#include "sash/core/Debug.h"
#include "sash/core/StrCvt.h"

CDecimalBox::CDecimalBox(bool bSigned, int nIntDigits, int nDecDigits, UINT nFlags)
    : m_bSigned(bSigned), m_nIntDigits(nIntDigits), m_nDecDigits(nDecDigits), m_nFlags(nFlags)
{
}

int CDecimalBox::MaxLength() const
{
    // Signed with 5 and 2 digits gives 5 + 2 + 1 + 1 = 9, the length of "-12345.67".
    return m_nIntDigits + m_nDecDigits + (m_bSigned ? 1 : 0) + (m_nDecDigits > 0 ? 1 : 0);
}

void CDecimalBox::OnCreate(const CRect& rcClient)
{
    CEditBox::OnCreate(rcClient);
    Filter("0123456789", true);
    if (m_bSigned)
        Filter("+-", true);
    if (m_nDecDigits > 0)
        Filter('.', true);
    LimitText(MaxLength());
}

double CDecimalBox::Value() const
{
    return CStrCvt::ParseDouble(Text());
}

int CDecimalBox::IntValue() const
{
    ASSERT(m_nDecDigits == 0);
    return CStrCvt::ParseInt(Text());
}

void CDecimalBox::Value(double dValue)
{
    CString strText;
    strText.Format("%.*f", m_nDecDigits, dValue);
    // The point is required because trimming "100" would leave "1". It also stops the loop:
    // "12.50" becomes "12.5", and "12.00" becomes "12." and then "12".
    if ((m_nFlags & TRIM_ZEROS) != 0 && strText.Find('.') >= 0)
    {
        int nLength = strText.Length();
        while (strText[nLength - 1] == '0')
            --nLength;
        if (strText[nLength - 1] == '.')
            --nLength;
        strText = strText.Left(nLength);
    }
    Text(strText);
}

bool CDecimalBox::FilterKey(char cChar)
{
    if (!CEditBox::FilterKey(cChar))
        return false;
    const CString strText = Text();
    int nStart = 0;
    int nEnd = 0;
    Selection(nStart, nEnd);
    if (cChar == '+' || cChar == '-')
        return nStart == 0 && strText.Find('+') < 0 && strText.Find('-') < 0;
    // What follows the selection would become the decimals. With 2 decimals, "12345" takes a point
    // from position 3 on, as 5 - 3 = 2.
    if (cChar == '.')
        return strText.Find('.') < 0 && strText.Length() - nEnd <= m_nDecDigits;
    if (cChar >= '0' && cChar <= '9' && nStart == nEnd)
        return RoomForDigit(strText, nStart);
    return true;
}

// A digit typed at nPos (no selection) must leave at most m_nIntDigits
// digits before the point and m_nDecDigits after it.
bool CDecimalBox::RoomForDigit(const CString& strText, int nPos) const
{
    const int nPoint = strText.Find('.');
    if (nPoint >= 0 && nPos > nPoint)
        return strText.Length() - nPoint - 1 < m_nDecDigits;
    const int nIntEnd = nPoint >= 0 ? nPoint : strText.Length();
    // The sign takes no digit's place: "-123" has 4 - 1 = 3 digits before the point, so a limit of
    // 3 refuses another.
    const int nSign = strText.Length() > 0 && (strText[0] == '+' || strText[0] == '-') ? 1 : 0;
    return nIntEnd - nSign < m_nIntDigits;
}
