/*
 * Decides whether a row matches by reducing the field's three-way comparison with the stored value
 * to a yes or no for the chosen operator.
 */
#include "quire/WhereCmp.h"

#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

CWhereCmp::CWhereCmp(int nColumn, int eOperator, const CValue& rValue)
    : m_nColumn(nColumn), m_eOperator(eOperator), m_oValue(rValue)
{
}

bool CWhereCmp::Matches(const CRow& rRow) const
{
    GUARD((m_nColumn >= 0) && (m_nColumn < rRow.ColumnCount()), false);
    // Only the sign counts; with nulls ordered first, a null field matches LESS_THAN against any
    // non-null value.
    const int c = rRow[m_nColumn].Compare(m_oValue);
    switch (m_eOperator)
    {
    case EQUALS:
        return c == 0;
    case NOT_EQUALS:
        return c != 0;
    case GREATER_THAN:
        return c > 0;
    case LESS_THAN:
        return c < 0;
    default:
        ASSERT(FALSE);
        return false;
    }
}

std::unique_ptr<CWhere> CWhereCmp::Clone() const
{
    return std::make_unique<CWhereCmp>(*this);
}
