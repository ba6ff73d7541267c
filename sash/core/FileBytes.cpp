#include "sash/core/FileBytes.h"

#include "sash/core/File.h"
#include "sash/core/FileException.h"

#include <sys/stat.h>

// The size is looked at before the file is opened, since a file too large
// for a stream (4 GB and more) cannot be opened at all, and again once it is
// open, in case it grew in between.
std::string CFileBytes::Read(const char* pszPath, uint32_t nMaxBytes)
{
    struct stat oStat;
    if (::stat(pszPath, &oStat) == 0 && S_ISREG(oStat.st_mode) && oStat.st_size > static_cast<off_t>(nMaxBytes))
        throw CFileException::TooLarge(pszPath, nMaxBytes);
    CFile oFile;
    oFile.Open(pszPath, CStream::GENERIC_READ);
    const uint32_t nSize = oFile.Size();
    if (nSize > nMaxBytes)
        throw CFileException::TooLarge(pszPath, nMaxBytes);
    std::string strBytes(nSize, '\0');
    if (nSize > 0)
        oFile.Read(strBytes.data(), nSize);
    oFile.Close();
    return strBytes;
}
