// CMemStreamException: the failure of a memory stream (and of the clipboard
// stream, which works through one). Codes: 0 open, 1 create, 2 read, 3 write,
// 4 seek; the message names no path.
#pragma once

#include "sash/core/StreamException.h"

class CMemStreamException : public CStreamException
{
public:
    enum
    {
        OPEN_FAILED = 0,
        CREATE_FAILED = 1,
        READ_FAILED = 2,
        WRITE_FAILED = 3,
        SEEK_FAILED = 4
    };

    // An unknown code is a reported check and gets an empty message.
    explicit CMemStreamException(int nErrCode);
    ~CMemStreamException() override;

private:
    static CString Message(int nErrCode);
};
