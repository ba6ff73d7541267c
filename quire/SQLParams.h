// CSQLParams: the parameters of one prepared statement of an SQL source. The
// engine fills each descriptor with the row field it takes its value from,
// or with a value of its own (a row version, a table's name); Bind takes the
// values from a row, and the source's Execute runs the statement with them.
// The caller owns the parameters; they own the prepared statement and the
// bound values.
#pragma once

#include "quire/SQLValue.h"
#include "quire/Value.h"

#include <vector>

class CRow;

class CSQLParam
{
public:
    static constexpr int VALUE = -2;   // m_nColumn of a parameter that binds m_oValue

    int m_nColumn = -1;                // the row's field that gives the value, or VALUE
    QRColType m_eColType = QRCT_INT;   // the field's column type
    int m_nLength = 0;                 // the column's length in characters
    CSQLValue m_oValue;                // the value of a VALUE parameter
};

class CSQLParams
{
public:
    explicit CSQLParams(int nParams) : m_vParams(nParams > 0 ? nParams : 0) {}
    CSQLParams(const CSQLParams&) = delete;
    CSQLParams& operator=(const CSQLParams&) = delete;
    virtual ~CSQLParams() = default;

    int Count() const { return static_cast<int>(m_vParams.size()); }
    // REQUIRES: (n >= 0) && (n < Count())
    CSQLParam& Param(int n);

    // Takes the value of every described field from the row (and of every
    // VALUE parameter from its descriptor).
    virtual void Bind(const CRow& rRow) = 0;

    // What parameter n binds from the row. REQUIRES: (n >= 0) && (n < Count())
    CSQLValue ValueOf(const CRow& rRow, int n);

private:
    std::vector<CSQLParam> m_vParams;   // in the order of the statement's placeholders
};
