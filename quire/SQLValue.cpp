#include "quire/SQLValue.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/SQLException.h"
#include "quire/Table.h"
#include "sash/core/CodePage.h"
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
    const int nLimit = rField.Column().Length();
    if (nLength <= static_cast<size_t>(nLimit))
        return;
    CString strProblem;
    strProblem.Format("the text is %zu characters long; the column holds at most %d", nLength, nLimit);
    Refuse(rField, strProblem);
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
    if (strText.find('\0') != std::string::npos)
        Refuse(rField, "the text holds a NUL character");
    const int nChars = CUtf8::Length(strText);
    if (nChars < 0)
        Refuse(rField, "the text is not UTF-8");
    RefuseIfLonger(rField, static_cast<size_t>(nChars));
    if (rField.Column().ColType() == QRCT_CHAR)
    {
        // A char column holds one byte: a character of Windows-1252.
        const std::string strByte = CCodePage::FromUtf8(strText);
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
    if (!bKind || (rValue.m_nInt != 0 && rValue.m_nInt != 1))
        Refuse(rField, "a truth value (0 or 1) was expected");
    rField = rValue.m_nInt != 0;
}

void StoreInstant(CField& rField, const CSQLValue& rValue)
{
    if (rValue.m_eKind != CSQLValue::EKind::INSTANT)
        Refuse(rField, "a date and time was expected");
    if (!FitsInt32(rValue.m_nInt))
        Refuse(rField, "the date lies outside 1901-12-13 to 2038-01-19");
    rField = static_cast<time_t>(rValue.m_nInt);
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
        StoreInstant(rField, *this);
        break;
    case QRCT_TIMESTAMP:
        StoreStamp(rField, *this);
        break;
    default:
        Refuse(rField, "the column holds addresses, which are never read");
    }
}

std::string CSQLValue::UtcText(int64_t nSeconds)
{
    const time_t tTime = static_cast<time_t>(nSeconds);
    struct tm oTm = {};
    gmtime_r(&tTime, &oTm);
    char szText[40];
    std::snprintf(szText, sizeof(szText), "%04d-%02d-%02d %02d:%02d:%02d", oTm.tm_year + 1900, oTm.tm_mon + 1,
                  oTm.tm_mday, oTm.tm_hour, oTm.tm_min, oTm.tm_sec);
    return szText;
}

bool CSQLValue::ParseUtcText(std::string_view svText, int64_t& nSeconds)
{
    CTimeStamp oStamp = {};
    if (!ParseStampText(svText, oStamp) || oStamp.m_nFraction != 0)
        return false;
    struct tm oTm = {};
    oTm.tm_year = oStamp.m_nYear - 1900;
    oTm.tm_mon = oStamp.m_nMonth - 1;
    oTm.tm_mday = oStamp.m_nDay;
    oTm.tm_hour = oStamp.m_nHour;
    oTm.tm_min = oStamp.m_nMinute;
    oTm.tm_sec = oStamp.m_nSecond;
    nSeconds = static_cast<int64_t>(timegm(&oTm));
    return true;
}

std::string CSQLValue::StampText(const CTimeStamp& rStamp)
{
    char szText[48];
    std::snprintf(szText, sizeof(szText), "%04d-%02u-%02u %02u:%02u:%02u", rStamp.m_nYear, rStamp.m_nMonth,
                  rStamp.m_nDay, rStamp.m_nHour, rStamp.m_nMinute, rStamp.m_nSecond);
    std::string strText = szText;
    if (rStamp.m_nFraction != 0)
    {
        std::snprintf(szText, sizeof(szText), ".%09" PRIu32, rStamp.m_nFraction);
        strText += szText;
    }
    return strText;
}

bool CSQLValue::ParseStampText(std::string_view svText, CTimeStamp& rStamp)
{
    const std::string strText(svText);
    int iYear = 0;
    unsigned nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    int nUsed = 0;
    if (std::sscanf(strText.c_str(), "%5d-%2u-%2u %2u:%2u:%2u%n", &iYear, &nMonth, &nDay, &nHour, &nMinute, &nSecond,
                    &nUsed) != 6)
        return false;
    uint32_t nFraction = 0;
    const char* pszRest = strText.c_str() + nUsed;
    if (*pszRest == '.')
    {
        unsigned long nDigits = 0;
        int nCount = 0;
        for (++pszRest; *pszRest >= '0' && *pszRest <= '9' && nCount < 9; ++pszRest, ++nCount)
            nDigits = nDigits * 10 + static_cast<unsigned long>(*pszRest - '0');
        for (; nCount < 9; ++nCount)
            nDigits *= 10;
        nFraction = static_cast<uint32_t>(nDigits);
    }
    const bool bSound = *pszRest == '\0' && iYear >= -32768 && iYear <= 32767 && nMonth >= 1 && nMonth <= 12 &&
                        nDay >= 1 && nDay <= 31 && nHour <= 23 && nMinute <= 59 && nSecond <= 60;
    if (!bSound)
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
