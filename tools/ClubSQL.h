// CClubSQL: a whole club in an SQL database: the source named by a path or a
// URI, the export that replaces what the database held by the club in one
// transaction, and the import that reads every table into a fresh club.
// Owns nothing; a source or club it returns belongs to the caller.
#pragma once

#include <memory>
#include <string>

class CSQLSource;
class CTBKDB;

class CClubSQL
{
public:
    CClubSQL() = delete;

    // Whether the target names a PostgreSQL server ("postgresql://" or
    // "postgres://"); anything else is the path of an SQLite file.
    static bool IsServer(const char* pszTarget);
    // The target as a message names it: a server URI without the password it
    // may carry (after the user name, or as a "password" parameter).
    static std::string Shown(const char* pszTarget);

    // The source of a target. An SQLite file is created when missing only
    // with bCreate. Throws CSQLException (CONNECT_ERROR) when the database
    // cannot be reached.
    static std::unique_ptr<CSQLSource> Open(const char* pszTarget, bool bCreate);

    // The table beside the club's that keeps each table's last identity
    // issued, so that a key of a deleted row is not issued again after an
    // import ("Table", "LastID").
    static constexpr const char* IDENTITY_TABLE = "IdentityCounters";

    // Drops the club's tables the database holds, creates them from the
    // club's columns and writes every row and the identity counters, in one
    // transaction: on a failure
    // it is rolled back, the database is left as it was, and the source's
    // CSQLException passes on. Afterwards the club is not modified.
    static void Export(CTBKDB& rDB, CSQLSource& rSource);

    // A new club read from the database, in one transaction, with the
    // identity counters when the database keeps them. Throws
    // CSQLException: SCHEMA_ERROR naming what differs when the database's
    // tables are not a club's, or the source's own failure.
    static std::unique_ptr<CTBKDB> Import(CSQLSource& rSource);
};
