// CJoinedSet: the answer of a join, one result set per joined table, all of
// the same length: position k of every set together is the k-th combination.
// The joined set owns its array of result sets (not the rows in them); moving
// it transfers the array and leaves the source without one.
#pragma once

#include "quire/Join.h"
#include "quire/ResultSet.h"

#include <memory>
#include <span>

class CTable;
class CRow;

class CJoinedSet
{
public:
    // Joins tables of vTables along the entries of rQuery (an entry's table
    // is its position in vTables): rows of each table in table order, the
    // later tables' rows nested within each row of the earlier ones.
    // REQUIRES: rQuery.Count() > 1; every entry names a table of vTables and
    // columns of the tables it joins, of equal storage types
    CJoinedSet(const CJoin& rQuery, std::span<CTable* const> vTables);
    CJoinedSet(CJoinedSet&& rOther) noexcept;
    CJoinedSet& operator=(CJoinedSet&& rOther) noexcept;
    CJoinedSet(const CJoinedSet&) = delete;
    CJoinedSet& operator=(const CJoinedSet&) = delete;
    ~CJoinedSet() = default;

    int TableCount() const { return m_nTables; }
    // REQUIRES: m_pResSets != NULL; (n >= 0) && (n < m_nTables)
    CResultSet& ResultSet(int n) const;

private:
    bool IsValid(const CJoin& rQuery, std::span<CTable* const> vTables) const;
    // Adds the combinations below pParent from entry nDepth on; returns how many.
    int Expand(const CJoin& rQuery, std::span<CTable* const> vTables, int nDepth, const CRow* pParent);
    void PadWithNullRows(const CJoin& rQuery, std::span<CTable* const> vTables, int nFirst);

    int m_nTables;                              // joined tables; at least 1
    std::unique_ptr<CResultSet[]> m_pResSets;   // one set per entry; owned
};
