// CClubSQL: a whole club in an SQL database: the source a target names (an
// SQLite file's path, a "postgresql://" URI or a "service=" name), the
// target as the user sees it (never with a password), the export that
// replaces what the database held by the club in one transaction, and the
// import that reads every table into a fresh club. Owns nothing; a source
// or club it returns belongs to the caller.
#pragma once

#include <memory>
#include <string>

class CSQLSource;
class CTBKDB;

class CClubSQL
{
public:
    CClubSQL() = delete;

    // Whether the target names a PostgreSQL server ("postgresql://",
    // "postgres://" or a connection string such as "service=club"); anything
    // else is the path of an SQLite file.
    static bool IsServer(const char* pszTarget);
    // Whether the target names a club kept in a database rather than a club
    // file: a server, or a file that begins as an SQLite database does.
    static bool IsDatabase(const char* pszTarget);
    // The target as a message names it: a server URI without the password it
    // may carry (after the user name, or as a "password" parameter).
    static std::string Shown(const char* pszTarget);
    // Whether the target carries a password, which the program neither keeps
    // nor shows (passwords belong in ~/.pgpass or the service file).
    static bool HoldsPassword(const char* pszTarget);

    // The source of a target. An SQLite file is created when missing only
    // with bCreate. Throws CSQLException (CONNECT_ERROR) when the database
    // cannot be reached.
    static std::unique_ptr<CSQLSource> Open(const char* pszTarget, bool bCreate);
    // A connected source as a title names it: "user@server/database" (the
    // server's own parameters, after any service file), or the file's path.
    static std::string Title(const CSQLSource& rSource, const char* pszTarget);

    // Writes the club into the database in the shared form (CClubSchema),
    // replacing the club it held, in one transaction: on a failure it is
    // rolled back, the database is left as it was, and the source's
    // CSQLException passes on. Afterwards the club is not modified.
    static void Export(CTBKDB& rDB, CSQLSource& rSource);

    // A new club read from the database (the shared form or an older export),
    // in one transaction, with its identity counters. Throws CSQLException:
    // SCHEMA_ERROR naming what differs when the database's tables are not a
    // club's, or the source's own failure.
    static std::unique_ptr<CTBKDB> Import(CSQLSource& rSource);
};
