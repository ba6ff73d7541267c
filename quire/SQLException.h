// CSQLException: a failure reported by an SQL source: a connection that cannot
// be made, a statement the database refuses, a value that does not fit the
// column it is read into. The text is complete and carries the database's own
// message where there is one; callers show it unchanged. Thrown by value.
#pragma once

#include "sash/core/Exception.h"

class CSQLException : public CException
{
public:
    // Codes of ErrorCode().
    enum
    {
        CONNECT_ERROR = 1,     // no connection to the database
        STATEMENT_ERROR = 2,   // the database refused a statement
        VALUE_ERROR = 3,       // a value cannot be held by its column
        SCHEMA_ERROR = 4,      // the database's tables are not the club's
        CONFLICT_ERROR = 5     // a row was changed by someone else since it was read
    };

    CSQLException(int nErrCode, const CString& strErrText) : CException(nErrCode, strErrText) {}
};
