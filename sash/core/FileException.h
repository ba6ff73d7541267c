// CFileException: the failure of a disk file, with a message that names the
// file's path. Codes: 0 open, 1 create, 2 read, 3 write, 4 seek, 5 format,
// 6 version (5 and 6 are raised by the readers of a file format), 10 open of
// a read-only file for writing, 11 open of a missing file, 12 not enough
// memory to hold what the file holds (raised by its reader's caller).
#pragma once

#include "sash/core/StreamException.h"

class CFile;

class CFileException : public CStreamException
{
public:
    enum
    {
        OPEN_FAILED = 0,
        CREATE_FAILED = 1,
        READ_FAILED = 2,
        WRITE_FAILED = 3,
        SEEK_FAILED = 4,
        BAD_FORMAT = 5,
        BAD_VERSION = 6,
        READ_ONLY = 10,
        NOT_FOUND = 11,
        NO_MEMORY = 12
    };

    // The message of nErrCode with the file's recorded path; an unknown code
    // is a reported check and gets an empty message.
    CFileException(int nErrCode, const CFile& rFile);
    ~CFileException() override;

private:
    static CString Message(int nErrCode, const char* pszPath);
};
