// CSQLSchema: the tables of a database as SQL tables, made from the column
// definitions: a column type the source names, NOT NULL unless nullable, the
// primary key, UNIQUE for the other unique columns and a FOREIGN KEY for
// every foreign key to a registered table. Tables are created parents first
// and dropped children first. It also checks that a source holds tables
// the database can read. Refers to the database without owning it.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/String.h"

#include <vector>

class CQRDB;
class CSQLSource;
class CTable;

class CSQLSchema
{
public:
    explicit CSQLSchema(const CQRDB& rDB) : m_oDB(rDB) {}

    // The stored (non-transient) registered tables, each after every table
    // it refers to.
    std::vector<const CTable*> DependencyOrder() const;

    // "CREATE TABLE ..." of one table in the source's dialect.
    static CString CreateStatement(const CTable& rTable, const CSQLSource& rSource);

    // Drops the database's tables that the source holds (children first) and
    // creates them all empty (parents first). Run it in a transaction.
    void Create(CSQLSource& rSource) const;

    // One line for each way in which the source's tables differ from what
    // reading the database needs (a missing table, a missing, misnamed or
    // misplaced column, a text column longer than the table's); empty when
    // the database can be read.
    CStrArray Faults(CSQLSource& rSource) const;

private:
    void CheckTable(const CTable& rTable, CSQLSource& rSource, CStrArray& vFaults) const;

    const CQRDB& m_oDB;   // the database described; not owned
};
