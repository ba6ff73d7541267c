/*
 * Looks up a statement's parameter descriptors and resolves one to the value it binds, either its
 * own or that of a row's field.
 */
#include "quire/SQLParams.h"

#include "quire/Row.h"
#include "sash/core/Debug.h"

#include <algorithm>

CSQLParam& CSQLParams::Param(int n)
{
    static CSQLParam s_oNone;
    GUARD((n >= 0) && (n < Count()), s_oNone = CSQLParam());
    return m_vParams[static_cast<size_t>(n)];
}

CSQLValue CSQLParams::ValueOf(const CRow& rRow, int n)
{
    const CSQLParam& rParam = Param(n);
    // VALUE is -2, so it must be handled before the range check below, which would reject it.
    if (rParam.m_nColumn == CSQLParam::VALUE)
        return rParam.m_oValue;
    GUARD((rParam.m_nColumn >= 0) && (rParam.m_nColumn < rRow.ColumnCount()), CSQLValue());
    return CSQLValue::FromField(rRow[rParam.m_nColumn]);
}
