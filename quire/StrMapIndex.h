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
    CStrMapIndex(CTable& rTable, int nColumn) : CUniqueIndex(rTable, nColumn) {}
    ~CStrMapIndex() override = default;

    int RowCount() const override { return m_oMap.Count(); }
    void AddRow(CRow& rRow) override;
    void RemoveRow(CRow& rRow) override;
    void Truncate() override { m_oMap.RemoveAll(); }
    void Reserve(int nRows) override;
    // REQUIRES: rValue.m_eType == QRST_STRING
    CRow* FindRow(const CValue& rValue) const override;

    int Buckets() const { return m_oMap.Buckets(); }

private:
    TStrPtrMap<CRow> m_oMap;   // text key to row; rows not owned
};
