/*
 * Turns single cells into display texts and compares rows by their texts or values. The functions
 * that take a row read the cell and pass the plain value on, to CMoney for money and to
 * CLocalCalendar and CDate for dates. CompareField hands text columns to CompareNames, so a list
 * sorted by a text column follows the same order as names do.
 */
#include "app/club/Display.h"

#include "app/club/Money.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Collation.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"

#include <cstdint>

CString FormatName(const CRow& rRow, int nFirst, int nSecond, bool bReversed)
{
    const char* pszFirst = rRow[nFirst].GetString();
    const char* pszSecond = rRow[nSecond].GetString();
    // With one part missing the other stands alone, without a stray comma or space; with both
    // empty the result is empty.
    if (*pszFirst == '\0')
        return pszSecond;
    if (*pszSecond == '\0')
        return pszFirst;
    CString strName;
    if (bReversed)
        strName.Format("%s, %s", pszSecond, pszFirst);
    else
        strName.Format("%s %s", pszFirst, pszSecond);
    return strName;
}

CString FormatMoney(const CRow& rRow, int nColumn)
{
    return FormatMoney(rRow[nColumn].GetInt());
}

CString FormatMoney(int nPence)
{
    return CMoney::Format(nPence);
}

CString FormatDate(const CRow& rRow, int nColumn)
{
    const CDate oDate = CLocalCalendar::ToDate(static_cast<int32_t>(rRow[nColumn].GetTimeT()));
    return oDate.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR);
}

CString FormatNumber(const CRow& rRow, int nColumn, int nDigits)
{
    CString strNumber;
    strNumber.Format("%.*f", nDigits, rRow[nColumn].GetDouble());
    return strNumber;
}

int CompareNames(const CRow& rRow1, const CRow& rRow2, int nFirst, int nThen)
{
    const int nOrder = CCollation::Compare(rRow1[nFirst].GetString(), rRow2[nFirst].GetString());
    // The second column only breaks ties, and the default of -1 ends the comparison here.
    if (nOrder != 0 || nThen < 0)
        return nOrder;
    return CCollation::Compare(rRow1[nThen].GetString(), rRow2[nThen].GetString());
}

int CompareField(const CRow& rRow1, const CRow& rRow2, int nField)
{
    if (rRow1[nField].Column().StgType() == QRST_STRING)
        return CompareNames(rRow1, rRow2, nField);
    return rRow1[nField].Compare(rRow2[nField]);
}
