/*
 * Joins two conditions into a tree node that clones its operands, so the originals may be
 * temporaries.
 */
#include "quire/WhereExp.h"

#include "quire/Value.h"
#include "sash/core/Debug.h"

CWhereExp::CWhereExp(const CWhere& oLHS, int eOperator, const CWhere& oRHS)
    : m_pLHS(oLHS.Clone()), m_eOperator(eOperator), m_pRHS(oRHS.Clone())
{
}

// A unique_ptr cannot be copied, so each operand is cloned, and nested nodes clone theirs in turn.
CWhereExp::CWhereExp(const CWhereExp& oOther)
    : CWhere(oOther), m_pLHS(oOther.m_pLHS->Clone()), m_eOperator(oOther.m_eOperator), m_pRHS(oOther.m_pRHS->Clone())
{
}

bool CWhereExp::Matches(const CRow& oRow) const
{
    switch (m_eOperator)
    {
    case AND:
        return m_pLHS->Matches(oRow) && m_pRHS->Matches(oRow);
    case OR:
        return m_pLHS->Matches(oRow) || m_pRHS->Matches(oRow);
    default:
        ASSERT(FALSE);
        return false;
    }
}

std::unique_ptr<CWhere> CWhereExp::Clone() const
{
    return std::make_unique<CWhereExp>(*this);
}

// In a && b && c the node for a and b is built first and then cloned as the left operand.
CWhereExp operator&&(const CWhere& oLHS, const CWhere& oRHS)
{
    return CWhereExp(oLHS, CWhereExp::AND, oRHS);
}
