/*
 * Runs statements over one libpq connection that is either pipelined or used one statement at a
 * time. Execute enters the pipeline and queues rows; calls that need an answer at once go through
 * Settle first, which reads the outstanding answers, leaves the pipeline and deallocates released
 * statements. Prepare asks the server for the placeholder types, and the parameters it returns
 * hand their statement name back through Release. Failures of statements end in Fail, which builds
 * the exception from the result or, without one, from the connection.
 */
#include "quire/sql/postgres/PostgresSource.h"

#include "quire/Column.h"
#include "quire/ODBCException.h"
#include "quire/SQLException.h"
#include "quire/sql/postgres/PostgresCursor.h"
#include "quire/sql/postgres/PostgresParams.h"
#include "quire/sql/postgres/PostgresTypes.h"
#include "sash/core/CodePage.h"
#include "sash/core/Debug.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// libpq's messages end in a line feed.
// The server's message (UTF-8, the connection's encoding) as the program's text.
CString Trimmed(const char* pszMessage)
{
    std::string strText = pszMessage ? pszMessage : "";
    while (!strText.empty() && (strText.back() == '\n' || strText.back() == ' '))
        strText.pop_back();
    return CString(CCodePage::ReadUtf8(strText).c_str());
}

// The server's notices (a table dropped, a transaction not open) are not
// the program's messages.
void IgnoreNotice(void*, const char*)
{
}
}   // namespace

void CPostgresClear::operator()(pg_result* pResult) const
{
    PQclear(pResult);
}

CPostgresSource::CPostgresSource(const char* pszConnection) : m_pConn(nullptr), m_nPrepared(0), m_bPipeline(false)
{
    m_pConn = PQconnectdb(pszConnection);
    // libpq returns a null connection only when it has no memory for one; a refused connection is
    // an object with a bad status, which must still be finished.
    if (m_pConn == nullptr || PQstatus(m_pConn) != CONNECTION_OK || PQsetClientEncoding(m_pConn, "UTF8") != 0)
    {
        CString strText = "Cannot connect to the PostgreSQL server: ";
        // The message belongs to the connection, so it is copied before PQfinish frees it. The
        // destructor does not run when a constructor throws, which is why the connection is closed
        // here.
        strText += m_pConn ? Trimmed(PQerrorMessage(m_pConn)) : CString("out of memory");
        PQfinish(m_pConn);
        m_pConn = nullptr;
        throw CSQLException(CSQLException::CONNECT_ERROR, strText);
    }
    // By default libpq prints notices to stderr.
    PQsetNoticeProcessor(m_pConn, IgnoreNotice, nullptr);
}

CPostgresSource::~CPostgresSource()
{
    try
    {
        // Pending answers and deallocations need the connection, so this comes before PQfinish.
        Settle();
    }
    catch (const CSQLException&)
    {
        // Closing the connection rolls back whatever was not committed.
    }
    PQfinish(m_pConn);
}

std::string CPostgresSource::Title() const
{
    const auto Text = [](const char* psz) { return std::string(psz != nullptr ? psz : ""); };
    const std::string strPort = Text(PQport(m_pConn));
    // Port 5433 gives "user@host:5433/database"; an empty port or 5432 is left out.
    return Text(PQuser(m_pConn)) + "@" + Text(PQhost(m_pConn)) +
           (strPort.empty() || strPort == "5432" ? "" : ":" + strPort) + "/" + Text(PQdb(m_pConn));
}

bool CPostgresSource::IsOpen() const
{
    return m_pConn != nullptr && PQstatus(m_pConn) == CONNECTION_OK;
}

void CPostgresSource::Expect(const PostgresResult& pResult, int eStatus, const char* pszStatement) const
{
    if (pResult == nullptr || PQresultStatus(pResult.get()) != eStatus)
        Fail(pResult, pszStatement);
}

void CPostgresSource::Fail(const PostgresResult& pResult, const char* pszStatement) const
{
    // A result with an unexpected status need not carry an error, so its message can be empty and
    // the fallback text below is used.
    CString strText = Trimmed(pResult ? PQresultErrorMessage(pResult.get()) : PQerrorMessage(m_pConn));
    if (strText.Empty())
        strText = "the server gave no result";
    CString strFull;
    // The precision limits the quoted statement to its first 200 bytes.
    strFull.Format("%s (in: %.200s)", static_cast<const char*>(strText), pszStatement);
    const char* pszState = pResult ? PQresultErrorField(pResult.get(), PG_DIAG_SQLSTATE) : nullptr;
    throw CODBCException(strFull, pszState ? pszState : "");
}

