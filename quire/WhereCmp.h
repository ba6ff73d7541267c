// CWhereCmp: the comparison of one column of a row with one value, by the
// ordering of fields (nulls first, texts by the column's case rule). Owns
// its copy of the value.
#pragma once

#include "quire/Value.h"
#include "quire/Where.h"

class CWhereCmp : public CWhere
{
public:
    enum
    {
        EQUALS = 0,
        NOT_EQUALS = 1,
        GREATER_THAN = 2,
        LESS_THAN = 3
    };

    // REQUIRES: the value's type is the column's storage type
    CWhereCmp(int nColumn, int eOperator, const CValue& rValue);
    CWhereCmp(const CWhereCmp& rOther) = default;

    bool Matches(const CRow& rRow) const override;
    std::unique_ptr<CWhere> Clone() const override;

private:
    int m_nColumn;     // position of the compared column
    int m_eOperator;   // EQUALS, NOT_EQUALS, GREATER_THAN or LESS_THAN
    CValue m_oValue;   // the value compared with; owned copy
};
