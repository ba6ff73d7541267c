// CSQLSource: an open connection to an SQL database that tables can be read
// from and written to. The engine builds the statements; a source runs them
// with every value bound as a parameter, never written into the text, and
// speaks its database's dialect where the engine asks for it (type names and
// quoted names in the schema). A source reports failures by throwing
// CSQLException (CODBCException for a statement the database refuses). The
// source owns its connection; what it returns is owned by the caller.
#pragma once

#include "sash/core/String.h"

#include <memory>

class CColumn;
class CSQLCursor;
class CSQLParams;

class CSQLSource
{
public:
    CSQLSource() = default;
    CSQLSource(const CSQLSource&) = delete;
    CSQLSource& operator=(const CSQLSource&) = delete;
    virtual ~CSQLSource() = default;

    virtual bool IsOpen() const = 0;
    // Runs a query without parameters and returns its records.
    virtual std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) = 0;
    // Prepares a statement whose placeholders are "?", nParams of them.
    virtual std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) = 0;
    // Runs a prepared statement once with the values currently bound.
    virtual void Execute(const char* pszQuery, CSQLParams& oParams) = 0;

    // Runs a statement that takes no values and returns no records (schema
    // statements, transactions).
    virtual void ExecDirect(const char* pszStatement) = 0;
    // Whether the database holds a table of that name.
    virtual bool TableExists(const char* pszName) = 0;
    // The database's type for values of a column, for example "VARCHAR(50)".
    virtual CString TypeName(const CColumn& oColumn) const = 0;

    virtual void Begin() { ExecDirect("BEGIN"); }
    virtual void Commit() { ExecDirect("COMMIT"); }
    virtual void Rollback() { ExecDirect("ROLLBACK"); }

    // The type names of a dialect, by the kind of value.
    struct CTypeNames
    {
        const char* pszInteger;    // QRCT_INT, QRCT_IDENTITY
        const char* pszReal;       // QRCT_DOUBLE
        const char* pszBoolean;    // QRCT_BOOL
        const char* pszDateTime;   // QRCT_DATETIME
        const char* pszDate;       // QRCT_DATE and every other date-only column
        const char* pszTime;       // QRCT_TIME
        const char* pszStamp;      // QRCT_TIMESTAMP
    };
    // The dialect's type of a column; every text is "VARCHAR(length)".
    static CString TypeOf(const CColumn& oColumn, const CTypeNames& oNames);

    // A name as a quoted SQL identifier: in double quotes, a double quote in
    // it doubled. Every table and column name enters a statement this way.
    static CString QuoteName(const char* pszName);
};
