// CRowLayout: what every row of a table needs to know of the table's columns,
// worked out once instead of per row and per column: the columns in order,
// each one's place in the row's data block, whether its field owns a text,
// the unique index of each indexed column, and whether the table checks
// values through its ValidateValue hook; and the pools the blocks of the
// rows laid out by it come from, so that a row (and each of its fields)
// finds its layout, and through it its columns, from its own address. The
// table owns its layouts: it makes a new one whenever its columns or indexes
// change (never while it holds rows) and keeps an old one while a row made
// with it lives. Holds the columns and indexes by pointer; they belong to
// the table.
#pragma once

#include "sash/core/BlockPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CColumn;
class CRow;
class CTable;
class CUniqueIndex;

class CRowLayout
{
public:
    explicit CRowLayout(const CTable& rTable);
    CRowLayout(const CRowLayout&) = delete;
    CRowLayout& operator=(const CRowLayout&) = delete;

    // The layout a row was made with.
    static const CRowLayout& Of(const CRow& rRow)
    {
        return *static_cast<const CRowLayout*>(CBlockPool::OwnerOf(&rRow));
    }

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
    // Where a new field's value pointer points.
    enum class EValue : uint8_t
    {
        SLOT,       // its slot in the data block
        OWN_TEXT,   // the shared empty text
        ADDRESS     // nowhere: a pointer column's address, null
    };
    EValue ValueOf(int n) const { return m_vValueOf[static_cast<size_t>(n)]; }
    // The slots a row image must hold sound values in, in column order: a
    // bool (0 or 1), and a fixed text (CTextImage::CheckSlot).
    struct CSlotCheck
    {
        size_t nOffset;
        int nLength;   // a fixed text's, or -1 for a bool
        int nColumn;
    };
    const std::vector<CSlotCheck>& SlotChecks() const { return m_vSlotChecks; }
    // The columns with a unique index, and the index.
    const std::vector<std::pair<int, CUniqueIndex*>>& UniqueIndexes() const { return m_vUnique; }
    // Column n's unique index, or null.
    CUniqueIndex* UniqueIndexOf(int n) const { return m_vUniqueOf[static_cast<size_t>(n)]; }
    // False when the table keeps the hook that does nothing, so a load need
    // not make a value for it.
    bool Validates() const { return m_bValidates; }

    // The bytes of a row's block: the row object, its fields, its data block.
    size_t RowBlockSize() const { return m_nRowBlockSize; }
    // Where the blocks of the rows the table makes for itself come from
    // (CreateRow, a read), and those of the rows it keeps aside (its null
    // row, the keys of deleted rows), which never join its rows.
    CBlockPool& RowPool() const { return *m_pRowPool; }
    CBlockPool& AsidePool() const { return *m_pAsidePool; }
    // A row made with this layout still lives.
    bool InUse() const { return m_pRowPool->BlocksInUse() + m_pAsidePool->BlocksInUse() > 0; }

private:
    std::vector<const CColumn*> m_vColumns;
    std::vector<size_t> m_vOffsets;
    std::vector<int> m_vOwnText;
    std::vector<int> m_vTexts;
    std::vector<EValue> m_vValueOf;
    std::vector<CSlotCheck> m_vSlotChecks;
    std::vector<std::pair<int, CUniqueIndex*>> m_vUnique;
    std::vector<CUniqueIndex*> m_vUniqueOf;   // per column
    size_t m_nDataSize = 0;
    size_t m_nRowBlockSize = 0;
    bool m_bValidates = true;
    std::unique_ptr<CBlockPool> m_pRowPool;
    std::unique_ptr<CBlockPool> m_pAsidePool;
};
