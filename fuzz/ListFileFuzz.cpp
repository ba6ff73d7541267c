// The ".dat" import: the first byte picks the list, the rest is the file.
// A file that reads replaces the list, and the list is then sound.
#include "FuzzSupport.h"

#include "app/club/ClubCheck.h"
#include "app/club/Fixtures.h"
#include "app/club/Members.h"
#include "app/club/Opponents.h"
#include "app/club/Referees.h"
#include "app/club/TBKDB.h"
#include "app/views/transfer/ListFile.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"
#include "sash/core/StreamException.h"

#include <memory>

namespace
{
template <typename TTable>
void Import(CTBKDB& rDB, TTable& rList, const char* pszMagic, const uint8_t* pData, size_t nSize)
{
    // The file is read into a second table of the same type on the same database, so one that
    // fails part way leaves rList as it was.
    TTable oScratch(rDB);
    CBuffer oBuffer(pData, static_cast<uint32_t>(nSize));
    CMemStream oStream(oBuffer);
    oStream.Open();
    try
    {
        CListFile::Read(oStream, pszMagic, CListFile::VERSION, oScratch);
    }
    catch (const CStreamException&)
    {
        // A malformed file is an expected outcome and ends the run quietly; an exception of
        // another type escapes and stops the fuzzer.
        return;
    }
    CListFile::Replace(rList, oScratch);
    CClubCheck(rDB).Faults();
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The picking byte is read below, so an empty input has to leave first.
    if (nSize == 0)
        return 0;
    CTBKDB oDB;
    // The remainder lets every byte value pick a list: 6 % 4 is 2, the opponents. The numbers
    // match the picking bytes make_seeds writes.
    switch (pData[0] % 4)
    {
    case 0:
        Import(oDB, oDB.m_oMembers, "TBKM", pData + 1, nSize - 1);
        break;
    case 1:
        Import(oDB, oDB.m_oFixtures, "TBKX", pData + 1, nSize - 1);
        break;
    case 2:
        Import(oDB, oDB.m_oOpponents, "TBKO", pData + 1, nSize - 1);
        break;
    default:
        Import(oDB, oDB.m_oReferees, "TBKR", pData + 1, nSize - 1);
        break;
    }
    return 0;
}
