// The club-file reader through the file stream, as the program opens a club.
#include "FuzzSupport.h"

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/core/File.h"
#include "sash/core/StreamException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string& strPath = fuzz::ScratchFile(pData, nSize, ".tbk");
    try
    {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        CClubFile::Read(oFile);
        oFile.Close();
    }
    catch (const CStreamException&)
    {
    }
    return 0;
}
