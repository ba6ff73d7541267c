// Fresh, empty SQL databases for tests: an SQLite file in a temporary
// directory, or a database of its own on the test PostgreSQL server named by
// PITCHLORE_TEST_PG (scripts/test.sh starts one), dropped when the object
// goes. Tests of the server skip themselves when the variable is not set.
// Header only: a test that uses it links quire_sqlite and quire_postgres.
#pragma once

#include "quire/SQLSource.h"
#include "quire/sql/postgres/PostgresSource.h"
#include "quire/sql/sqlite/SQLiteSource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

enum class EBackend
{
    SQLITE,
    POSTGRES
};

inline const char* BackendName(EBackend eBackend)
{
    return eBackend == EBackend::SQLITE ? "SQLite" : "PostgreSQL";
}

class CSQLTestDatabase
{
public:
    explicit CSQLTestDatabase(EBackend eBackend)
    {
        if (eBackend == EBackend::SQLITE)
        {
            m_strTarget = m_oDir.File("club.db");
            return;
        }
        const char* pszServer = std::getenv("PITCHLORE_TEST_PG");
        if (pszServer == nullptr || *pszServer == '\0')
            return;
        // postgresql:///postgres?host=DIR&user=NAME: the same server, another database.
        m_strServer = pszServer;
        const size_t nQuery = m_strServer.find('?');
        static std::atomic<int> s_nCount{0};
        m_strName = "pitchlore_" + std::to_string(getpid()) + "_" + std::to_string(++s_nCount);
        m_strTarget = "postgresql:///" + m_strName + (nQuery == std::string::npos ? "" : m_strServer.substr(nQuery));
        CPostgresSource(m_strServer.c_str()).ExecDirect(("CREATE DATABASE " + m_strName).c_str());
    }

    ~CSQLTestDatabase()
    {
        if (m_strName.empty())
            return;
        try
        {
            CPostgresSource(m_strServer.c_str())
                .ExecDirect(("DROP DATABASE IF EXISTS " + m_strName + " WITH (FORCE)").c_str());
        }
        catch (...)
        {
            // The server is stopped with everything in it at the end of the run.
        }
    }

    // Empty when the backend is not available (no test server).
    const std::string& Target() const { return m_strTarget; }
    std::unique_ptr<CSQLSource> Open() const
    {
        if (m_strName.empty())
            return std::make_unique<CSQLiteSource>(m_strTarget.c_str(), true);
        return std::make_unique<CPostgresSource>(m_strTarget.c_str());
    }
    const CTempDir& Dir() const { return m_oDir; }

private:
    CTempDir m_oDir;           // the SQLite file and the tests' own files
    std::string m_strServer;   // the test server's URI
    std::string m_strName;     // the PostgreSQL database made for the test
    std::string m_strTarget;   // what CClubSQL::Open takes
};

// Skips the test when the backend has no database to offer.
#define SKIP_WITHOUT(oDatabase)                                                                                        \
    if ((oDatabase).Target().empty())                                                                                  \
    GTEST_SKIP() << "PITCHLORE_TEST_PG is not set: no PostgreSQL test server (scripts/test.sh starts one)"
