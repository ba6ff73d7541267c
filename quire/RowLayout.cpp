/*
 * Works out a table's column layout in one pass over its columns, then creates the two block pools
 * that rows of that layout are allocated from. The pools come last because they need the finished
 * block size, and each records this layout as its owner, which is how a row finds it again.
 */
#include "quire/RowLayout.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "quire/UniqueIndex.h"

CRowLayout::CRowLayout(const CTable& rTable) : m_bValidates(rTable.OverridesValidateValue())
{
    const int nColumns = rTable.ColumnCount();
    m_vColumns.reserve(static_cast<size_t>(nColumns));
    m_vOffsets.reserve(static_cast<size_t>(nColumns));
    for (int n = 0; n < nColumns; ++n)
    {
        const CColumn& rColumn = rTable.Column(n);
        m_vColumns.push_back(&rColumn);
        // Slots are packed without padding, so each offset is the sum of the sizes before it:
        // sizes 4, 1 and 8 give offsets 0, 4 and 5 and a data size of 13.
        m_vOffsets.push_back(m_nDataSize);
        m_nDataSize += static_cast<size_t>(rColumn.AllocSize());
        if (rColumn.ColType() == QRCT_VARSTR)
            m_vOwnText.push_back(n);
        if (rColumn.ColType() == QRCT_VARSTR || rColumn.ColType() == QRCT_FXDSTR)
            m_vTexts.push_back(n);
        m_vValueOf.push_back(rColumn.ColType() == QRCT_VARSTR      ? EValue::OWN_TEXT
                             : rColumn.StgType() == QRST_POINTER ? EValue::ADDRESS
                                                                 : EValue::SLOT);
        if (rColumn.ColType() == QRCT_BOOL)
            m_vSlotChecks.push_back({m_vOffsets.back(), -1, n});
        else if (rColumn.ColType() == QRCT_FXDSTR)
            m_vSlotChecks.push_back({m_vOffsets.back(), rColumn.Length(), n});
        // The cast gives null for a column without an index or with another kind; the null is
        // still stored, so that m_vUniqueOf stays addressable by column number.
        auto* pIndex = dynamic_cast<CUniqueIndex*>(rColumn.Index());
        m_vUniqueOf.push_back(pIndex);
        if (pIndex != nullptr)
            m_vUnique.emplace_back(n, pIndex);
    }
    m_nRowBlockSize = sizeof(CRow) + sizeof(CField) * static_cast<size_t>(nColumns) + m_nDataSize;
    m_pRowPool = std::make_unique<CBlockPool>(m_nRowBlockSize, this);
    m_pAsidePool = std::make_unique<CBlockPool>(m_nRowBlockSize, this);
}

size_t CRowLayout::MinImageSize(int nColumns) const
{
    // An empty variable text takes its length and its NUL, 5 bytes. Three columns with 20 bytes of
    // slots and one such text need 3 + 20 + 5 = 28.
    const size_t nEmptyText = sizeof(int32_t) + 1;
    size_t nSize = static_cast<size_t>(nColumns) + DataOffset(nColumns);
    for (const int n : m_vOwnText)
        if (n < nColumns)
            nSize += nEmptyText;
    return nSize;
}
