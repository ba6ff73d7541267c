// CStrMapIndex: the unique index of a column of text storage, a hash map from
// a copy of the field's text to its row. Texts match byte for byte, also in
// a column whose comparisons ignore case. Owns its map entries and their key
// copies, not the rows.
#pragma once

#include "quire/UniqueIndex.h"
#include "sash/core/TStrPtrMap.h"

class CStrMapIndex : public CUniqueIndex
{
public:
    CStrMapIndex(CTable& oTable, int nColumn) : CUniqueIndex(oTable, nColumn) {}
    ~CStrMapIndex() override = default;

    int RowCount() const override { return m_oMap.Count(); }
    void AddRow(CRow& oRow) override;
    void RemoveRow(CRow& oRow) override;
    void Truncate() override { m_oMap.RemoveAll(); }
    void Reserve(int nRows) override;
    // REQUIRES: oValue.m_eType == QRST_STRING
    CRow* FindRow(const CValue& oValue) const override;

    int Buckets() const { return m_oMap.Buckets(); }

private:
    TStrPtrMap<CRow> m_oMap;   // text key to row; rows not owned
};
