// CColumnDef: one line of a table's column list, so that each club table
// declares its columns as data and one routine adds them. A definition owns
// nothing; its name is a literal.
#pragma once

#include "quire/Column.h"
#include "quire/Value.h"

#include <initializer_list>
#include <span>

class CTable;

struct CColumnDef
{
    static constexpr int NO_FK = -1;   // nFKTable of an ordinary column

    const char* pszName;   // the column's name
    QRColType eType;       // ignored for a foreign key
    int nLength;           // characters of a text column, else 0
    int nFlags;            // CColumn flags; FOREIGN_KEY is added for a foreign key
    int nFKTable;          // NO_FK, or the position of the referred table in the list given to Add

    // Adds the columns in order; a foreign key refers to the identity column
    // of its table in vFKTables.
    // REQUIRES: rTable.RowCount() == 0; every nFKTable is NO_FK or a position in vFKTables
    static void Add(CTable& rTable, std::span<const CColumnDef> vDefs, std::initializer_list<CTable*> vFKTables = {});
};
