#include "app/club/ClubFile.h"

#include "app/club/TBKDB.h"
#include "quire/Table.h"
#include "sash/core/FileException.h"
#include "sash/core/Stream.h"

void CClubFile::Write(CTBKDB& rDB, CStream& rStream)
{
    rStream.Write(MAGIC);
    rStream.Write(VERSION);
    rDB.Write(rStream);
}

void CClubFile::ReadHeader(CStream& rStream)
{
    // The magic is judged before the version is read, so a short foreign
    // file is refused as a foreign file rather than as a failed read.
    uint32_t nMagic = 0;
    rStream.Read(nMagic);
    if (nMagic != MAGIC)
        rStream.Throw(CFileException::BAD_FORMAT);
    uint16_t nVersion = 0;
    rStream.Read(nVersion);
    if (nVersion != VERSION)
        rStream.Throw(CFileException::BAD_VERSION);
}

std::unique_ptr<CTBKDB> CClubFile::Read(CStream& rStream)
{
    auto pDB = std::make_unique<CTBKDB>();
    ReadInto(rStream, *pDB, nullptr);
    return pDB;
}

void CClubFile::ReadInto(CStream& rStream, CTBKDB& rDB, const std::function<void(const CTable&)>& fnTableRead)
{
    ReadHeader(rStream);
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        rTable.Read(rStream);
        if (fnTableRead)
            fnTableRead(rTable);
    }
}

void CClubFile::Read(CStream& rStream, std::unique_ptr<CTBKDB>& pDB)
{
    std::unique_ptr<CTBKDB> pRead = Read(rStream);
    pDB = std::move(pRead);
}
