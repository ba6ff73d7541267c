// CSQLVersions: what a table needs to share its rows with other programs
// through an SQL database. For a table with a key it keeps the version the
// database held for each row when the row was last read or written, so that
// an update or a delete names it (and changes nothing when someone else
// changed the row since); the versions a write gives stay pending until its
// transaction commits. A table without a key is written a group of rows at a
// time: every row sharing the value of a group column (a balance-sheet
// item's lines), or the whole table. Values worked out from other rows (a
// TOTAL row, a member's balance) can be named, so that a change of only
// them gives way to the database's. Attached to a table with
// CTable::SetSQLVersions by whoever shares the table; owns its maps.
//
// In the database every shared table has an integer column VERSION_COLUMN,
// the number of the save that last wrote the row, and one table,
// DELETIONS_TABLE ("Table", "RowKey", "RowVersion"), names each row (or
// group) deleted and the save that deleted it, so that a reader can tell
// what changed since the save it last saw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class CRow;
class CTable;

// A row (or group) that this program and someone else both changed, found
// while bringing in the database's changes.
struct SQLConflict
{
    enum class EKind
    {
        CHANGED,      // changed here and there
        DELETED,      // changed (or referred to) here, deleted there
        DELETED_HERE  // deleted here, changed there
    };

    const CTable* pTable = nullptr;   // the table; not owned
    int iKey = 0;                     // the row's key, or the group's value (0 for a whole table)
    EKind eKind = EKind::CHANGED;
    std::shared_ptr<CRow> pTheirs;    // the database's row where the program has none (DELETED_HERE), else null
    const CTable* pMissingTable = nullptr;   // a row theirs refers to that was deleted here, or null
    int iMissingKey = 0;
};

class CSQLVersions
{
public:
    static constexpr const char* VERSION_COLUMN = "RowVersion";
    static constexpr const char* DELETIONS_TABLE = "DeletedRows";
    static constexpr int NO_GROUP = -1;

    // nGroupColumn: for a table without a key, the column that ties its rows
    // into the groups it is written in; NO_GROUP for one group of all rows.
    explicit CSQLVersions(int nGroupColumn = NO_GROUP) : m_nGroupColumn(nGroupColumn) {}
    CSQLVersions(const CSQLVersions&) = delete;
    CSQLVersions& operator=(const CSQLVersions&) = delete;

    int GroupColumn() const { return m_nGroupColumn; }

    // The version of the row with this key as last read, merged or
    // committed; 0 for a row the database is not known to hold.
    int64_t Of(int iKey) const;
    void Set(int iKey, int64_t nVersion);
    void Forget(int iKey);
    void Clear() { m_mapVersions.clear(); }

    // A write under way: the version it gives every row it writes, kept
    // apart until the transaction ends.
    void StartWrite(int64_t nVersion);
    int64_t WriteVersion() const { return m_nWriteVersion; }
    void Written(int iKey) { m_mapPending[iKey] = m_nWriteVersion; }
    void WrittenDeleted(int iKey) { m_mapPending[iKey] = 0; }
    void CommitWrite();
    void DiscardWrite() { m_mapPending.clear(); }

    // The table's first write into empty tables (an export): groups are only
    // inserted, nothing is deleted or logged.
    void SetFresh(bool bFresh) { m_bFresh = bFresh; }
    bool Fresh() const { return m_bFresh; }

    // Which fields hold values worked out from other rows.
    using DerivedFn = std::function<bool(const CRow& rRow, int nColumn)>;
    void SetDerived(DerivedFn fnDerived) { m_fnDerived = std::move(fnDerived); }
    // Whether the row holds a change of the program's own: it is inserted,
    // or a field other than a derived one was changed.
    bool ChangedHere(const CRow& rRow) const;

private:
    int m_nGroupColumn;                                   // see the constructor
    std::unordered_map<int, int64_t> m_mapVersions;      // key -> version
    std::unordered_map<int, int64_t> m_mapPending;       // key -> version written (0: deleted)
    int64_t m_nWriteVersion = 0;                         // the write under way
    bool m_bFresh = false;                               // see SetFresh
    DerivedFn m_fnDerived;                                // null: no value is derived
};
