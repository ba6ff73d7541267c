// CODBCException: a statement that the database refused while rows were being
// written, with the database's own message and, where the database gives one,
// its five-character SQLSTATE. The engine lets it pass through its writes.
#pragma once

#include "quire/SQLException.h"

class CODBCException : public CSQLException
{
public:
    CODBCException(const CString& strErrText, const CString& strSQLState)
        : CSQLException(STATEMENT_ERROR, strErrText), m_strSQLState(strSQLState)
    {
    }

    const char* SQLState() const { return m_strSQLState; }

private:
    CString m_strSQLState;   // for example "23505"; empty when not known
};
