#include "quire/SQLSource.h"

#include "quire/Column.h"
#include "sash/core/Debug.h"

CString CSQLSource::QuoteName(const char* pszName)
{
    CString strQuoted("\"");
    for (const char* p = pszName; p != nullptr && *p != '\0'; ++p)
    {
        if (*p == '"')
            strQuoted += '"';
        strQuoted += *p;
    }
    strQuoted += '"';
    return strQuoted;
}

CString CSQLSource::QuoteText(const char* pszText)
{
    CString strQuoted("'");
    for (const char* p = pszText; p != nullptr && *p != '\0'; ++p)
    {
        if (*p == '\'')
            strQuoted += '\'';
        strQuoted += *p;
    }
    strQuoted += '\'';
    return strQuoted;
}

CString CSQLSource::TypeOf(const CColumn& oColumn, const CTypeNames& oNames)
{
    CString strType;
    switch (oColumn.ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        return oNames.pszInteger;
    case QRCT_DOUBLE:
        return oNames.pszReal;
    case QRCT_BOOL:
        return oNames.pszBoolean;
    case QRCT_CHAR:
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        strType.Format("VARCHAR(%d)", oColumn.Length());
        return strType;
    case QRCT_DATETIME:
        return oColumn.DateOnly() ? oNames.pszDate : oNames.pszDateTime;
    case QRCT_DATE:
        return oNames.pszDate;
    case QRCT_TIME:
        return oNames.pszTime;
    case QRCT_TIMESTAMP:
        return oNames.pszStamp;
    default:
        ASSERT(FALSE);   // addresses are never stored
        return oNames.pszInteger;
    }
}
