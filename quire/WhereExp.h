// CWhereExp: two where-expressions joined by AND or OR, evaluated left to
// right with the right operand skipped when the left decides. Owns clones of
// both operands.
#pragma once

#include "quire/Where.h"

#include <memory>

class CWhereExp : public CWhere
{
public:
    enum
    {
        AND = 0,
        OR = 1
    };

    CWhereExp(const CWhere& rLHS, int eOperator, const CWhere& rRHS);
    CWhereExp(const CWhereExp& rOther);
    CWhereExp& operator=(const CWhereExp&) = delete;

    bool Matches(const CRow& rRow) const override;
    std::unique_ptr<CWhere> Clone() const override;

private:
    std::unique_ptr<CWhere> m_pLHS;   // left operand; owned
    int m_eOperator;                  // AND or OR
    std::unique_ptr<CWhere> m_pRHS;   // right operand; owned
};

// Both conditions: CWhereExp(oLHS, CWhereExp::AND, oRHS).
CWhereExp operator&&(const CWhere& rLHS, const CWhere& rRHS);
