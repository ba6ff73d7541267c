// A source that passes everything on to a real database and fails the n-th
// statement that writes a row, as a database refusing it part-way through an
// export or a save; a hook run at that moment can also cut the real
// connection, so that the failure is the database's own. Header only.
#pragma once

#include "quire/ODBCException.h"
#include "quire/SQLCursor.h"
#include "quire/SQLParams.h"
#include "quire/SQLSource.h"

#include <functional>
#include <memory>

class CFailingSource : public CSQLSource
{
public:
    // nFailAt: the row written that fails (1 for the first); fnAtFailure,
    // when given, runs instead of the made-up refusal, and the statement then
    // goes on to the real database.
    CFailingSource(CSQLSource& rSource, int nFailAt, std::function<void()> fnAtFailure = {})
        : m_rSource(rSource), m_nLeft(nFailAt), m_fnAtFailure(std::move(fnAtFailure))
    {
    }

    bool IsOpen() const override { return m_rSource.IsOpen(); }
    std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) override { return m_rSource.ExecQuery(pszQuery); }
    std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) override
    {
        return m_rSource.Prepare(pszQuery, nParams);
    }
    void Execute(const char* pszQuery, CSQLParams& rParams) override
    {
        Count();
        m_rSource.Execute(pszQuery, rParams);
    }
    int64_t ExecuteCounted(const char* pszQuery, CSQLParams& rParams) override
    {
        Count();
        return m_rSource.ExecuteCounted(pszQuery, rParams);
    }
    void ExecDirect(const char* pszStatement) override { m_rSource.ExecDirect(pszStatement); }
    bool TableExists(const char* pszName) override { return m_rSource.TableExists(pszName); }
    CString TypeName(const CColumn& rColumn) const override { return m_rSource.TypeName(rColumn); }
    EDialect Dialect() const override { return m_rSource.Dialect(); }
    void Begin() override { m_rSource.Begin(); }
    void BeginWrite() override { m_rSource.BeginWrite(); }
    void BeginRead() override { m_rSource.BeginRead(); }
    void Commit() override { m_rSource.Commit(); }
    void Rollback() override { m_rSource.Rollback(); }

    // Whether the failure came.
    bool Failed() const { return m_nLeft <= 0; }

private:
    void Count()
    {
        if (--m_nLeft != 0)
            return;
        if (!m_fnAtFailure)
            throw CODBCException("the disk is full", "53100");
        m_fnAtFailure();
    }

    CSQLSource& m_rSource;               // the real database; not owned
    int m_nLeft;                         // rows still written before the failure
    std::function<void()> m_fnAtFailure;   // the failure itself, or empty for a refusal
};
