/*
 * Builds fragments of SQL text without touching a connection: quoted names and literals, whole
 * numbers, and a column's type, picked from the table of type names that a dialect passes in.
 */
#include "quire/SQLSource.h"

#include "quire/Column.h"
#include "sash/core/Debug.h"

#include <cinttypes>

namespace
{
// The text between two cQuote, each cQuote in it doubled.
CString Quote(const char* pszText, char cQuote)
{
    CString strQuoted;
    strQuoted += cQuote;
    // A null pointer gives the same result as an empty text: just the two quotes. With a single
    // quote as cQuote, it's becomes 'it''s'.
    for (const char* p = pszText; p != nullptr && *p != '\0'; ++p)
    {
        if (*p == cQuote)
            strQuoted += cQuote;
        strQuoted += *p;
    }
    strQuoted += cQuote;
    return strQuoted;
}
}

CString CSQLSource::QuoteName(const char* pszName)
{
    return Quote(pszName, '"');
}

CString CSQLSource::QuoteText(const char* pszText)
{
    return Quote(pszText, '\'');
}

CString CSQLSource::NumberText(int64_t nValue)
{
    CString strNumber;
    strNumber.Format("%" PRId64, nValue);
    return strNumber;
}

CString CSQLSource::TypeOf(const CColumn& rColumn, const CTypeNames& rNames)
{
    CString strType;
    switch (rColumn.ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        return rNames.pszInteger;
    case QRCT_DOUBLE:
        return rNames.pszReal;
    case QRCT_BOOL:
        return rNames.pszBoolean;
    case QRCT_CHAR:
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        strType.Format("VARCHAR(%d)", rColumn.Length());
        return strType;
    // A date-and-time column marked date-only takes the plain date type, which matches the DATE
    // value that CSQLValue::FromField makes for it.
    case QRCT_DATETIME:
        return rColumn.DateOnly() ? rNames.pszDate : rNames.pszDateTime;
    case QRCT_DATE:
        return rNames.pszDate;
    case QRCT_TIME:
        return rNames.pszTime;
    case QRCT_TIMESTAMP:
        return rNames.pszStamp;
    default:
        ASSERT(FALSE);   // addresses are never stored
        return rNames.pszInteger;
    }
}
