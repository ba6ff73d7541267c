// CRowLayout: what every row of a table needs to know of the table's columns,
// worked out once instead of per row and per column: the columns in order,
// each one's place in the row's data block, whether its field owns a text,
// the unique index of each indexed column, and whether the table checks
// values through its ValidateValue hook. The table owns its layout and
// makes it again whenever its columns or indexes change (never while it
// holds rows, whose blocks are laid out by it). Holds the columns and
// indexes by pointer; they belong to the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CColumn;
class CTable;
class CUniqueIndex;

class CRowLayout
{
public:
    explicit CRowLayout(const CTable& rTable);

    int ColumnCount() const { return static_cast<int>(m_vColumns.size()); }
    const CColumn& Column(int n) const { return *m_vColumns[static_cast<size_t>(n)]; }
    // The bytes of a row's data block, and where column n's slot starts.
    size_t DataSize() const { return m_nDataSize; }
    size_t Offset(int n) const { return m_vOffsets[static_cast<size_t>(n)]; }
    // Where column n's slot starts, or for n == ColumnCount() the size:
    // the bytes of the first n slots.
    size_t DataOffset(int n) const { return n < ColumnCount() ? Offset(n) : m_nDataSize; }
    // The columns whose fields own a text of their own (QRCT_VARSTR).
    const std::vector<int>& OwnTextColumns() const { return m_vOwnText; }
    // The text columns (QRCT_VARSTR and QRCT_FXDSTR) in column order: those
    // whose texts may follow a row image's data block.
    const std::vector<int>& TextColumns() const { return m_vTexts; }
    // The bytes of the smallest image of the first nColumns fields of a row:
    // null flags, their slots and an empty text for each variable text.
    size_t MinImageSize(int nColumns) const;
    // The columns with a unique index, and the index.
    const std::vector<std::pair<int, CUniqueIndex*>>& UniqueIndexes() const { return m_vUnique; }
    // Column n's unique index, or null.
    CUniqueIndex* UniqueIndexOf(int n) const { return m_vUniqueOf[static_cast<size_t>(n)]; }
    // False when the table keeps the hook that does nothing, so a load need
    // not make a value for it.
    bool Validates() const { return m_bValidates; }

private:
    std::vector<const CColumn*> m_vColumns;
    std::vector<size_t> m_vOffsets;
    std::vector<int> m_vOwnText;
    std::vector<int> m_vTexts;
    std::vector<std::pair<int, CUniqueIndex*>> m_vUnique;
    std::vector<CUniqueIndex*> m_vUniqueOf;   // per column
    size_t m_nDataSize = 0;
    bool m_bValidates = true;
};
