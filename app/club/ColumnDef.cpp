/*
 * Turns a list of column definitions into the columns of a still empty table, linking each foreign
 * key to the identity column of its table.
 */
#include "app/club/ColumnDef.h"

#include "quire/Column.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

void CColumnDef::Add(CTable& rTable, std::span<const CColumnDef> vDefs, std::initializer_list<CTable*> vFKTables)
{
    ASSERT(rTable.RowCount() == 0);
    const int nFKTables = static_cast<int>(vFKTables.size());
    for (const CColumnDef& oDef : vDefs)
    {
        if (oDef.nFKTable == NO_FK)
        {
            rTable.AddColumn(oDef.pszName, oDef.eType, oDef.nLength, oDef.nFlags);
            continue;
        }
        ASSERT((oDef.nFKTable >= 0) && (oDef.nFKTable < nFKTables));
        // Tested again after the ASSERT, so that a bad position leaves the column out instead of
        // reading past the end of vFKTables.
        if ((oDef.nFKTable < 0) || (oDef.nFKTable >= nFKTables))
            continue;
        CTable& oFKTable = *vFKTables.begin()[oDef.nFKTable];
        rTable.AddForeignKey(oDef.pszName, oFKTable, oFKTable.IdentityColumn(), oDef.nFlags | CColumn::FOREIGN_KEY);
    }
}
