// CWhere: the abstract where-expression, a condition that a row matches or
// not. Expressions are small trees built by value and copied by Clone; a
// node owns the sub-expressions it holds.
#pragma once

#include <memory>

class CRow;

class CWhere
{
public:
    virtual ~CWhere() = default;
    virtual bool Matches(const CRow& rRow) const = 0;
    // A new heap copy of the same class.
    virtual std::unique_ptr<CWhere> Clone() const = 0;

protected:
    CWhere() = default;
    CWhere(const CWhere&) = default;
    CWhere& operator=(const CWhere&) = default;
};
