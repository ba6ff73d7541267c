/*
 * Collects a date digit by digit in three strings, with m_eField marking the one being filled.
 * Type moves forward when a field is full or a separator ends it, and Backspace moves back over an
 * empty field. Result then reads the strings as numbers, fills gaps from a base date and lets
 * CDate judge the whole.
 */
#include "sash/gui/TypedDate.h"

#include "sash/core/Date.h"

#include <cstdlib>

namespace
{
constexpr size_t s_anFieldDigits[] = {2, 2, 4};   // the most digits of each field
constexpr char s_acHighestFirst[] = {'3', '1'};   // the highest first digit a second can follow: day, month

bool IsSeparator(char cChar)
{
    return cChar == '/' || cChar == '.' || cChar == '-' || cChar == ' ';
}

int FieldValue(const std::string& strDigits, int nBase)
{
    return strDigits.empty() ? nBase : std::atoi(strDigits.c_str());
}
}   // namespace

bool CTypedDate::FieldFull() const
{
    const std::string& strField = m_aFields[m_eField];
    if (strField.size() >= s_anFieldDigits[m_eField])
        return true;
    // A day starting with '4' is full at once, while '3' waits for 30 or 31. The year is ruled out
    // first because s_acHighestFirst has no entry for it.
    return (m_eField != YEAR) && (strField.size() == 1) && (strField[0] > s_acHighestFirst[m_eField]);
}

bool CTypedDate::Type(char cChar)
{
    if (IsSeparator(cChar))
    {
        if (!m_aFields[m_eField].empty() && m_eField != YEAR)
            m_eField = static_cast<Field>(m_eField + 1);
        return true;
    }
    if (cChar < '0' || cChar > '9' || Complete())
        return false;
    m_aFields[m_eField] += cChar;
    if (FieldFull() && m_eField != YEAR)
        m_eField = static_cast<Field>(m_eField + 1);
    return true;
}

bool CTypedDate::Backspace()
{
    // After "15" the entry already stands in the empty month, so this steps back and leaves "1" in
    // the day.
    if (m_aFields[m_eField].empty() && m_eField != DAY)
        m_eField = static_cast<Field>(m_eField - 1);
    std::string& strField = m_aFields[m_eField];
    if (strField.empty())
        return false;
    strField.pop_back();
    return true;
}

bool CTypedDate::Empty() const
{
    return m_aFields[DAY].empty() && m_aFields[MONTH].empty() && m_aFields[YEAR].empty();
}

bool CTypedDate::Complete() const
{
    return m_aFields[YEAR].size() == s_anFieldDigits[YEAR];
}

std::string CTypedDate::Text() const
{
    std::string strText;
    for (int n = DAY; n <= m_eField; ++n)
    {
        strText += m_aFields[n];
        if (n < m_eField)
            strText += '/';
    }
    return strText;
}

bool CTypedDate::Result(int nBaseDay, int nBaseMonth, int nBaseYear, int& rDay, int& rMonth, int& rYear) const
{
    const std::string& strYear = m_aFields[YEAR];
    if (!strYear.empty() && strYear.size() != 2 && strYear.size() != 4)
        return false;
    int nYear = FieldValue(strYear, nBaseYear);
    // 69 becomes 2069 and 70 becomes 1970.
    if (strYear.size() == 2)
        nYear += nYear < 70 ? 2000 : 1900;
    const int nDay = FieldValue(m_aFields[DAY], nBaseDay);
    const int nMonth = FieldValue(m_aFields[MONTH], nBaseMonth);
    if (!CDate::IsValid(nDay, nMonth, nYear))
        return false;
    // Written only once the date is valid, so a false return leaves the caller's values alone.
    rDay = nDay;
    rMonth = nMonth;
    rYear = nYear;
    return true;
}
