// CPostgresSource: an SQL source on a PostgreSQL server, through libpq. The
// connection is made from a "postgresql://" URI or a "key=value" connection
// string; the client encoding is UTF-8. Values travel in the binary format,
// bound to prepared statements: date-only columns are "date", other date
// and time columns "timestamp with time zone" and keep the instant,
// timestamps are "timestamp" and keep their calendar fields. Rows written one after another are pipelined: each
// execution is sent without waiting for its answer, and the answers are
// collected at least every PIPELINE_DEPTH executions and before anything
// else is asked of the server, so a refused row is reported (as
// CODBCException) by a later Execute or by the next other call, and always
// before a commit. The source owns its connection; cursors and parameters it
// returns must not outlive it.
#pragma once

#include "quire/SQLSource.h"

#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

// Frees a result; a result held by unique_ptr uses it.
struct CPostgresClear
{
    void operator()(pg_result* pResult) const;
};
using PostgresResult = std::unique_ptr<pg_result, CPostgresClear>;

class CPostgresSource : public CSQLSource
{
public:
    // Connects; throws CSQLException (CONNECT_ERROR) with the server's or
    // libpq's message when the connection is refused.
    explicit CPostgresSource(const char* pszConnection);
    ~CPostgresSource() override;

    bool IsOpen() const override;
    std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) override;
    std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) override;
    void Execute(const char* pszQuery, CSQLParams& rParams) override;
    int64_t ExecuteCounted(const char* pszQuery, CSQLParams& rParams) override;
    EDialect Dialect() const override { return EDialect::POSTGRES; }
    // A snapshot for the whole transaction, so that what is read belongs to
    // one state of the database.
    void BeginRead() override { ExecDirect("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }
    void ExecDirect(const char* pszStatement) override;
    bool TableExists(const char* pszName) override;
    CString TypeName(const CColumn& rColumn) const override;

    // The connection as a title names it: "user@host/database", the port
    // after the host when it is not the usual one; never the password.
    std::string Title() const;

    // Executions sent before their answers are collected.
    static constexpr int PIPELINE_DEPTH = 512;

    // Throws CODBCException with the server's message and SQLSTATE unless the
    // result has the status expected.
    void Expect(const PostgresResult& pResult, int eStatus, const char* pszStatement) const;
    // A prepared statement no longer needed; released at the next occasion.
    void Release(const char* pszName);

    // A statement whose "?" placeholders (outside quoted texts and names)
    // are numbered "$1", "$2" ... as the server wants them.
    static CString NumberPlaceholders(const char* pszQuery);

private:
    [[noreturn]] void Fail(const PostgresResult& pResult, const char* pszStatement) const;
    // Collects the answers of the executions sent; throws for the first one
    // the server refused (and leaves the pipeline then).
    void Collect();
    // Collects the answers and leaves the pipeline, so that the connection
    // can be used one statement at a time; releases the statements no longer
    // needed.
    void Settle();

    pg_conn* m_pConn;                       // the connection; owned
    int m_nPrepared;                        // statements prepared so far, for their names
    bool m_bPipeline;                       // executions are being pipelined
    std::vector<std::string> m_vPending;    // the statements sent, answers not yet read
    std::vector<std::string> m_vReleased;   // prepared statements to deallocate
};
