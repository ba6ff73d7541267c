#include "app/club/ClubFile.h"

#include "app/club/TBKDB.h"
#include "sash/core/FileException.h"
#include "sash/core/Stream.h"

void CClubFile::Write(CTBKDB& oDB, CStream& oStream)
{
    oStream.Write(MAGIC);
    oStream.Write(VERSION);
    oDB.Write(oStream);
}

void CClubFile::ReadHeader(CStream& oStream)
{
    // The magic is judged before the version is read, so a short foreign
    // file is refused as a foreign file rather than as a failed read.
    uint32_t nMagic = 0;
    oStream.Read(nMagic);
    if (nMagic != MAGIC)
        oStream.Throw(CFileException::BAD_FORMAT);
    uint16_t nVersion = 0;
    oStream.Read(nVersion);
    if (nVersion != VERSION)
        oStream.Throw(CFileException::BAD_VERSION);
}

std::unique_ptr<CTBKDB> CClubFile::Read(CStream& oStream)
{
    ReadHeader(oStream);
    auto pDB = std::make_unique<CTBKDB>();
    pDB->Read(oStream);
    return pDB;
}

void CClubFile::Read(CStream& oStream, std::unique_ptr<CTBKDB>& pDB)
{
    std::unique_ptr<CTBKDB> pRead = Read(oStream);
    pDB = std::move(pRead);
}
