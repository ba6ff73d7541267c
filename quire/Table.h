// CTable: a named, ordered set of typed columns and an ordered list of rows,
// with at most one identity column whose values the table issues, a unique
// index on every unique column, foreign-key checks, and the counters of
// inserted, updated and deleted values that make up the modified state.
// The table owns its columns (and through them their indexes), the rows
// inserted into it and its null row; it refers to its database without
// owning it. Derived tables override the hooks they need (the club's tables
// only the destructor and CreateRow).
#pragma once

#include "quire/ColumnSet.h"
#include "quire/ImageForm.h"
#include "quire/Value.h"
#include "sash/core/String.h"
#include "sash/core/TPtrArray.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CQRDB;
class CRow;
class CRowLayout;
class CField;
class CUniqueIndex;
class CResultSet;
class CWhere;
class CStream;
class CSQLSource;
class CSQLCursor;
class CSQLParams;
class CSQLVersions;

class CTable
{
public:
    // Table flags, bits of the constructor's nFlags.
    enum
    {
        TRANSIENT = 0x01,   // never stored or read; never modified; columns transient
        READ_ONLY = 0x02    // never modified; columns read-only
    };

    // The passes of a write to an SQL source, bits of Write's nFlags.
    static constexpr int WRITE_INSERTS = 0x01;   // the inserted rows
    static constexpr int WRITE_UPDATES = 0x02;   // the updated rows
    static constexpr int WRITE_DELETES = 0x04;   // the deleted rows
    static constexpr int WRITE_ALL = WRITE_INSERTS | WRITE_UPDATES | WRITE_DELETES;

    // REQUIRES: pszName != NULL
    CTable(CQRDB& rDB, const char* pszName, int nFlags = 0);
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    const char* Name() const { return m_strName; }
    bool Transient() const { return (m_nFlags & TRANSIENT) != 0; }
    bool ReadOnly() const { return (m_nFlags & READ_ONLY) != 0; }
    CQRDB& DB() const { return m_oDB; }
    int IdentityColumn() const { return m_nIdentCol; }
    int IdentityValue() const { return m_nIdentValue; }
    // The counter only grows: a table whose rows were replaced keeps
    // issuing identities above those it issued before.
    void RaiseIdentity(int nAtLeast) { m_nIdentValue = std::max(m_nIdentValue, nAtLeast); }
    int Inserts() const { return m_nInserts; }
    int Updates() const { return m_nUpdates; }
    int Deletes() const { return m_nDeletes; }
    // Counts one changed value; called by a field of one of the table's rows
    // when it makes a counted change.
    void CountUpdate()
    {
        ++m_nUpdates;
        Changed();
    }
    // A stamp of what the table holds, stored or transient: it takes a new,
    // higher value at every insertion, deletion, truncation, read and changed
    // value, and a save never resets it (unlike the change counts), so a
    // list that shows the table can tell whether it is still in step. Stamps
    // come from one sequence for every table, so no two changes share one.
    // A list may read a club's stamps while a thread still reads its later
    // tables in, so each stamp is read and written whole.
    uint64_t Generation() const { return m_nGeneration.load(std::memory_order_relaxed); }
    void Changed() { m_nGeneration.store(++s_nLastGeneration, std::memory_order_relaxed); }
    // The stamp of the last time rows left the table (deleted, truncated or
    // replaced by a read), 0 if none ever did: whoever keeps the addresses of
    // the table's rows can tell whether one of them may have gone.
    uint64_t RowsRemovedAt() const { return m_nRowsRemovedAt; }

    // The virtual operations, in slot order.

