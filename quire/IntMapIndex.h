// CIntMapIndex: the unique index of a column of integer storage, a hash map
// from the field's integer to its row. Owns its map entries, not the rows.
#pragma once

#include "quire/UniqueIndex.h"
#include "sash/core/TIntPtrMap.h"

class CIntMapIndex : public CUniqueIndex
{
public:
    CIntMapIndex(CTable& rTable, int nColumn) : CUniqueIndex(rTable, nColumn) {}
    ~CIntMapIndex() override = default;

    int RowCount() const override { return m_oMap.Count(); }
    void AddRow(CRow& rRow) override;
    void RemoveRow(CRow& rRow) override;
    void Truncate() override { m_oMap.RemoveAll(); }
    void Reserve(int nRows) override;
    // REQUIRES: rValue.m_eType == QRST_INT
    CRow* FindRow(const CValue& rValue) const override;

    // The buckets of the map, for tests of the sizing.
    int Buckets() const { return m_oMap.Buckets(); }

private:
    TIntPtrMap<CRow> m_oMap;   // key to row; rows not owned
};
