// CStrCvtException: thrown by value by the text-to-number conversions of
// CStrCvt when a text is not a number of the asked kind. It carries the code
// and the complete message, which callers show unchanged.
#pragma once

#include "sash/core/Exception.h"

class CStrCvtException : public CException
{
public:
    enum
    {
        INVALID_FORMAT = 10   // "Invalid format": the only code
    };

    // An unknown code is a reported check and gets an empty message.
    explicit CStrCvtException(int nErrCode);
    ~CStrCvtException() override;
};
