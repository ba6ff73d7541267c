/*
 * Computes a join by nested scans into one result set per joined table. The sets run in parallel:
 * their rows at position k together form the k-th joined row. The constructor checks the whole
 * definition before it creates any set, then fills them by depth-first recursion. No index is
 * used, so each row reached scans the whole next table.
 */
#include "quire/JoinedSet.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

#include <utility>

CJoinedSet::CJoinedSet(const CJoin& rQuery, std::span<CTable* const> vTables) : m_nTables(rQuery.Count())
{
    ASSERT(rQuery.Count() > 1);
    GUARD(m_nTables > 0);
    if (!IsValid(rQuery, vTables))
        return;
    m_pResSets = std::make_unique<CResultSet[]>(m_nTables);
    for (int i = 0; i < m_nTables; ++i)
        m_pResSets[i] = CResultSet(*vTables[rQuery[i].iTable]);
    Expand(rQuery, vTables, 0, nullptr);
}

CJoinedSet::CJoinedSet(CJoinedSet&& rOther) noexcept
    : m_nTables(rOther.m_nTables), m_pResSets(std::move(rOther.m_pResSets))
{
}

CJoinedSet& CJoinedSet::operator=(CJoinedSet&& rOther) noexcept
{
    m_nTables = rOther.m_nTables;
    m_pResSets = std::move(rOther.m_pResSets);
    return *this;
}

CResultSet& CJoinedSet::ResultSet(int n) const
{
    // The set handed out for a broken precondition; empty of no table.
    static CResultSet s_oNoSet;
    // Null after a failed check or a move, though the table count may still be positive. The
    // shared set is emptied at each failure because callers get it by writable reference.
    GUARD(m_pResSets != NULL, s_oNoSet = CResultSet());
    GUARD((n >= 0) && (n < m_nTables), s_oNoSet = CResultSet());
    return m_pResSets[n];
}

bool CJoinedSet::IsValid(const CJoin& rQuery, std::span<CTable* const> vTables) const
{
    const int nTables = static_cast<int>(vTables.size());
    for (int d = 0; d < rQuery.Count(); ++d)
    {
        const CJoin::Entry& oEntry = rQuery[d];
        GUARD((oEntry.iTable >= 0) && (oEntry.iTable < nTables), false);
        const CTable& oTable = *vTables[oEntry.iTable];
        // The first entry has no parent, so its two columns are never read.
        if (d == 0)
            continue;
        const CTable& oParent = *vTables[rQuery[d - 1].iTable];
        GUARD((oEntry.nColumn >= 0) && (oEntry.nColumn < oTable.ColumnCount()), false);
        GUARD((oEntry.nParentColumn >= 0) && (oEntry.nParentColumn < oParent.ColumnCount()), false);
        GUARD(oTable.Column(oEntry.nColumn).StgType() == oParent.Column(oEntry.nParentColumn).StgType(), false);
    }
    return true;
}

int CJoinedSet::Expand(const CJoin& rQuery, std::span<CTable* const> vTables, int nDepth, const CRow* pParent)
{
    const CJoin::Entry& oEntry = rQuery[nDepth];
    const CTable& oTable = *vTables[oEntry.iTable];
    const bool bLast = nDepth == m_nTables - 1;
    const bool bOuterBelow = !bLast && rQuery[nDepth + 1].eType == CJoin::OUTER;
    // The parent's value, taken once for the whole scan.
    const CValue oParentValue = pParent ? (*pParent)[oEntry.nParentColumn].GetValue() : CValue(null);
    int nTotal = 0;
    for (int r = 0; r < oTable.RowCount(); ++r)
    {
        CRow& oRow = oTable.Row(r);
        if (pParent != nullptr && !(oRow[oEntry.nColumn] == oParentValue))
            continue;
        const int n = bLast ? 1 : Expand(rQuery, vTables, nDepth + 1, &oRow);
        if (n > 0)
        {
            // Repeats the row once per joined row found below it, keeping the sets equally long:
            // two matches with 3 and 1 rows below them add it 4 times.
            for (int i = 0; i < n; ++i)
                m_pResSets[nDepth].Add(&oRow);
            nTotal += n;
        }
        else if (bOuterBelow)
        {
            // With a total of 0 the deeper sets gained nothing for this row, so one null row in
            // each completes it, even where the next table matched but a later inner join did not.
            m_pResSets[nDepth].Add(&oRow);
            PadWithNullRows(rQuery, vTables, nDepth + 1);
            ++nTotal;
        }
    }
    return nTotal;
}

void CJoinedSet::PadWithNullRows(const CJoin& rQuery, std::span<CTable* const> vTables, int nFirst)
{
    for (int d = nFirst; d < m_nTables; ++d)
        m_pResSets[d].Add(&vTables[rQuery[d].iTable]->NullRow());
}
