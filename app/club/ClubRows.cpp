/*
 * Provides the row loops shared by the club's tables: sums over a column, sums grouped by a key,
 * deletion by condition and replacement of an item's lines. Everything is a linear pass that keeps
 * no state between calls. Sums are 64-bit, so adding many int amounts does not overflow; a caller
 * that stores one in an int field has to narrow it.
 */
#include "app/club/ClubRows.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"

#include <memory>

// Makes no exception for a TOTAL row, so callers must subtract its amount themselves.
int64_t CClubRows::Sum(const CTable& oTable, int nColumn)
{
    int64_t nSum = 0;
    for (int n = 0; n < oTable.RowCount(); ++n)
        nSum += oTable.Row(n)[nColumn].GetInt();
    return nSum;
}

int64_t CClubRows::SumWhere(const CTable& oTable, int nColumn, int nKeyColumn, int iKey)
{
    int64_t nSum = 0;
    for (int n = 0; n < oTable.RowCount(); ++n)
    {
        const CRow& oRow = oTable.Row(n);
        if (oRow[nKeyColumn].GetInt() == iKey)
            nSum += oRow[nColumn].GetInt();
    }
    return nSum;
}

std::unordered_map<int, int64_t> CClubRows::SumBy(const CTable& oTable, int nKeyColumn, int nColumn)
{
    std::unordered_map<int, int64_t> mapSums;
    for (int n = 0; n < oTable.RowCount(); ++n)
    {
        const CRow& oRow = oTable.Row(n);
        // A new key starts at 0. Keys without rows get no entry, so a failed lookup means a sum of
        // 0.
        mapSums[oRow[nKeyColumn].GetInt()] += oRow[nColumn].GetInt();
    }
    return mapSums;
}

std::unordered_map<int, int64_t> CClubRows::NetBy(const CTable& oTable, int nKeyColumn, int nPlusColumn,
                                                  int nMinusColumn)
{
    std::unordered_map<int, int64_t> mapNet;
    for (int n = 0; n < oTable.RowCount(); ++n)
    {
        const CRow& oRow = oTable.Row(n);
        // Widened before subtracting, so the difference of a single row cannot overflow either.
        mapNet[oRow[nKeyColumn].GetInt()] +=
            static_cast<int64_t>(oRow[nPlusColumn].GetInt()) - oRow[nMinusColumn].GetInt();
    }
    return mapNet;
}

// Calls the condition once for each row, from last to first, so it may collect data as it goes.
// Walking forwards would skip rows: after deleting position 2, the old row 3 would move to 2 and
// be passed over.
void CClubRows::DeleteWhere(CTable& oTable, const std::function<bool(const CRow&)>& bMatches)
{
    // By position from the end: no search for each row, and the rows that
    // close each gap are only those after it.
    for (int n = oTable.RowCount() - 1; n >= 0; --n)
        if (bMatches(oTable.Row(n)))
            oTable.DeleteRow(n);
}

void CClubRows::ReplaceItemLines(CTable& oTable, int nItemColumn, int iItemID, const CTable& oLines,
                                 const std::function<void(CRow& oRow, const CRow& oLine)>& fnCopy)
{
    const CColumn& oItem = oTable.Column(nItemColumn);
    ASSERT(oItem.FKTable()->SelectRow(oItem.FKColumn(), CValue(iItemID)) != nullptr);
    // Unmodified working lines leave the stored rows untouched. Modified but empty ones go on, and
    // delete all lines of the item.
    if (!oLines.Modified())
        return;
    DeleteWhere(oTable, [nItemColumn, iItemID](const CRow& oRow) { return oRow[nItemColumn].GetInt() == iItemID; });
    for (int n = 0; n < oLines.RowCount(); ++n)
    {
        std::unique_ptr<CRow> pRow = oTable.CreateRow();
        (*pRow)[nItemColumn] = iItemID;
        fnCopy(*pRow, oLines.Row(n));
        oTable.InsertRow(std::move(pRow), true);
    }
}
