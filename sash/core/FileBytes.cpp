/*
 * Checks the measured size against the limit before the string for the bytes is allocated, and
 * gives back an empty string for an empty file.
 */
#include "sash/core/FileBytes.h"

#include "sash/core/File.h"
#include "sash/core/FileException.h"

std::string CFileBytes::Read(const char* pszPath, uint32_t nMaxBytes)
{
    CFile oFile;
    oFile.Open(pszPath, CStream::GENERIC_READ);
    const uint32_t nSize = oFile.Size();
    if (nSize > nMaxBytes)
        throw CFileException(CFileException::READ_FAILED, oFile);
    std::string strBytes(nSize, '\0');
    if (nSize > 0)
        oFile.Read(strBytes.data(), nSize);
    oFile.Close();
    return strBytes;
}
