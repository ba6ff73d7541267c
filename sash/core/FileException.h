// CFileException: the failure of a disk file, with a message that names the
// file's path. Codes: 0 open, 1 create, 2 read, 3 write, 4 seek, 5 format,
// 6 version (5 and 6 are raised by the readers of a file format), 10 open of
// a read-only file for writing, 11 open of a missing file, 12 not enough
// memory to hold what the file holds (raised by its reader's caller), 13 a
// file larger than its reader takes.
#pragma once

#include "sash/core/StreamException.h"

#include <cstdint>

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
        NO_MEMORY = 12,
        TOO_LARGE = 13
    };

    // The message of nErrCode with the file's recorded path as the program
    // shows a path; an unknown code is a reported check and gets an empty
    // message.
    CFileException(int nErrCode, const CFile& rFile);
    ~CFileException() override;

    // TOO_LARGE for the file at pszPath, naming the most its reader takes,
    // nMaxBytes (a whole number of MB): "The file is larger than the 64 MB
    // the program reads: PATH".
    static CFileException TooLarge(const char* pszPath, uint32_t nMaxBytes);

private:
    CFileException(int nErrCode, const CString& strErrText);

    static CString Message(int nErrCode, const char* pszPath);
};
