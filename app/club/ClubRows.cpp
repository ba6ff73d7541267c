/*
 * Scans tables row by row to add up columns, delete by condition and swap an item's lines for
 * edited ones. Sums are kept in 64 bits, and ReplaceItemLines uses DeleteWhere to clear the old
 * lines before it inserts the new.
 */
#include "app/club/ClubRows.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"

#include <memory>

int64_t CClubRows::Sum(const CTable& rTable, int nColumn)
{
    int64_t nSum = 0;
    for (int n = 0; n < rTable.RowCount(); ++n)
        nSum += rTable.Row(n)[nColumn].GetInt();
    return nSum;
}

int64_t CClubRows::SumWhere(const CTable& rTable, int nColumn, int nKeyColumn, int iKey)
{
    int64_t nSum = 0;
    for (int n = 0; n < rTable.RowCount(); ++n)
    {
        const CRow& oRow = rTable.Row(n);
        if (oRow[nKeyColumn].GetInt() == iKey)
            nSum += oRow[nColumn].GetInt();
    }
    return nSum;
}

std::unordered_map<int, int64_t> CClubRows::SumBy(const CTable& rTable, int nKeyColumn, int nColumn)
{
    std::unordered_map<int, int64_t> mapSums;
    for (int n = 0; n < rTable.RowCount(); ++n)
    {
        const CRow& oRow = rTable.Row(n);
        // A key's first use starts its sum at 0; a key that no row holds is absent from the map,
        // so a lookup must allow for that.
        mapSums[oRow[nKeyColumn].GetInt()] += oRow[nColumn].GetInt();
    }
    return mapSums;
}

std::unordered_map<int, int64_t> CClubRows::NetBy(const CTable& rTable, int nKeyColumn, int nPlusColumn,
                                                  int nMinusColumn)
{
    std::unordered_map<int, int64_t> mapNet;
    for (int n = 0; n < rTable.RowCount(); ++n)
    {
        const CRow& oRow = rTable.Row(n);
        // Widened before the subtraction: 2,000,000,000 less -2,000,000,000 is 4,000,000,000,
        // which a 32-bit int cannot hold.
        mapNet[oRow[nKeyColumn].GetInt()] +=
            static_cast<int64_t>(oRow[nPlusColumn].GetInt()) - oRow[nMinusColumn].GetInt();
    }
    return mapNet;
}

void CClubRows::DeleteWhere(CTable& rTable, const std::function<bool(const CRow&)>& bMatches)
{
    // By position from the end: no search for each row, and the rows that
    // close each gap are only those after it.
    for (int n = rTable.RowCount() - 1; n >= 0; --n)
        if (bMatches(rTable.Row(n)))
            rTable.DeleteRow(n);
}

void CClubRows::ReplaceItemLines(CTable& rTable, int nItemColumn, int iItemID, const CTable& rLines,
                                 const std::function<void(CRow& rRow, const CRow& rLine)>& fnCopy)
{
    const CColumn& oItem = rTable.Column(nItemColumn);
    ASSERT(oItem.FKTable()->SelectRow(oItem.FKColumn(), CValue(iItemID)) != nullptr);
    if (!rLines.Modified())
        return;
    // The old lines go first; after the inserts the same condition would match the new rows too
    // and delete them.
    DeleteWhere(rTable, [nItemColumn, iItemID](const CRow& rRow) { return rRow[nItemColumn].GetInt() == iItemID; });
    for (int n = 0; n < rLines.RowCount(); ++n)
    {
        // The item's ID is set before fnCopy runs, so fnCopy has only the line's own columns to
        // fill.
        std::unique_ptr<CRow> pRow = rTable.CreateRow();
        (*pRow)[nItemColumn] = iItemID;
        fnCopy(*pRow, rLines.Row(n));
        rTable.InsertRow(std::move(pRow), true);
    }
}
