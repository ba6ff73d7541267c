/*
 * Opens one SQLite database and compiles and runs statements on it. Queries and prepared
 * statements pass through Compile, which hands back an owning handle; that handle moves into a
 * cursor, which runs it by fetching, or into a parameter object, which is bound and then given to
 * Execute. Errors after opening go through Fail, which reads the connection's latest error and
 * throws. All of them share the one connection m_pDB.
 */
#include "quire/sql/sqlite/SQLiteSource.h"

#include "quire/Column.h"
#include "quire/ODBCException.h"
#include "quire/SQLException.h"
#include "quire/sql/sqlite/SQLiteCursor.h"
#include "quire/sql/sqlite/SQLiteParams.h"
#include "sash/core/CodePage.h"
#include "sash/core/Debug.h"
#include "sash/core/Path.h"

#include <sqlite3.h>

namespace
{
// SQLite's message (UTF-8) as the program's text.
CString Text(const char* pszMessage)
{
    return CString(CCodePage::ReadUtf8(pszMessage != nullptr ? pszMessage : "").c_str());
}
}   // namespace

void CSQLiteFinalize::operator()(sqlite3_stmt* pStmt) const
{
    sqlite3_finalize(pStmt);
}

CSQLiteSource::CSQLiteSource(const char* pszPath, bool bCreate) : m_pDB(nullptr)
{
    const int nFlags = SQLITE_OPEN_READWRITE | (bCreate ? SQLITE_OPEN_CREATE : 0);
    const int nResult = sqlite3_open_v2(pszPath, &m_pDB, nFlags, nullptr);
    if (nResult != SQLITE_OK)
    {
        CString strText;
        // SQLite usually hands out a connection even when opening fails, and the message lives in
        // it, so the text is built before the close. Without a connection, the result code alone
        // gives the message.
        strText.Format("Cannot open the SQLite database \"%s\": %s", CPath::DisplayText(pszPath).c_str(),
                       Text(m_pDB ? sqlite3_errmsg(m_pDB) : sqlite3_errstr(nResult)).c_str());
        sqlite3_close(m_pDB);
        m_pDB = nullptr;
        throw CSQLException(CSQLException::CONNECT_ERROR, strText);
    }
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(m_pDB, 5000);
    // A double-quoted name is a name, never a text: without this SQLite takes
    // a quoted column that does not exist for a string literal.
    sqlite3_db_config(m_pDB, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_pDB, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_extended_result_codes(m_pDB, 1);
    try
    {
        // Also reads the file's header, so a file that is no database fails here.
        ExecDirect("PRAGMA foreign_keys = ON");
        // The answer does not matter; running the query makes SQLite read the database.
        TableExists("");
    }
    catch (const CSQLException& e)
    {
        CString strText;
        strText.Format("Cannot open the SQLite database \"%s\": %s", CPath::DisplayText(pszPath).c_str(),
                       static_cast<const char*>(e.ErrorText()));
        // The destructor does not run when a constructor throws, so the connection is closed here.
        sqlite3_close(m_pDB);
        m_pDB = nullptr;
        throw CSQLException(CSQLException::CONNECT_ERROR, strText);
    }
}

CSQLiteSource::~CSQLiteSource()
{
    // SQLite refuses this close while a statement is still unfinalised, so cursors and parameters
    // must be gone by now.
    sqlite3_close(m_pDB);
}

// Call it before any other use of the connection, which could replace the error. The extended code
// tells causes apart, such as 2067 for a broken UNIQUE constraint, and the statement is cut to 200
// bytes.
void CSQLiteSource::Fail(const char* pszStatement) const
{
    CString strText;
    strText.Format("%s (in: %.200s)", Text(sqlite3_errmsg(m_pDB)).c_str(), pszStatement);
    CString strCode;
    strCode.Format("%d", sqlite3_extended_errcode(m_pDB));
    throw CODBCException(strText, strCode);
}

SQLiteStmt CSQLiteSource::Compile(const char* pszStatement)
{
    sqlite3_stmt* pStmt = nullptr;
    // The tail is not asked for, so of a text with several statements the first alone is compiled.
    if (sqlite3_prepare_v2(m_pDB, pszStatement, -1, &pStmt, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(pStmt);
        Fail(pszStatement);
    }
    return SQLiteStmt(pStmt);
}

std::unique_ptr<CSQLCursor> CSQLiteSource::ExecQuery(const char* pszQuery)
{
    return std::make_unique<CSQLiteCursor>(*this, Compile(pszQuery), pszQuery);
}

std::unique_ptr<CSQLParams> CSQLiteSource::Prepare(const char* pszQuery, int nParams)
{
    SQLiteStmt pStmt = Compile(pszQuery);
    // Checked here so that a mismatch fails at once: three placeholders with nParams 2 throws,
    // instead of running later with one left null.
    if (sqlite3_bind_parameter_count(pStmt.get()) != nParams)
    {
        CString strText;
        strText.Format("the statement has %d parameters, not %d (in: %.200s)",
                       sqlite3_bind_parameter_count(pStmt.get()), nParams, pszQuery);
        throw CODBCException(strText, "");
    }
    return std::make_unique<CSQLiteParams>(std::move(pStmt), nParams);
}

void CSQLiteSource::Execute(const char* pszQuery, CSQLParams& rParams)
{
    auto* pParams = dynamic_cast<CSQLiteParams*>(&rParams);
    GUARD(pParams != nullptr);
    sqlite3_stmt* pStmt = pParams->Statement();
    const int nResult = sqlite3_step(pStmt);
    // Ends the run so the statement can be bound again. After a failed step the reset keeps the
    // error, so Fail can still report it. A statement that yields rows is stepped to its first row
    // and no further.
    sqlite3_reset(pStmt);
    if (nResult != SQLITE_DONE && nResult != SQLITE_ROW)
        Fail(pszQuery);
}

int64_t CSQLiteSource::ExecuteCounted(const char* pszQuery, CSQLParams& rParams)
{
    Execute(pszQuery, rParams);
    // SQLite keeps the count of the latest INSERT, UPDATE or DELETE, so it is read straight after
    // the run. Other statements leave the earlier count standing.
    return sqlite3_changes64(m_pDB);
}

void CSQLiteSource::ExecDirect(const char* pszStatement)
{
    SQLiteStmt pStmt = Compile(pszStatement);
    int nResult;
    while ((nResult = sqlite3_step(pStmt.get())) == SQLITE_ROW)
        ;
    if (nResult != SQLITE_DONE)
        Fail(pszStatement);
}

// Views do not count, and the name is compared with its case.
bool CSQLiteSource::TableExists(const char* pszName)
{
    const char* pszQuery = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?";
    SQLiteStmt pStmt = Compile(pszQuery);
    sqlite3_bind_text(pStmt.get(), 1, pszName, -1, SQLITE_TRANSIENT);
    const int nResult = sqlite3_step(pStmt.get());
    if (nResult != SQLITE_ROW && nResult != SQLITE_DONE)
        Fail(pszQuery);
    return nResult == SQLITE_ROW;
}

CString CSQLiteSource::TypeName(const CColumn& rColumn) const
{
    // DescribeDeclared in the cursor recognises each of these names, so a change here must keep to
    // what it matches.
    static const CTypeNames s_oNames = {"INTEGER", "REAL", "BOOLEAN", "DATETIME", "DATE", "TIME", "TIMESTAMP"};
    return TypeOf(rColumn, s_oNames);
}
