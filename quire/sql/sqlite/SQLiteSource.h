// CSQLiteSource: an SQL source over one SQLite database file, through the
// SQLite C library. Foreign keys are enforced; texts are UTF-8; a date-only
// column holds "YYYY-MM-DD", every other date and time column the local time
// with its offset, "YYYY-MM-DD HH:MM:SS+01:00" (both forms SQLite's own date
// functions read; a database an older version wrote holds UTC times without
// an offset, which read as well), timestamps their calendar fields, truth
// values 0 and 1.
// The source owns its connection; cursors and parameters it returns must not
// outlive it.
#pragma once

#include "quire/SQLSource.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Finalises a statement; a statement handle held by unique_ptr uses it.
struct CSQLiteFinalize
{
    void operator()(sqlite3_stmt* pStmt) const;
};
using SQLiteStmt = std::unique_ptr<sqlite3_stmt, CSQLiteFinalize>;

class CSQLiteSource : public CSQLSource
{
public:
    // Opens the database file; with bCreate a missing file is created, else
    // it is refused. Throws CSQLException (CONNECT_ERROR) with SQLite's message.
    CSQLiteSource(const char* pszPath, bool bCreate);
    ~CSQLiteSource() override;

    bool IsOpen() const override { return m_pDB != nullptr; }
    std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) override;
    std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) override;
    void Execute(const char* pszQuery, CSQLParams& rParams) override;
    int64_t ExecuteCounted(const char* pszQuery, CSQLParams& rParams) override;
    EDialect Dialect() const override { return EDialect::SQLITE; }
    // BEGIN IMMEDIATE: the write lock is taken at once, so a second writer
    // waits (up to the busy timeout) before it reads anything, never after.
    void BeginWrite() override { ExecDirect("BEGIN IMMEDIATE"); }
    void ExecDirect(const char* pszStatement) override;
    bool TableExists(const char* pszName) override;
    CString TypeName(const CColumn& rColumn) const override;

    // A compiled statement; throws CODBCException when SQLite refuses it.
    SQLiteStmt Compile(const char* pszStatement);
    // Throws CODBCException with SQLite's message for the last failure.
    [[noreturn]] void Fail(const char* pszStatement) const;

private:
    sqlite3* m_pDB;   // the connection; owned
};
