#include "app/club/ClubFile.h"

#include "app/club/Ledger.h"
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

ImageForm::Text CClubFile::TextOf(uint32_t nVersion)
{
    return nVersion == VERSION_1 ? ImageForm::Text::WINDOWS_1252 : ImageForm::Text::UTF8;
}

uint16_t CClubFile::ReadHeader(CStream& rStream)
{
    // The magic is judged before the version is read, so a short foreign
    // file is refused as a foreign file rather than as a failed read.
    uint32_t nMagic = 0;
    rStream.Read(nMagic);
    if (nMagic != MAGIC)
        rStream.Throw(CFileException::BAD_FORMAT);
    uint16_t nVersion = 0;
    rStream.Read(nVersion);
    if (!IsKnownVersion(nVersion))
        rStream.Throw(CFileException::BAD_VERSION);
    return nVersion;
}

// Version 1 had the tables of version 2, but not the columns it added at the
// end of two of them.
ImageForm CClubFile::FormOf(const CTBKDB& rDB, const CTable& rTable, uint16_t nVersion)
{
    ImageForm oForm{TextOf(nVersion), ImageForm::ALL_COLUMNS};
    if (nVersion == VERSION_1 && &rTable == &rDB.m_oTeamSels)
        oForm.nColumns = CTeamSels::VERSION_1_COLUMNS;
    if (nVersion == VERSION_1 && &rTable == &rDB.m_oAcctTrans)
        oForm.nColumns = CAcctTrans::VERSION_1_COLUMNS;
    return oForm;
}

std::unique_ptr<CTBKDB> CClubFile::Read(CStream& rStream, uint16_t* pnVersion)
{
    auto pDB = std::make_unique<CTBKDB>();
    const uint16_t nVersion = ReadInto(rStream, *pDB, nullptr);
    if (pnVersion != nullptr)
        *pnVersion = nVersion;
    return pDB;
}

uint16_t CClubFile::ReadInto(CStream& rStream, CTBKDB& rDB, const std::function<void(const CTable&)>& fnTableRead)
{
    const uint16_t nVersion = ReadHeader(rStream);
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        if (nVersion == VERSION)
            rTable.Read(rStream);
        else
            rTable.ReadImage(rStream, FormOf(rDB, rTable, nVersion));
        // The accounts come first: an older program's transactional balance
        // becomes its opening line before the transactions are announced.
        if (&rTable == &rDB.m_oAcctTrans)
            CLedger::OpenStoredBalances(rDB.m_oAccounts, rDB.m_oAcctTrans);
        if (fnTableRead)
            fnTableRead(rTable);
    }
    return nVersion;
}

void CClubFile::Read(CStream& rStream, std::unique_ptr<CTBKDB>& pDB, uint16_t* pnVersion)
{
    std::unique_ptr<CTBKDB> pRead = Read(rStream, pnVersion);
    pDB = std::move(pRead);
}