    virtual ~CTable();                 // 0
    virtual int ColumnCount() const;   // 1
    // REQUIRES: (n >= 0) && (n < m_vColumns.Count())
    virtual CColumn& Column(int n) const;   // 2
    // Adds a foreign key to column nFKColumn of rFKTable; returns its
    // position, or -1 when refused.
    // REQUIRES: m_vRows.Count() == 0; FindColumn(pszName) == -1; the referred
    // column is unique and indexed; nFlags & CColumn::FOREIGN_KEY
    virtual int AddForeignKey(const char* pszName, CTable& rFKTable, int nFKColumn,
                              int nFlags);   // 3
    // Adds an ordinary column; returns its position, or -1 when refused.
    // REQUIRES: m_vRows.Count() == 0; FindColumn(pszName) == -1; at most one
    // identity column
    virtual int AddColumn(const char* pszName, QRColType eType, int nLength,
                          int nFlags);   // 4
    // REQUIRES: m_vRows.Count() == 0
    virtual void DropColumn(int n);   // 5
    // REQUIRES: m_vRows.Count() == 0
    virtual void DropAllColumns();                       // 6
    virtual int FindColumn(const char* pszName) const;   // 7
    // Builds the unique index of a column.
    // REQUIRES: m_vRows.Count() == 0; m_vColumns[nColumn].Index() == NULL
    virtual void AddIndex(int nColumn);   // 8
    // REQUIRES: m_vColumns[nColumn].ColType() != QRCT_IDENTITY
    virtual void DropIndex(int nColumn);   // 9
    virtual int RowCount() const;          // 10
    // REQUIRES: (n >= 0) && (n < m_vRows.Count()); otherwise the null row
    virtual CRow& Row(int n) const;          // 11
    virtual CRow& operator[](int n) const;   // 12
    // A new free row with every field at its zero value and not null; the
    // caller owns it until InsertRow takes it.
    virtual std::unique_ptr<CRow> CreateRow();   // 13
    // Takes ownership of a free row: issues its identity, checks it, indexes
    // it and appends it. A refused row stays with the caller (a table whose
    // counter cannot issue another identity refuses every row).
    // REQUIRES: &rRow.Table() == this; rRow.InTable() == false; not the null row
    virtual void InsertRow(CRow& rRow, bool bNew);   // 14
    // Deletes the row if it is one of this table's rows; else does nothing.
    virtual void DeleteRow(CRow& rRow);   // 15
    // REQUIRES: (n >= 0) && (n < m_vRows.Count())
    virtual void DeleteRow(int n);                    // 16
    virtual void DeleteRows(const CResultSet& rRS);   // 17
    // Deletes every row; counters and the identity value stay.
    virtual void Truncate();   // 18
    // Inserts a copy of every row of rTable as new rows.
    // REQUIRES: ColumnCount() == rTable.ColumnCount()
    virtual void InsertRows(const CTable& rTable);   // 19
    // The table's own row whose fields are all null; never in the rows.
    virtual CRow& NullRow() const;                    // 20
    virtual bool IsNullRow(const CRow& rRow) const;   // 21
    virtual CResultSet Select() const;                // 22
    // The row whose field in a unique column equals the value, or NULL.
    // REQUIRES: rValue.m_bNull == false; m_vColumns[nColumn].Unique();
    // m_vColumns[nColumn].Index() != NULL; the column's storage type
    virtual CRow* SelectRow(int nColumn, const CValue& rValue) const;   // 23
    virtual CResultSet Select(const CWhere& rWhere) const;              // 24
    virtual bool Exists(const CWhere& rWhere) const;                    // 25
    virtual void SetModified(bool bModified);                           // 26
    virtual bool Modified() const;                                      // 27
    virtual void Read(CSQLSource& rSource);                             // 28
    virtual void Read(CStream& rStream);                                // 29
    virtual void Write(CSQLSource& rSource, int nFlags);                // 30
    virtual void Write(CStream& rStream);                               // 31
    virtual void ResetModified();                                       // 32
    virtual void Dump(CStream& rStream) const;                          // 33
    virtual void OnBeforeInsert(CRow& rRow);                            // 34
    virtual void OnAfterInsert(CRow& rRow);                             // 35
    virtual void OnBeforeDelete(CRow& rRow);                            // 36
    virtual void OnAfterDelete(CRow& rRow);                             // 37
    virtual CString ColumnList() const;                                 // 38
    virtual CString SelectQuery() const;                                // 39
    virtual void TruncateIndexes();                                     // 40
    virtual void WriteInserts(CSQLSource& rSource);                     // 41
    virtual void WriteUpdates(CSQLSource& rSource);                     // 42
    virtual void WriteDeletes(CSQLSource& rSource);                     // 43
    // True when every index holds every row it should.
    virtual bool CheckIndexes() const;   // 44
    // True when the row passes the not-null and foreign-key checks; calls
    // ValidateValue for every field.
    virtual bool CheckRow(CRow& rRow, bool bUpdate);   // 45
    // Hook for every value about to enter the table: each field of a row
    // being inserted or loaded (bUpdate false) and each new value assigned to
    // a field of a row in the table (bUpdate true).
    virtual void ValidateValue(CRow& rRow, int nColumn, const CValue& rValue,
                               bool bUpdate);   // 46

