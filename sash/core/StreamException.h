// CStreamException: the common base of the exceptions that streams raise, so
// that a caller can catch a failure of any kind of stream in one place. It
// holds its code and its complete message by value.
#pragma once

#include "sash/core/Exception.h"

class CStreamException : public CException
{
public:
    CStreamException(int nErrCode, const CString& strErrText);
    ~CStreamException() override;
};
