// CClubSchema: the form a club takes in an SQL database, shared by several
// programs and read by people. Each of the club's tables keeps its name and
// columns and gains "RowVersion" (the save that last wrote the row); the
// balance sheet and the accounts gain "IsTotal", true on the TOTAL row; a
// view "<table>InPounds" shows each table holding money without its TOTAL
// row and with its amounts in pounds; lookup tables name the codes (teams,
// positions, reasons, account and amount types,
// formations); "ClubState" holds the
// form's version and the number of the last save, "DeletedRows" what each
// save deleted; identities come from a sequence per table on PostgreSQL and
// from "IdentityCounters" in SQLite, so two programs adding rows at once
// never issue the same key. An older export (the club's tables and
// "IdentityCounters" alone) is still read, as a copy. doc/Database.md
// describes it all. Holds nothing.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/String.h"

#include <cstdint>
#include <vector>

class CRow;
class CSQLSource;
class CTable;
class CTBKDB;

class CClubSchema
{
public:
    CClubSchema() = delete;

    // The version of the shared form this program writes and reads.
    static constexpr int VERSION = 2;
    static constexpr const char* STATE_TABLE = "ClubState";            // ("SchemaVersion", "LastVersion")
    static constexpr const char* IDENTITY_TABLE = "IdentityCounters";  // ("Table", "LastID")

    // What a database holds.
    enum class EForm
    {
        SHARED,    // the shared form of this version
        OLDER,     // an export of an older version: read as a copy, never written back
        VERSION_1  // the same of a club of file version 1, whose tables lack the columns version 2 added
    };

    // The form of the club the database holds. Throws CSQLException:
    // SCHEMA_ERROR naming what differs ("The database does not hold a
    // Pitchlore club: ..."), or the source's own failure. rDB is a club of
    // the tables to look for (a new one will do).
    static EForm Check(const CTBKDB& rDB, CSQLSource& rSource);
    // The columns the club's tables are read with from a database of the
    // form: a VERSION_1 export holds each table's version-1 columns alone
    // (the others take their new-row values); every other form, all.
    static void ReadColumnsOf(CTBKDB& rDB, EForm eForm);

    // Drops what the database holds of a club and creates the shared form,
    // its club tables empty; CreateIndexes then indexes them, best once the
    // rows are in. Run both in one transaction.
    static void Create(const CTBKDB& rDB, CSQLSource& rSource);
    static void CreateIndexes(const CTBKDB& rDB, CSQLSource& rSource);

    // The column that ties the rows of a table without a key into the groups
    // it is written in (a balance-sheet item's lines, an owner's
    // statistics), or -1 for a table written whole (the club's details).
    static int GroupColumn(CTBKDB& rDB, const CTable& rTable);
    // Whether a field holds a value worked out from other rows: a member's
    // balance, every value of a TOTAL row.
    static bool Derived(const CRow& rRow, int nColumn);

    // Each table's identity counter into the database (the sequences, or
    // "IdentityCounters"), and back into the club's tables.
    static void WriteCounters(const CTBKDB& rDB, CSQLSource& rSource);
    static void ReadCounters(CTBKDB& rDB, CSQLSource& rSource, EForm eForm);
    // nCount identities of a table issued by the database, rising, never
    // issued to anyone before. Inside the save's transaction.
    static std::vector<int> Issue(const CTable& rTable, CSQLSource& rSource, int nCount);

    // The number of the last save the database holds; with bLock the save's
    // lock as well (the second writer waits here).
    static int64_t LastVersion(CSQLSource& rSource, bool bLock);
    static void SetLastVersion(CSQLSource& rSource, int64_t nVersion);

private:
    static void CreateState(CSQLSource& rSource);
    static void CreateLookups(CSQLSource& rSource);
    static void CreateViews(const CTBKDB& rDB, CSQLSource& rSource);
    static void ShareTable(const CTable& rTable, CSQLSource& rSource);
    static void DropAll(const CTBKDB& rDB, CSQLSource& rSource);
    static CString SequenceOf(const CTable& rTable);
    static CStrArray SharedFaults(const CTBKDB& rDB, CSQLSource& rSource);
    // Whether the tables that gained columns in club file version 2 all lack them.
    static bool LacksVersion2Columns(const CTBKDB& rDB, CSQLSource& rSource);
    [[noreturn]] static void Refuse(const CStrArray& vFaults);
};