// Only notes the name, because parameters may be destroyed while executions are still in the
// pipeline; Settle sends the DEALLOCATE.
void CPostgresSource::Release(const char* pszName)
{
    m_vReleased.push_back(pszName);
}

void CPostgresSource::Collect()
{
    if (!m_bPipeline || m_vPending.empty())
        return;
    // The sync makes the server flush its answers and marks the point where it resumes after an
    // error. The answers arrive in sending order, one for each pending statement, followed by one
    // for the sync itself.
    if (PQpipelineSync(m_pConn) != 1)
        Fail(nullptr, m_vPending.front().c_str());
    PostgresResult pFailed;
    size_t nFailed = 0;
    for (size_t n = 0; n < m_vPending.size(); ++n)
    {
        PostgresResult pResult(PQgetResult(m_pConn));
        if (pResult == nullptr)
            break;   // the connection is lost; the sync below says so
        // After a refusal the server skips the rest up to the sync and answers them as aborted, so
        // only the first fatal error names the cause.
        if (PQresultStatus(pResult.get()) == PGRES_FATAL_ERROR && pFailed == nullptr)
        {
            pFailed = std::move(pResult);
            nFailed = n;
        }
        while (PGresult* pEnd = PQgetResult(m_pConn))   // each answer ends with a null
            PQclear(pEnd);
    }
    PostgresResult pSync(PQgetResult(m_pConn));
    // Copied before the list is cleared. If no statement failed but the sync is missing, nFailed
    // is still 0 and the first pending statement is named.
    const std::string strFailed = m_vPending[nFailed];
    m_vPending.clear();
    if (pFailed == nullptr && pSync != nullptr && PQresultStatus(pSync.get()) == PGRES_PIPELINE_SYNC)
        return;
    // The pipeline is left before Fail throws, so m_bPipeline matches the connection and the next
    // Execute can enter it again.
    PQexitPipelineMode(m_pConn);
    m_bPipeline = false;
    Fail(pFailed != nullptr ? pFailed : pSync, strFailed.c_str());
}

// The order matters: libpq refuses to leave the pipeline while answers are unread, and PQexec does
// not work inside it. If Collect throws, the released names stay listed for the next call.
void CPostgresSource::Settle()
{
    Collect();
    if (m_bPipeline)
    {
        PQexitPipelineMode(m_pConn);
        m_bPipeline = false;
    }
    for (const std::string& strName : m_vReleased)
    {
        const CString strStatement = "DEALLOCATE " + CSQLSource::QuoteName(strName.c_str());
        PQclear(PQexec(m_pConn, strStatement));   // refused only inside a failed transaction
    }
    m_vReleased.clear();
}

std::unique_ptr<CSQLCursor> CPostgresSource::ExecQuery(const char* pszQuery)
{
    Settle();
    // The final 1 asks for results in binary format, which CPostgresCursor decodes.
    PostgresResult pResult(PQexecParams(m_pConn, pszQuery, 0, nullptr, nullptr, nullptr, nullptr, 1));
    Expect(pResult, PGRES_TUPLES_OK, pszQuery);
    return std::make_unique<CPostgresCursor>(std::move(pResult));
}

std::unique_ptr<CSQLParams> CPostgresSource::Prepare(const char* pszQuery, int nParams)
{
    Settle();
    CString strName;
    // The counter only grows, so a name is not reused on this connection even while older
    // statements await deallocation.
    strName.Format("pitchlore_%d", ++m_nPrepared);
    const CString strNumbered = NumberPlaceholders(pszQuery);
    PostgresResult pResult(PQprepare(m_pConn, strName, strNumbered, nParams, nullptr));
    Expect(pResult, PGRES_COMMAND_OK, pszQuery);
    // The server has typed each placeholder from where it stands; values
    // are sent in exactly those types.
    PostgresResult pDescribed(PQdescribePrepared(m_pConn, strName));
    Expect(pDescribed, PGRES_COMMAND_OK, pszQuery);
    // Bind later supplies one value per described type, so a count that differs from the caller's
    // is refused before any row is bound.
    if (PQnparams(pDescribed.get()) != nParams)
    {
        CString strText;
        strText.Format("the statement has %d parameters, not %d (in: %.200s)", PQnparams(pDescribed.get()), nParams,
                       pszQuery);
        throw CODBCException(strText, "");
    }
    std::vector<unsigned> vTypes;
    for (int n = 0; n < nParams; ++n)
        vTypes.push_back(PQparamtype(pDescribed.get(), n));
    return std::make_unique<CPostgresParams>(*this, strName, std::move(vTypes));
}

