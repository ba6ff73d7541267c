// CTableSync: one table shared through an SQL database with other programs,
// over the versions attached to it (CSQLVersions): the whole table read with
// each row's version; the changes written so that each update or delete
// names the version it replaces (a table without a key rewrites each group
// of rows that changed); and what the database changed since a save of a
// given number brought in, leaving each row this program changed itself as
// it is and reporting it as a conflict. It works on the table's rows and
// indexes directly (the table's friend); it owns nothing and lives for one
// operation.
#pragma once

#include "quire/SQLVersions.h"
#include "sash/core/String.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CRow;
class CSQLCursor;
class CSQLParams;
class CSQLSource;
class CTable;

class CTableSync
{
public:
    CTableSync(CTable& rTable, CSQLVersions& rVersions) : m_rTable(rTable), m_rVersions(rVersions) {}

    // The group column a table without a key is written by; -1 for a
    // table with a key or one written whole.
    static int GroupColumnOf(const CTable& rTable, const CSQLVersions& rVersions);

    // The changes of the write flags (CTable::WRITE_INSERTS ...),
    // each given the versions' write version. A row changed by someone else
    // since it was read throws CSQLConflictException. A table without a key
    // rewrites its changed groups with WRITE_INSERTS, when its parents are
    // written.
    void Write(CSQLSource& rSource, int nFlags);

    // Brings in the rows the database changed after version nSince (a table
    // without a key: the groups), and the rows (groups) of the keys in
    // setReload whatever this program did to them. A row changed here and
    // there is left as it is and reported; so is a row of theirs that refers
    // to one deleted here. Rows only inserted here whose provisional keys
    // the database has given to others move to free keys. Parents are
    // merged before their children.
    void MergeChanges(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                      std::vector<SQLConflict>& vConflicts);
    // The rows the database deleted after version nSince: deleted here too,
    // unless changed here or referred to by a row here (reported). Children
    // are merged before their parents.
    void MergeDeletions(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                        std::vector<SQLConflict>& vConflicts);

private:
    using Fetched = std::vector<std::pair<std::unique_ptr<CRow>, int64_t>>;

    bool Keyed() const;
    int KeyOf(const CRow& rRow) const;
    int GroupOf(const CRow& rRow) const;
    CString TableName() const;
    // "SELECT columns[, version] FROM table[ WHERE condition]" in key order.
    CString Select(const CString& strCondition, bool bVersion) const;
    // The records of a query as free rows (with their versions when asked).
    Fetched Fetch(CSQLSource& rSource, const CString& strQuery, bool bVersion);
    // The whole numbers of the first column of a query's records.
    std::set<int> Numbers(CSQLSource& rSource, const CString& strQuery) const;
    // The whole numbers of the first two columns of each record.
    std::vector<std::pair<int, int64_t>> Pairs(CSQLSource& rSource, const CString& strQuery) const;
    // "a OR key IN (...)": the condition of what changed or is reloaded.
    static CString OrIn(const CString& strChanged, const char* pszColumn, const std::set<int>& setKeys);

    void WriteInserts(CSQLSource& rSource);
    void WriteUpdates(CSQLSource& rSource);
    void WriteDeletes(CSQLSource& rSource);
    void WriteGroups(CSQLSource& rSource);
    // The changed groups of a table without a key.
    std::set<int> ChangedGroups() const;
    // Logs a deleted row (or a rewritten group) in the deletions table.
    void LogDeletion(CSQLSource& rSource, int iKey);
    std::unique_ptr<CSQLParams> PrepareInsert(CSQLSource& rSource, CString& strStatement) const;
    [[noreturn]] void Conflict(int iKey) const;

    void MergeRows(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                   std::vector<SQLConflict>& vConflicts);
    void MergeGroups(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                     std::vector<SQLConflict>& vConflicts);
    // The groups' rows here replaced by the fetched rows, each group taking
    // its version.
    void ReplaceGroups(Fetched vRows, std::set<int> setGroups, const std::map<int, int64_t>& mapVersions,
                       std::vector<SQLConflict>& vConflicts);
    // A row of this table that a foreign key of rRow names and the table
    // does not hold: false with none missing.
    static bool MissingParent(const CRow& rRow, const CTable*& pTable, int& iKey);
    // Whether a row of any table of the database refers to the row.
    bool Referenced(const CRow& rRow) const;
    bool DeletedHere(int iKey) const;
    void ForgetDeletion(int iKey);
    // The database's values into a row of the table, uncounted; the row is
    // then unchanged.
    void Overwrite(CRow& rRow, const CRow& rFrom);
    // Takes a fetched row as an unchanged row of the table.
    void Take(std::unique_ptr<CRow> pRow);
    // Removes a row, uncounted and not remembered as a deletion.
    void Discard(CRow& rRow);

    CTable& m_rTable;             // the table shared; not owned
    CSQLVersions& m_rVersions;    // its versions; not owned
};