    // The parts of the query that reads the table from an SQL source, empty
    // by default: the table expression (for a source table of another name),
    // and the WHERE, GROUP BY and ORDER BY conditions, each SQL text written
    // by the program, never by a user.
    void SetSQLParts(const char* pszTable, const char* pszWhere, const char* pszGroupBy, const char* pszOrderBy);
    // Restores the last identity issued, as a source that keeps it stored
    // it; never below the highest identity the rows hold, and never lower
    // than the counter was.
    void RestoreIdentity(int nValue);
    // Marks every row inserted and counts it, so that a write to an SQL
    // source sends the whole table (an export into empty tables).
    void MarkRowsInserted();
    // The rows of rFrom (a table of the same columns) take the place of this
    // table's, unchecked and without the insert and delete hooks, as a read
    // takes its rows, but as changes of the table's own: a row whose key both
    // hold stays and takes rFrom's values (each one that differs counted), a
    // row of rFrom with another key is inserted with it, and a row rFrom
    // lacks is deleted; a table without a key deletes every row and inserts
    // rFrom's. The rows end in rFrom's order; the identity counter is never
    // lowered and never left below a key. rFrom is left as it was.
    // REQUIRES: &rFrom != this; the same columns
    void ReplaceRows(CTable& rFrom);
    // The rows deleted since the change state was last reset, each a free
    // row holding only the deleted row's primary-key values.
    int DeletedKeyCount() const { return static_cast<int>(m_vDeletedKeys.size()); }

    // Shares the table through an SQL database: with versions attached, a
    // read also reads each row's version, and the writes name the versions
    // they replace (CTableSync). Null detaches them.
    void SetSQLVersions(CSQLVersions* pVersions) { m_pSQLVersions = pVersions; }
    CSQLVersions* SQLVersions() const { return m_pSQLVersions; }
    // A source that holds only the table's first nColumns columns (an export
    // of an older version, written before the others were added): the
    // queries name those alone, the schema check looks for those alone, and
    // a read gives the others their new-row values (CreateRow). Such a
    // source is only read. ALL_COLUMNS (the default) names every column.
    static constexpr int ALL_COLUMNS = -1;
    void SetSQLColumns(int nColumns) { m_nSQLColumns = nColumns; }
    // The columns a source holds, from the first.
    int SQLColumns() const { return m_nSQLColumns == ALL_COLUMNS ? ColumnCount() : std::min(m_nSQLColumns, ColumnCount()); }
    // Gives a row of the table another identity, unchecked by the read-only
    // rule and uncounted; false (nothing changed) when another row holds it.
    // Only CQRDB::Renumber calls it, which also moves the foreign keys.
    // REQUIRES: IdentityColumn() != -1; the row is one of the table's
    bool ChangeIdentity(CRow& rRow, int iNew);
    // Read(rStream) for an image of another form (the current one is what
    // Write writes): an image of an older version, whose texts are
    // converted, and which may hold fewer columns than the table, the others
    // then taking their new-row values (CreateRow). An image whose column
    // count is not the form's raises the format error, and so does one with
    // rows when a column it lacks must refer to a row and its new-row value
    // refers to none.
    void ReadImage(CStream& rStream, const ImageForm& rForm);

    // SelectRow with the value of a field.
    CRow* SelectRow(int nColumn, const CField& rField) const;

    // What every row needs of the columns, made again after they change.
    const CRowLayout& RowLayout() const { return m_pLayout != nullptr ? std::as_const(*m_pLayout) : MakeRowLayout(); }
    // Whether this table's ValidateValue is another than the one that does
    // nothing (always true where the compiler cannot tell).
    bool OverridesValidateValue() const;
    // InsertRow for a row held by a unique_ptr: the table takes it, or it is
    // destroyed when refused. Returns the row, or NULL when refused.
    CRow* InsertRow(std::unique_ptr<CRow> pRow, bool bNew);

private:
    friend class CTableSync;

    // The owned rows; Count() names the row count as the checks do.
    class CRowArray : public TPtrArray<CRow>
    {
    public:
        int Count() const { return Size(); }
    };