void CPostgresSource::Execute(const char* pszQuery, CSQLParams& rParams)
{
    auto* pParams = dynamic_cast<CPostgresParams*>(&rParams);
    GUARD(pParams != nullptr);
    // If the pipeline cannot be entered, each execution is sent and checked on its own, and a
    // refusal is then reported by the call that caused it.
    if (!m_bPipeline)
        m_bPipeline = PQenterPipelineMode(m_pConn) == 1;
    if (!m_bPipeline)
    {
        PostgresResult pResult(PQexecPrepared(m_pConn, pParams->Name(), pParams->Count(), pParams->Values(),
                                              pParams->Lengths(), pParams->Formats(), 0));
        Expect(pResult, PGRES_COMMAND_OK, pszQuery);
        return;
    }
    if (PQsendQueryPrepared(m_pConn, pParams->Name(), pParams->Count(), pParams->Values(), pParams->Lengths(),
                            pParams->Formats(), 0) != 1)
    {
        Collect();   // a refusal sent earlier is the cause to report
        Fail(nullptr, pszQuery);
    }
    // The text is kept so that a later refusal can name its statement. The 512th pending execution
    // triggers the collection, so that call may throw for a row sent by an earlier one.
    m_vPending.push_back(pszQuery);
    if (static_cast<int>(m_vPending.size()) >= PIPELINE_DEPTH)
        Collect();
}

int64_t CPostgresSource::ExecuteCounted(const char* pszQuery, CSQLParams& rParams)
{
    auto* pParams = dynamic_cast<CPostgresParams*>(&rParams);
    GUARD(pParams != nullptr, 0);
    // The count has to come from this statement's own answer, so it is not pipelined.
    Settle();
    PostgresResult pResult(PQexecPrepared(m_pConn, pParams->Name(), pParams->Count(), pParams->Values(),
                                          pParams->Lengths(), pParams->Formats(), 0));
    Expect(pResult, PGRES_COMMAND_OK, pszQuery);
    // libpq gives the count as text, empty for commands that have none, which converts to 0.
    return std::strtoll(PQcmdTuples(pResult.get()), nullptr, 10);
}

void CPostgresSource::ExecDirect(const char* pszStatement)
{
    Settle();
    PostgresResult pResult(PQexec(m_pConn, pszStatement));
    // A statement that returns rows also counts as success; its rows are discarded.
    if (pResult != nullptr && PQresultStatus(pResult.get()) == PGRES_TUPLES_OK)
        return;
    Expect(pResult, PGRES_COMMAND_OK, pszStatement);
}

bool CPostgresSource::TableExists(const char* pszName)
{
    Settle();
    // The name is passed as a parameter and compared exactly, including case, and only tables of
    // the current schema are found.
    const char* pszQuery = "SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() AND tablename = $1";
    const char* const aValues[] = {pszName};
    PostgresResult pResult(PQexecParams(m_pConn, pszQuery, 1, nullptr, aValues, nullptr, nullptr, 0));
    Expect(pResult, PGRES_TUPLES_OK, pszQuery);
    return PQntuples(pResult.get()) > 0;
}

CString CPostgresSource::TypeName(const CColumn& rColumn) const
{
    static const CTypeNames s_oNames = {"INTEGER",   "DOUBLE PRECISION",         "BOOLEAN",
                                        "TIMESTAMP WITH TIME ZONE", "DATE", "TIMESTAMP WITH TIME ZONE",
                                        "TIMESTAMP"};
    return TypeOf(rColumn, s_oNames);
}

// For example, a = ? AND b = '?' AND c = ? becomes a = $1 AND b = '?' AND c = $2.
CString CPostgresSource::NumberPlaceholders(const char* pszQuery)
{
    std::string strOut;
    char cQuote = '\0';
    int nParam = 0;
    for (const char* p = pszQuery; *p != '\0'; ++p)
    {
        // Inside quotes everything is copied as it stands until the same quote character returns,
        // so an apostrophe within a double-quoted name does not end it.
        if (cQuote != '\0')
        {
            if (*p == cQuote)
                cQuote = '\0';   // a doubled quote closes and reopens
        }
        else if (*p == '\'' || *p == '"')
            cQuote = *p;
        else if (*p == '?')
        {
            strOut += '$';
            strOut += std::to_string(++nParam);
            continue;
        }
        strOut += *p;
    }
    return CString(strOut.c_str());
}
