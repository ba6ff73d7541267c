// CClubRows: whole-table helpers of the club's tables that the engine does not
// offer: a sum that cannot overflow, a deletion by condition that stays fast
// on large tables, and the replacing of an item's lines. Holds nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

class CRow;
class CTable;

class CClubRows
{
public:
    CClubRows() = delete;

    // The sum of an integer column over every row, wide enough for any
    // number of rows.
    static int64_t Sum(const CTable& rTable, int nColumn);
    // The same over the rows whose integer column nKeyColumn holds iKey.
    static int64_t SumWhere(const CTable& rTable, int nColumn, int nKeyColumn, int iKey);

    // Per value of the integer column nKeyColumn: the sum of nColumn over the
    // rows holding that value.
    static std::unordered_map<int, int64_t> SumBy(const CTable& rTable, int nKeyColumn, int nColumn);
    // Per value of the integer column nKeyColumn: the sum of nPlusColumn less
    // the sum of nMinusColumn over the rows holding that value.
    static std::unordered_map<int, int64_t> NetBy(const CTable& rTable, int nKeyColumn, int nPlusColumn,
                                                  int nMinusColumn);

    // Deletes every row for which bMatches holds, each counted as a deletion.
    static void DeleteWhere(CTable& rTable, const std::function<bool(const CRow&)>& bMatches);

    // Replaces the lines of item iItemID (the rows whose nItemColumn holds
    // it) by one new row per row of rLines, which fnCopy fills from its line;
    // nothing changes when rLines is unmodified.
    // REQUIRES: the item exists in the table nItemColumn refers to
    static void ReplaceItemLines(CTable& rTable, int nItemColumn, int iItemID, const CTable& rLines,
                                 const std::function<void(CRow& rRow, const CRow& rLine)>& fnCopy);
};
