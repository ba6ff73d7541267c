// The CSV reader and the import of a list from it: the first byte picks the
// list and a column to point at a field by hand, the rest is the file. The reader never fails but on a quote left
// open; what the import takes leaves the club sound, and as many rows as it
// prepared.
#include "FuzzSupport.h"

#include "app/club/ClubCheck.h"
#include "app/club/CsvImport.h"
#include "app/club/TBKDB.h"
#include "sash/core/CsvReader.h"

#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const std::string_view svFile(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    const CCsvReader::Result oRead = CCsvReader::Read(svFile);
    fuzz::Require(oRead.bOk || !oRead.strError.empty(), "a file refused says why");
    int nLastLine = 0;
    for (const CCsvReader::Record& rRecord : oRead.vRecords)
    {
        fuzz::Require(rRecord.nLine > nLastLine, "records come in the order of their lines");
        nLastLine = rRecord.nLine;
    }

    const CCsvImport::Kind aKinds[] = {CCsvImport::Kind::MEMBERS, CCsvImport::Kind::OPPONENTS,
                                       CCsvImport::Kind::REFEREES, CCsvImport::Kind::FIXTURES};
    CTBKDB oDB;
    CCsvImport oImport(oDB, aKinds[pData[0] % 4]);
    if (!oImport.Prepare(svFile))
    {
        fuzz::Require(!oImport.Error().empty(), "an import refused says why");
        return 0;
    }
    // A kept mapping is outside input too (the settings file): the file's
    // start stands for one, and the first byte points a column by hand.
    oImport.ApplyMapping(std::string(svFile.substr(0, 64)));
    const std::vector<std::string> vChoices = oImport.FieldChoices();
    oImport.MapColumn(pData[0] / 4 % 8, vChoices[pData[0] % vChoices.size()]);
    oImport.Report(10);
    for (int n = 0; n < oImport.GoodCount() && n < 10; ++n)
        oImport.PreviewCells(n);
    const int nGood = oImport.GoodCount();
    fuzz::Require(oImport.Apply() == nGood, "every prepared row is added");
    fuzz::Require(CClubCheck(oDB).Faults().Size() == 0, "the club is sound after the import");
    return 0;
}
