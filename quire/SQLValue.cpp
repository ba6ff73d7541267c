/*
 * Converts values between fields and their SQL form, and dates and times between numbers and text.
 * FromField picks the kind from the column's type; StoreIn settles null first and then hands the
 * value to a helper for the column's type. The helpers test kind and range before they assign, so
 * a refused value leaves the field as it was, and each refusal is thrown by Refuse. The parsers
 * move a string_view forward piece by piece and set their result only when the whole text has been
 * read.
 */
#include "quire/SQLValue.h"

#include "quire/CivilDays.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/SQLException.h"
#include "quire/Table.h"
#include "sash/core/CodePage.h"
#include "sash/core/MidnightCache.h"
#include "sash/core/Utf8.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace
{
[[noreturn]] void Refuse(const CField& rField, const char* pszProblem)
{
    CString strText;
    strText.Format("Table \"%s\", column \"%s\": %s", rField.Column().Table().Name(), rField.Column().Name(),
                   pszProblem);
    throw CSQLException(CSQLException::VALUE_ERROR, strText);
}

bool IsTextColumn(const CColumn& rColumn)
{
    return rColumn.ColType() == QRCT_CHAR || rColumn.ColType() == QRCT_FXDSTR || rColumn.ColType() == QRCT_VARSTR;
}

// A text of nLength characters where the column holds fewer.
void RefuseIfLonger(const CField& rField, size_t nLength)
{
    // The limit counts characters, not bytes, so nLength must be a character count: a column of 50
    // takes 50 two-byte letters, which are 100 bytes of UTF-8.
    const int nLimit = rField.Column().Length();
    if (nLength <= static_cast<size_t>(nLimit))
        return;
    CString strProblem;
    strProblem.Format("the text is %zu characters long; the column holds at most %d", nLength, nLimit);
    Refuse(rField, strProblem);
}

// The local calendar day of an instant, as days since 1970-01-01.
int64_t LocalDay(int64_t nSeconds)
{
    // The day comes from the local calendar fields, not from dividing the seconds. At UTC+1,
    // 1970-01-02 00:00 is 82800 seconds; dividing by 86400 would give day 0, while the calendar
    // fields give day 1.
    const time_t tTime = static_cast<time_t>(nSeconds);
    struct tm oTm = {};
    localtime_r(&tTime, &oTm);
    return CCivilDays::FromCivil(oTm.tm_year + 1900, static_cast<unsigned>(oTm.tm_mon + 1),
                                 static_cast<unsigned>(oTm.tm_mday));
}

bool FitsInt32(int64_t n)
{
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

int32_t IntIn(const CField& rField, const CSQLValue& rValue)
{
    if (rValue.m_eKind != CSQLValue::EKind::INTEGER)
        Refuse(rField, "a whole number was expected");
    if (!FitsInt32(rValue.m_nInt))
        Refuse(rField, "the number is outside the range of a 32-bit integer");
    return static_cast<int32_t>(rValue.m_nInt);
}

void StoreInt(CField& rField, const CSQLValue& rValue)
{
    const int32_t iValue = IntIn(rField, rValue);
    const CColumn& oColumn = rField.Column();
    // The row referred to must already be in its table when the value is stored, so referenced
    // rows have to be loaded before those that point to them. Where FKTable is null there is
    // nothing to look up, and the number is stored without this check.
    if (oColumn.ForeignKey() && oColumn.FKTable() != nullptr &&
        oColumn.FKTable()->SelectRow(oColumn.FKColumn(), CValue(static_cast<int>(iValue))) == nullptr)
    {
        CString strProblem;
        strProblem.Format("%d refers to no row of \"%s\"", iValue, oColumn.FKTable()->Name());
        Refuse(rField, strProblem);
    }
    rField = static_cast<int>(iValue);
}

void StoreText(CField& rField, const CSQLValue& rValue)
{
    if (rValue.m_eKind != CSQLValue::EKind::TEXT)
        Refuse(rField, "a text was expected");
    const std::string& strText = rValue.m_strText;
    // The assignment from c_str() below would end at a NUL and drop the rest unnoticed, so such a
    // text is refused whole.
    if (strText.find('\0') != std::string::npos)
        Refuse(rField, "the text holds a NUL character");
    const int nChars = CUtf8::Length(strText);
    // A negative length marks text that is not UTF-8. It is tested before the cast to size_t,
    // which would turn it into a huge length and a misleading message.
    if (nChars < 0)
        Refuse(rField, "the text is not UTF-8");
    RefuseIfLonger(rField, static_cast<size_t>(nChars));
    if (rField.Column().ColType() == QRCT_CHAR)
    {
        // A char column holds one byte: a character of Windows-1252.
        const std::string strByte = CCodePage::FromUtf8(strText);
        // An empty text becomes '\0', the mirror of FromField, where a '\0' character goes out as
        // an empty text.
        rField = strByte.empty() ? '\0' : strByte[0];
    }
    else
        rField = strText.c_str();
}

void StoreReal(CField& rField, const CSQLValue& rValue)
{
    if (rValue.m_eKind == CSQLValue::EKind::INTEGER)
        rField = static_cast<double>(rValue.m_nInt);
    else if (rValue.m_eKind != CSQLValue::EKind::REAL)
        Refuse(rField, "a number was expected");
    else if (!std::isfinite(rValue.m_dReal))
    {
        CString strProblem;
        strProblem.Format("the number is not finite (%g)", rValue.m_dReal);
        Refuse(rField, strProblem);
    }
    else
        rField = rValue.m_dReal;
}

void StoreBool(CField& rField, const CSQLValue& rValue)
{
    const bool bKind = rValue.m_eKind == CSQLValue::EKind::BOOL || rValue.m_eKind == CSQLValue::EKind::INTEGER;
    // BOOL and INTEGER both keep their number in m_nInt, so one range test covers both; a 2 is
    // refused rather than taken as true.
    if (!bKind || (rValue.m_nInt != 0 && rValue.m_nInt != 1))
        Refuse(rField, "a truth value (0 or 1) was expected");
    rField = rValue.m_nInt != 0;
}

void StoreInstant(CField& rField, const CSQLValue& rValue, CMidnightCache& rMidnights)
{
    int64_t nSeconds = rValue.m_nInt;
    if (rValue.m_eKind == CSQLValue::EKind::DATE)
    {
        // A DATE counts days, so the cache turns it into the seconds of its local midnight, which
        // depend on the time zone. An INSTANT already holds seconds and is stored unchanged, even
        // in a date-only column.
        int32_t tMidnight = 0;
        if (!rMidnights.Midnight(rValue.m_nInt, tMidnight))
            Refuse(rField, "the date lies outside the days a date and time value holds (13 December 1901 to 19 January 2038)");
        nSeconds = tMidnight;
    }
    else if (rValue.m_eKind != CSQLValue::EKind::INSTANT)
        Refuse(rField, "a date and time was expected");
    if (!FitsInt32(nSeconds))
        Refuse(rField, "the date lies outside 1901-12-13 to 2038-01-19");
    rField = static_cast<time_t>(nSeconds);
}

void StoreStamp(CField& rField, const CSQLValue& rValue)
{
    if (rValue.m_eKind != CSQLValue::EKind::STAMP)
        Refuse(rField, "a timestamp was expected");
    rField = rValue.m_oStamp;
}
}   // namespace

CSQLValue CSQLValue::FromField(const CField& rField)
{
    CSQLValue oValue;
    if (rField.IsNull())
        return oValue;
    switch (rField.Column().ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        oValue.m_eKind = EKind::INTEGER;
        oValue.m_nInt = rField.GetInt();
        break;
    case QRCT_DOUBLE:
        oValue.m_eKind = EKind::REAL;
        oValue.m_dReal = rField.GetDouble();
        break;
    case QRCT_BOOL:
        oValue.m_eKind = EKind::BOOL;
        oValue.m_nInt = rField.GetBool() ? 1 : 0;
        break;
    case QRCT_CHAR:
    {
        const char szChar[2] = {rField.GetChar(), '\0'};
        oValue.m_eKind = EKind::TEXT;
        oValue.m_strText = CCodePage::ToUtf8(szChar);
        break;
    }
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        oValue.m_eKind = EKind::TEXT;
        oValue.m_strText = rField.GetString();
        break;
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        oValue.m_eKind = EKind::INSTANT;
        oValue.m_nInt = static_cast<int32_t>(rField.GetTimeT());
        // This comes after the seconds are set because LocalDay works from them. DateOnly decides,
        // not the column type alone, so a QRCT_DATETIME column can go out as a DATE too.
        if (rField.Column().DateOnly())
        {
            oValue.m_eKind = EKind::DATE;
            oValue.m_nInt = LocalDay(oValue.m_nInt);
        }
        break;
    case QRCT_TIMESTAMP:
        oValue.m_eKind = EKind::STAMP;
        oValue.m_oStamp = rField.GetTimeStamp();
        break;
    default:
        break;   // addresses never leave the program
    }
    return oValue;
}

CSQLValue CSQLValue::Text(const CField& rField, std::string_view svUtf8)
{
    CSQLValue oValue;
    oValue.m_eKind = EKind::TEXT;
    // Only the length is judged here; whether the bytes are UTF-8 is left to StoreText, when the
    // value is stored.
    if (IsTextColumn(rField.Column()))
    {
        RefuseIfLonger(rField, CCodePage::CharCount(svUtf8));
        oValue.m_strText.assign(svUtf8);
    }
    else
        oValue.m_strText.assign(svUtf8.substr(0, LONGEST_DATE_TEXT));
    return oValue;
}

void CSQLValue::StoreIn(CField& rField) const
{
    CMidnightCache oMidnights;
    StoreIn(rField, oMidnights);
}

void CSQLValue::StoreIn(CField& rField, CMidnightCache& rMidnights) const
{
    if (m_eKind == EKind::NUL)
    {
        if (!rField.Column().Nullable())
            Refuse(rField, "NULL where the column needs a value");
        rField = null;
        return;
    }
    switch (rField.Column().ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        StoreInt(rField, *this);
        break;
    case QRCT_DOUBLE:
        StoreReal(rField, *this);
        break;
    case QRCT_BOOL:
        StoreBool(rField, *this);
        break;
    case QRCT_CHAR:
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        StoreText(rField, *this);
        break;
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        StoreInstant(rField, *this, rMidnights);
        break;
    case QRCT_TIMESTAMP:
        StoreStamp(rField, *this);
        break;
    default:
        Refuse(rField, "the column holds addresses, which are never read");
    }
}

// An offset that is not whole minutes (the local mean times of some zones
// before about 1970) has no "+HH:MM"; the instant then goes as UTC, "Z".
std::string CSQLValue::LocalText(int64_t nSeconds)
{
    const time_t tTime = static_cast<time_t>(nSeconds);
    struct tm oTm = {};
    localtime_r(&tTime, &oTm);
    const bool bUtc = oTm.tm_gmtoff % 60 != 0;
    if (bUtc)
        gmtime_r(&tTime, &oTm);
    const int nOffset = static_cast<int>(oTm.tm_gmtoff / 60);   // minutes east of UTC, under a day
    // The sign is printed on its own, so hours and minutes come from the absolute value: an
    // nOffset of -210 gives 210 / 60 = 3 and 210 % 60 = 30, hence "-03:30". The remainder by a day
    // keeps the hours to two digits.
    const unsigned nAbsolute = static_cast<unsigned>(nOffset < 0 ? -nOffset : nOffset) % (24 * 60);
    char szText[64];
    const int nLength = std::snprintf(szText, sizeof(szText), "%04d-%02d-%02d %02d:%02d:%02d", oTm.tm_year + 1900,
                                      oTm.tm_mon + 1, oTm.tm_mday, oTm.tm_hour, oTm.tm_min, oTm.tm_sec);
    std::string strText(szText, static_cast<size_t>(nLength));
    if (bUtc)
        return strText + "Z";
    std::snprintf(szText, sizeof(szText), "%c%02u:%02u", nOffset < 0 ? '-' : '+', nAbsolute / 60, nAbsolute % 60);
    return strText + szText;
}

std::string CSQLValue::DateText(int64_t nDays)
{
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CCivilDays::ToCivil(nDays, y, m, d);
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%04" PRId64 "-%02u-%02u", y, m, d);
    return szText;
}

namespace
{
// Reads exactly nDigits decimal digits at the cursor.
bool Digits(std::string_view& svText, int nDigits, unsigned& nValue)
{
    // The size is tested first because indexing past the end of a string_view is undefined. The
    // cursor moves only after all digits are read, so a failed call leaves svText in place, though
    // nValue may have changed.
    if (svText.size() < static_cast<size_t>(nDigits))
        return false;
    nValue = 0;
    for (int n = 0; n < nDigits; ++n)
    {
        const char c = svText[static_cast<size_t>(n)];
        if (c < '0' || c > '9')
            return false;
        nValue = nValue * 10 + static_cast<unsigned>(c - '0');
    }
    svText.remove_prefix(static_cast<size_t>(nDigits));
    return true;
}

bool Skip(std::string_view& svText, char c)
{
    if (svText.empty() || svText.front() != c)
        return false;
    svText.remove_prefix(1);
    return true;
}

// "YYYY-MM-DD" at the cursor, a real day.
bool ReadDate(std::string_view& svText, unsigned& nYear, unsigned& nMonth, unsigned& nDay)
{
    // The && chain runs left to right, so IsDay sees the numbers only once all three are read. On
    // failure the cursor may have stopped partway, and callers then give up on the text.
    return Digits(svText, 4, nYear) && Skip(svText, '-') && Digits(svText, 2, nMonth) && Skip(svText, '-') &&
           Digits(svText, 2, nDay) && CCivilDays::IsDay(nYear, nMonth, nDay);
}

// "HH:MM:SS" at the cursor; a leap second reads as 60.
bool ReadTime(std::string_view& svText, unsigned& nHour, unsigned& nMinute, unsigned& nSecond)
{
    return Digits(svText, 2, nHour) && Skip(svText, ':') && Digits(svText, 2, nMinute) && Skip(svText, ':') &&
           Digits(svText, 2, nSecond) && nHour <= 23 && nMinute <= 59 && nSecond <= 60;
}
}   // namespace

bool CSQLValue::ParseDateText(std::string_view svText, int64_t& nDays)
{
    unsigned nYear = 0, nMonth = 0, nDay = 0;
    if (!ReadDate(svText, nYear, nMonth, nDay) || !svText.empty())
        return false;
    nDays = CCivilDays::FromCivil(nYear, nMonth, nDay);
    return true;
}

bool CSQLValue::ParseInstantText(std::string_view svText, int64_t& nSeconds)
{
    unsigned nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    if (!ReadDate(svText, nYear, nMonth, nDay) || !(Skip(svText, ' ') || Skip(svText, 'T')) ||
        !ReadTime(svText, nHour, nMinute, nSecond))
        return false;
    int64_t nOffset = 0;   // seconds east of UTC
    // An empty rest means that no zone was given and leaves the offset at 0, which is UTC; a "Z"
    // does the same once consumed.
    if (!svText.empty() && !Skip(svText, 'Z'))
    {
        const bool bWest = svText.front() == '-';
        if (!Skip(svText, '+') && !Skip(svText, '-'))
            return false;
        unsigned nHours = 0, nMinutes = 0;
        // The comma operator discards the result of Skip, which makes the colon optional: "+0130"
        // and "+01:30" both give 1 and 30. The two minute digits are still required.
        if (!Digits(svText, 2, nHours) || !(Skip(svText, ':'), Digits(svText, 2, nMinutes)) || nHours > 23 ||
            nMinutes > 59)
            return false;
        nOffset = (bWest ? -1 : 1) * static_cast<int64_t>(nHours * 3600 + nMinutes * 60);
    }
    if (!svText.empty())
        return false;
    // The offset is subtracted because clocks east of UTC run ahead: "1970-01-01 01:30:00+01:30"
    // gives 5400 - 5400 = 0. A second of 60 lands on the first second of the next minute.
    nSeconds = CCivilDays::FromCivil(nYear, nMonth, nDay) * CCivilDays::SECS_PER_DAY + nHour * 3600 + nMinute * 60 +
               nSecond - nOffset;
    return true;
}

std::string CSQLValue::StampText(const CTimeStamp& rStamp)
{
    char szText[48];
    // The width of four counts the sign, so year -44 prints as "-044". ParseStampText reads that
    // back because it takes one to five year digits.
    std::snprintf(szText, sizeof(szText), "%04d-%02u-%02u %02u:%02u:%02u", rStamp.m_nYear, rStamp.m_nMonth,
                  rStamp.m_nDay, rStamp.m_nHour, rStamp.m_nMinute, rStamp.m_nSecond);
    std::string strText = szText;
    if (rStamp.m_nFraction != 0)
    {
        // The leading zeros carry the scale: 5000000 nanoseconds print as ".005000000", where
        // ".5000000" would read back as half a second.
        std::snprintf(szText, sizeof(szText), ".%09" PRIu32, rStamp.m_nFraction);
        strText += szText;
    }
    return strText;
}

// A timestamp's year may be signed and of up to five digits (the field holds
// -32768 to 32767); the rest reads as an instant's text does.
bool CSQLValue::ParseStampText(std::string_view svText, CTimeStamp& rStamp)
{
    const bool bNegative = Skip(svText, '-');
    int64_t iYear = 0;
    int nYearDigits = 0;
    for (; nYearDigits < 5 && !svText.empty() && svText.front() >= '0' && svText.front() <= '9'; ++nYearDigits)
    {
        iYear = iYear * 10 + (svText.front() - '0');
        svText.remove_prefix(1);
    }
    if (bNegative)
        iYear = -iYear;
    unsigned nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    // Unlike ParseInstantText, this takes only a space between date and time, and no zone offset.
    // The year already has its sign here, so IsDay judges the year that will be stored.
    if (nYearDigits == 0 || !Skip(svText, '-') || !Digits(svText, 2, nMonth) || !Skip(svText, '-') ||
        !Digits(svText, 2, nDay) || !CCivilDays::IsDay(iYear, nMonth, nDay) || !Skip(svText, ' ') ||
        !ReadTime(svText, nHour, nMinute, nSecond))
        return false;
    uint32_t nFraction = 0;
    if (Skip(svText, '.'))
    {
        int nCount = 0;
        // At most nine digits are read, so nFraction stays at or below 999999999, which fits 32
        // bits. A tenth digit is left in svText and fails the test for leftovers below.
        for (; !svText.empty() && svText.front() >= '0' && svText.front() <= '9' && nCount < 9; ++nCount)
        {
            nFraction = nFraction * 10 + static_cast<uint32_t>(svText.front() - '0');
            svText.remove_prefix(1);
        }
        if (nCount == 0)
            return false;
        // Scales the digits to nanoseconds: ".25" is read as 25 with nCount 2, and seven more
        // multiplications by ten give 250000000.
        for (; nCount < 9; ++nCount)
            nFraction *= 10;
    }
    // Five digits allow years up to 99999, so the range is tested before the cast to int16_t,
    // which would change a larger value; 40000 is refused here.
    if (!svText.empty() || iYear < -32768 || iYear > 32767)
        return false;
    rStamp = {static_cast<int16_t>(iYear),
              static_cast<uint16_t>(nMonth),
              static_cast<uint16_t>(nDay),
              static_cast<uint16_t>(nHour),
              static_cast<uint16_t>(nMinute),
              static_cast<uint16_t>(nSecond),
              nFraction};
    return true;
}
