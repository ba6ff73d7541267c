/*
 * Combines two conditions into one node that clones its operands, so a tree can be built from
 * temporaries and outlive them.
 */
#include "quire/WhereExp.h"

#include "quire/Value.h"
#include "sash/core/Debug.h"

CWhereExp::CWhereExp(const CWhere& rLHS, int eOperator, const CWhere& rRHS)
    : m_pLHS(rLHS.Clone()), m_eOperator(eOperator), m_pRHS(rRHS.Clone())
{
}

// The operands sit in unique_ptr, so copying must clone both subtrees; Clone relies on this
// constructor.
CWhereExp::CWhereExp(const CWhereExp& rOther)
    : CWhere(rOther), m_pLHS(rOther.m_pLHS->Clone()), m_eOperator(rOther.m_eOperator), m_pRHS(rOther.m_pRHS->Clone())
{
}

bool CWhereExp::Matches(const CRow& rRow) const
{
    switch (m_eOperator)
    {
    case AND:
        return m_pLHS->Matches(rRow) && m_pRHS->Matches(rRow);
    case OR:
        return m_pLHS->Matches(rRow) || m_pRHS->Matches(rRow);
    default:
        ASSERT(FALSE);
        return false;
    }
}

std::unique_ptr<CWhere> CWhereExp::Clone() const
{
    return std::make_unique<CWhereExp>(*this);
}

// Both operands are built before this runs; skipping the right one happens later, in Matches.
CWhereExp operator&&(const CWhere& rLHS, const CWhere& rRHS)
{
    return CWhereExp(rLHS, CWhereExp::AND, rRHS);
}
