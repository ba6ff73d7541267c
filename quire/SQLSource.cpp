#include "quire/SQLSource.h"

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