    bool CanChangeColumns() const;
    int AppendColumn(std::unique_ptr<CColumn> pColumn);
    const CRowLayout& MakeRowLayout() const;
    // The layout is made again at its next use; the old one is kept while
    // a row made with it lives.
    void DropLayout();
    // The null row and the deleted rows' keys go, before the columns change.
    void ForgetRowsAside();
    // Every row deleted, in bulk where it can be (see Table.cpp).
    void DeleteAllRows();
    CUniqueIndex* UniqueIndex(int nColumn) const;
    int IndexedRows(int nColumn) const;
    // Enters a row into every index; a row whose key another row holds is
    // counted as not indexed.
    void IndexRow(CRow& rRow, bool bReport);
    void UnindexRow(CRow& rRow);
    // Sizes every empty index for nRows rows.
    void ReserveIndexes(int nRows);
    // Rebuilds the indexes with room to spare once the rows outgrow them.
    void GrowIndexes(int nRows);
    void AppendRow(CRow& rRow);
    void ReadRows(CStream& rStream, int nRows, const ImageForm& rForm, const CRow* pDefaults);
    std::unique_ptr<CRow> Defaults(CStream& rStream, int nRows);
    // The largest identity among the rows (0 without an identity column).
    int HighestIdentity() const;
    // InsertRow's steps; bLoaded for a row a source gave whole (an SQL
    // read), which keeps the identity it holds (renumbering would point
    // every foreign key at the wrong row).
    void Admit(CRow& rRow, bool bNew, bool bLoaded);
    // The counters to 0 and the remembered deletions forgotten.
    void ClearChanges();
    void RememberDeletion(const CRow& rRow);
    bool HasPrimaryKey() const;
    // Matches the query's columns with the non-transient columns and sets
    // their descriptors; nExtra more columns follow them (a row's version).
    // False after reporting a mismatch.
    bool MatchColumns(CSQLCursor& rCursor, int nExtra = 0) const;
    // Fetches every record of a matched query into a row of its own; with
    // versions, the version in the last result column of each.
    void ReadRecords(CSQLCursor& rCursor, CSQLVersions* pVersions);
    // SelectQuery with another column list.
    CString SelectOf(const CString& strColumns) const;
    // A free row for a record a source gives: the table's plain row, or its
    // CreateRow where a transient column or a column the source lacks needs
    // the default.
    std::unique_ptr<CRow> CreateReadRow();
    // The INSERT statement of the non-transient columns, prepared.
    std::unique_ptr<CSQLParams> PrepareInsert(CSQLSource& rSource, CString& strStatement) const;
    // Sends every row again after deleting what the source holds: a table
    // without a primary key has no other way to address a changed row.
    void Rewrite(CSQLSource& rSource);

    CQRDB& m_oDB;                                        // the database built for; not owned
    CString m_strName;                                   // for example "Members"
    int m_nFlags;                                        // TRANSIENT, READ_ONLY
    CColumnSet m_vColumns;                               // declaration order; owned
    CRowArray m_vRows;                                   // insertion order; owned
    int m_nInserts;                                      // rows inserted as new since the reset
    int m_nUpdates;                                      // counted field changes since the reset
    int m_nDeletes;                                      // rows deleted since the reset
    std::atomic<uint64_t> m_nGeneration = ++s_nLastGeneration;   // see Generation
    uint64_t m_nRowsRemovedAt = 0;                       // see RowsRemovedAt
    static inline std::atomic<uint64_t> s_nLastGeneration = 0;   // the last stamp given to any table, of any thread
    int m_nIdentCol;                                     // identity column position, or -1
    int m_nIdentValue;                                   // last identity issued; only grows
    mutable std::unique_ptr<CRow> m_pNullRow;            // created on first use; owned
    CString m_strSQLTable;                               // SQL source table, if not the name
    CString m_strSQLWhere;                               // optional SQL WHERE part
    CString m_strSQLGroupBy;                             // optional SQL GROUP BY part
    CString m_strSQLOrderBy;                             // optional SQL ORDER BY part
    std::vector<std::unique_ptr<CRow>> m_vDeletedKeys;   // keys of rows deleted since the reset; owned
    std::vector<int> m_vUnindexed;                       // per column: rows its index refused as duplicates
    int m_nIndexRoom;                                    // rows the indexes are sized for
    mutable std::unique_ptr<CRowLayout> m_pLayout;       // made on first use, dropped when columns or indexes change
    std::vector<std::unique_ptr<CRowLayout>> m_vOldLayouts;   // dropped ones a free row still uses
    CSQLVersions* m_pSQLVersions = nullptr;              // the table shared through a database, or null; not owned
    int m_nSQLColumns = ALL_COLUMNS;                     // see SQLColumns
};
