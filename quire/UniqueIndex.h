// CUniqueIndex: an index of a unique column, where a value names at most one
// row. Owns what CIndex owns.
#pragma once

#include "quire/Index.h"

class CMap;

class CUniqueIndex : public CIndex
{
public:
    // REQUIRES: m_oTable.Column(m_nColumn).Unique()
    CUniqueIndex(CTable& rTable, int nColumn);

    CResultSet FindRows(const CValue& rValue) const override;
    // The row whose indexed field equals the value, or NULL.
    virtual CRow* FindRow(const CValue& rValue) const = 0;

protected:
    // Sizes an index's map for nRows rows; a count beyond the largest map
    // (as a damaged file may hold) gets the largest. REQUIRES: RowCount() == 0
    void ReserveMap(CMap& rMap, int nRows) const;
};
