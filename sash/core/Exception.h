// CException: the root of the exceptions the program throws, by value, for
// input and output and for text-to-number conversion. Each carries a numeric
// code and a complete message that callers show unchanged.
#pragma once

#include "sash/core/String.h"

class CException
{
public:
    CException(int nErrCode, const CString& strErrText) : m_nErrCode(nErrCode), m_strErrText(strErrText) {}
    virtual ~CException() = default;

    virtual int ErrorCode() const { return m_nErrCode; }
    virtual CString ErrorText() const { return m_strErrText; }

protected:
    int m_nErrCode;         // the code of the exception's own table
    CString m_strErrText;   // the complete message; empty for an unknown code
};
