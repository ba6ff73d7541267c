// The club-file reader over a memory stream, for files of either version:
// any bytes are read or refused with a stream error; every text of a club
// that reads is UTF-8 within its column's length; the club writes an image of
// the current version that reads back and writes the same bytes again
// (nothing read can be lost by a save).
#include "FuzzSupport.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"
#include "sash/core/StreamException.h"

#include <memory>

namespace
{
std::string Image(CTBKDB& rDB)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    CClubFile::Write(rDB, oStream);
    oStream.Close();
    return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
}

std::unique_ptr<CTBKDB> Read(const void* pData, size_t nSize)
{
    CBuffer oBuffer(pData, static_cast<uint32_t>(nSize));
    CMemStream oStream(oBuffer);
    oStream.Open();
    return CClubFile::Read(oStream);
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    std::unique_ptr<CTBKDB> pDB;
    try
    {
        pDB = Read(pData, nSize);
    }
    catch (const CStreamException&)
    {
        return 0;
    }
    const CStrArray vFaults = CClubCheck(*pDB).Faults();
    for (const CString* pFault : vFaults)
        fuzz::Require(pFault->Find("is not UTF-8 text") < 0 && pFault->Find("characters, more than") < 0,
                      "a club that was read holds a text the program cannot hold");
    const std::string strFirst = Image(*pDB);
    fuzz::Require(strFirst.compare(4, 2, "\x02\x0A") == 0, "a club is written in another version than the current");
    std::unique_ptr<CTBKDB> pAgain;
    try
    {
        pAgain = Read(strFirst.data(), strFirst.size());
    }
    catch (const CStreamException&)
    {
        fuzz::Require(false, "a club that was read writes an image that does not read back");
    }
    fuzz::Require(Image(*pAgain) == strFirst, "a club read back writes other bytes");
    return 0;
}
