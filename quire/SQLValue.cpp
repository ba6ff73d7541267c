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
[[noreturn]] void Refuse(const CField& oField, const char* pszProblem)
{
    CString strText;
    strText.Format("Table \"%s\", column \"%s\": %s", oField.Column().Table().Name(), oField.Column().Name(),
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

int32_t IntIn(const CField& oField, const CSQLValue& oValue)
{
    if (oValue.m_eKind != CSQLValue::EKind::INTEGER)
        Refuse(oField, "a whole number was expected");
    if (!FitsInt32(oValue.m_nInt))
        Refuse(oField, "the number is outside the range of a 32-bit integer");
    return static_cast<int32_t>(oValue.m_nInt);
}

void StoreInt(CField& oField, const CSQLValue& oValue)
{
    const int32_t iValue = IntIn(oField, oValue);
    const CColumn& oColumn = oField.Column();
    if (oColumn.ForeignKey() && oColumn.FKTable() != nullptr &&
        oColumn.FKTable()->SelectRow(oColumn.FKColumn(), CValue(static_cast<int>(iValue))) == nullptr)
    {
        CString strProblem;
        strProblem.Format("%d refers to no row of \"%s\"", iValue, oColumn.FKTable()->Name());
        Refuse(oField, strProblem);
    }
    oField = static_cast<int>(iValue);
}

void StoreText(CField& oField, const CSQLValue& oValue)
{
    if (oValue.m_eKind != CSQLValue::EKind::TEXT)
        Refuse(oField, "a text was expected");
    const std::string& strText = oValue.m_strText;
    if (strText.find('\0') != std::string::npos)
        Refuse(oField, "the text holds a NUL character");
    const int nChars = CUtf8::Length(strText);
    if (nChars < 0)
        Refuse(oField, "the text is not UTF-8");
    RefuseIfLonger(oField, static_cast<size_t>(nChars));
    if (oField.Column().ColType() == QRCT_CHAR)
    {
        // A char column holds one byte: a character of Windows-1252.
        const std::string strByte = CCodePage::FromUtf8(strText);
        oField = strByte.empty() ? '\0' : strByte[0];
    }
    else
        oField = strText.c_str();
}

void StoreReal(CField& oField, const CSQLValue& oValue)
{
    if (oValue.m_eKind == CSQLValue::EKind::INTEGER)
        oField = static_cast<double>(oValue.m_nInt);
    else if (oValue.m_eKind != CSQLValue::EKind::REAL)
        Refuse(oField, "a number was expected");
    else if (!std::isfinite(oValue.m_dReal))
    {
        CString strProblem;
        strProblem.Format("the number is not finite (%g)", oValue.m_dReal);
        Refuse(oField, strProblem);
    }
    else
        oField = oValue.m_dReal;
}

void StoreBool(CField& oField, const CSQLValue& oValue)
{
    const bool bKind = oValue.m_eKind == CSQLValue::EKind::BOOL || oValue.m_eKind == CSQLValue::EKind::INTEGER;
    if (!bKind || (oValue.m_nInt != 0 && oValue.m_nInt != 1))
        Refuse(oField, "a truth value (0 or 1) was expected");
    oField = oValue.m_nInt != 0;
}

void StoreInstant(CField& oField, const CSQLValue& oValue)
{
    if (oValue.m_eKind != CSQLValue::EKind::INSTANT)
        Refuse(oField, "a date and time was expected");
    if (!FitsInt32(oValue.m_nInt))
        Refuse(oField, "the date lies outside 1901-12-13 to 2038-01-19");
    oField = static_cast<time_t>(oValue.m_nInt);
}

void StoreStamp(CField& oField, const CSQLValue& oValue)
{
    if (oValue.m_eKind != CSQLValue::EKind::STAMP)
        Refuse(oField, "a timestamp was expected");
    oField = oValue.m_oStamp;
}
}   // namespace

CSQLValue CSQLValue::FromField(const CField& oField)
{
    CSQLValue oValue;
    if (oField.IsNull())
        return oValue;
    switch (oField.Column().ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        oValue.m_eKind = EKind::INTEGER;
        oValue.m_nInt = oField.GetInt();
        break;
    case QRCT_DOUBLE:
        oValue.m_eKind = EKind::REAL;
        oValue.m_dReal = oField.GetDouble();
        break;
    case QRCT_BOOL:
        oValue.m_eKind = EKind::BOOL;
        oValue.m_nInt = oField.GetBool() ? 1 : 0;
        break;
    case QRCT_CHAR:
    {
        const char szChar[2] = {oField.GetChar(), '\0'};
        oValue.m_eKind = EKind::TEXT;
        oValue.m_strText = CCodePage::ToUtf8(szChar);
        break;
    }
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        oValue.m_eKind = EKind::TEXT;
        oValue.m_strText = oField.GetString();
        break;
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        oValue.m_eKind = EKind::INSTANT;
        oValue.m_nInt = static_cast<int32_t>(oField.GetTimeT());
        break;
    case QRCT_TIMESTAMP:
        oValue.m_eKind = EKind::STAMP;
        oValue.m_oStamp = oField.GetTimeStamp();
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

void CSQLValue::StoreIn(CField& oField) const
{
    if (m_eKind == EKind::NUL)
    {
        if (!oField.Column().Nullable())
            Refuse(oField, "NULL where the column needs a value");
        oField = null;
        return;
    }
    switch (oField.Column().ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        StoreInt(oField, *this);
        break;
    case QRCT_DOUBLE:
        StoreReal(oField, *this);
        break;
    case QRCT_BOOL:
        StoreBool(oField, *this);
        break;
    case QRCT_CHAR:
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        StoreText(oField, *this);
        break;
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        StoreInstant(oField, *this);
        break;
    case QRCT_TIMESTAMP:
        StoreStamp(oField, *this);
        break;
    default:
        Refuse(oField, "the column holds addresses, which are never read");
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

std::string CSQLValue::StampText(const CTimeStamp& oStamp)
{
    char szText[48];
    std::snprintf(szText, sizeof(szText), "%04d-%02u-%02u %02u:%02u:%02u", oStamp.m_nYear, oStamp.m_nMonth,
                  oStamp.m_nDay, oStamp.m_nHour, oStamp.m_nMinute, oStamp.m_nSecond);
    std::string strText = szText;
    if (oStamp.m_nFraction != 0)
    {
        std::snprintf(szText, sizeof(szText), ".%09" PRIu32, oStamp.m_nFraction);
        strText += szText;
    }
    return strText;
}

bool CSQLValue::ParseStampText(std::string_view svText, CTimeStamp& oStamp)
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
    oStamp = {static_cast<int16_t>(iYear),
              static_cast<uint16_t>(nMonth),
              static_cast<uint16_t>(nDay),
              static_cast<uint16_t>(nHour),
              static_cast<uint16_t>(nMinute),
              static_cast<uint16_t>(nSecond),
              nFraction};
    return true;
}
