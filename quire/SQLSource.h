// CSQLSource: an open connection to an SQL database that tables can be read
// from and written to. The engine builds the statements; a source runs them
// with every value bound as a parameter, never written into the text (only
// whole numbers the program formats itself, such as a row version, appear
// in a query's text), and speaks its database's dialect where the engine
// asks for it (type names and quoted names in the schema). A source reports failures by throwing
// CSQLException (CODBCException for a statement the database refuses). The
// source owns its connection; what it returns is owned by the caller.
#pragma once

#include "sash/core/String.h"

#include <cstdint>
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
    // Runs a prepared statement once with the values currently bound. A
    // source may send it without waiting for its answer; a refusal is then
    // reported by a later call, and always before a commit.
    virtual void Execute(const char* pszQuery, CSQLParams& rParams) = 0;
    // Runs a prepared statement once, waiting for its answer, and returns
    // how many rows it changed (an update or delete naming a row version
    // changes none when the row was changed since).
    virtual int64_t ExecuteCounted(const char* pszQuery, CSQLParams& rParams) = 0;

    // Runs a statement that takes no values and returns no records (schema
    // statements, transactions).
    virtual void ExecDirect(const char* pszStatement) = 0;
    // Whether the database holds a table of that name.
    virtual bool TableExists(const char* pszName) = 0;
    // The database's type for values of a column, for example "VARCHAR(50)".
    virtual CString TypeName(const CColumn& rColumn) const = 0;

    // The database's own kind, for the statements the dialects write
    // differently (sequences, locks).
    enum class EDialect
    {
        SQLITE,
        POSTGRES
    };
    virtual EDialect Dialect() const = 0;

    virtual void Begin() { ExecDirect("BEGIN"); }
    // A transaction that writes: it holds the database's write lock from its
    // start, so that two writers take turns (SQLite's IMMEDIATE).
    virtual void BeginWrite() { Begin(); }
    // A transaction that only reads, seeing one state of the database
    // throughout, whatever others commit meanwhile.
    virtual void BeginRead() { Begin(); }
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
    static CString TypeOf(const CColumn& rColumn, const CTypeNames& rNames);

    // A name as a quoted SQL identifier: in double quotes, a double quote in
    // it doubled. Every table and column name enters a statement this way.
    static CString QuoteName(const char* pszName);
    // A text as an SQL string literal, in single quotes, a quote in it
    // doubled; only for the program's own names (a table's name in a
    // condition), never for what a user typed.
    static CString QuoteText(const char* pszText);
    // A whole number as an SQL literal.
    static CString NumberText(int64_t nValue);
};
