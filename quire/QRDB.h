// CQRDB: the database, an ordered registry of tables with whole-database
// reading and writing, the modified state, the debug dump and joins. The
// registry does not own the tables: they are members of the derived database
// class (or belong to whoever created them) and must outlive it. The order of
// registration fixes the layout of the database image, and a table must be
// registered after every table it refers to.
//
// Database image := the table image of every registered table, in
// registration order; no header, count, names or terminator of its own.
#pragma once

#include "sash/core/TPtrArray.h"

#include <cstdint>
#include <memory>

class CJoin;
class CRow;
class CJoinedSet;
class CSQLSource;
class CStream;
class CTable;

class CQRDB
{
public:
    CQRDB() = default;
    CQRDB(const CQRDB&) = delete;
    CQRDB& operator=(const CQRDB&) = delete;

    // The virtual operations, in slot order.

    virtual ~CQRDB();                 // 0
    virtual int TableCount() const;   // 1
    // The newest of the tables' generations: it grows whenever any table
    // of the database changes (see CTable::Generation).
    uint64_t Generation() const;
    // REQUIRES: (n >= 0) && (n < m_vTables.Size())
    virtual CTable& Table(int n) const;        // 2
    virtual CTable& operator[](int n) const;   // 3
    // Builds a table of the query's columns and records ("SELECT * FROM"
    // the name when pszQuery is null); not registered; the caller owns it.
    // A CSQLException of the source passes on and no table is returned.
    // REQUIRES: pszName != NULL; rConnection.IsOpen()
    virtual std::unique_ptr<CTable> CreateTable(const char* pszName, CSQLSource& rConnection,
                                                const char* pszQuery);   // 4
    // A new empty table (flags 0) for this database; not registered; the
    // caller owns it.
    virtual std::unique_ptr<CTable> CreateTable(const char* pszName);   // 5
    // Registers a table at the end and returns its position.
    // REQUIRES: FindTable(rTable.Name()) == -1
    virtual int AddTable(CTable& rTable);   // 6
    // The position of the first table named exactly pszName, or -1.
    virtual int FindTable(const char* pszName) const;   // 7
    // One result set per entry of the query, of equal length: position k of
    // every set together is the k-th combination.
    // REQUIRES: rQuery.Count() > 1
    virtual CJoinedSet Join(const CJoin& rQuery) const;   // 8
    virtual bool Modified() const;                        // 9
    // Reads every registered table from an SQL source, in registration order.
    // REQUIRES: rSource.IsOpen()
    virtual void Read(CSQLSource& rSource);   // 10
    // Reads the database image: every registered table in order. A stream
    // failure raises the stream's exception; the tables before the failing
    // one have been replaced, the failing one is left empty.
    virtual void Read(CStream& rStream);   // 11
    // Sends the changes to an SQL source: with CTable::WRITE_INSERTS the
    // inserted rows of every table, parents first; with WRITE_UPDATES the
    // updated rows; with WRITE_DELETES the deleted rows, children first.
    // Nothing is reset; the caller resets after success.
    // REQUIRES: rSource.IsOpen()
    virtual void Write(CSQLSource& rSource, int nFlags);   // 12
    // Writes the database image; afterwards no table is modified.
    virtual void Write(CStream& rStream);   // 13
    virtual void ResetModified();           // 14
    // The fixed-width listing of every registered table, one after another.
    virtual void Dump(CStream& rStream) const;   // 15

    // Gives a row of a registered table with an identity another key, and
    // every foreign key of every registered table that referred to the old
    // one the new (counted changes). For a row whose key is provisional: one
    // inserted here and not yet written to a shared database, which issues
    // the keys. False, nothing changed, when another row holds the key.
    // REQUIRES: rTable.IdentityColumn() != -1; the row is one of rTable's
    bool Renumber(CTable& rTable, CRow& rRow, int iNew);

protected:
    // After a renumbering: references the engine does not know as foreign
    // keys (a column naming rows of several tables) follow here.
    virtual void OnRenumbered(CTable& rTable, int iOld, int iNew);

private:
    TPtrArray<CTable> m_vTables;   // registration order; not owned
};
