/*
 * Maps entry names to functions: CChildEntry objects register themselves during static
 * initialization, and RunFromCommandLine later looks one up by name and runs it.
 */
#include "support/ChildEntry.h"

#include "sash/core/Debug.h"

#include <cstring>
#include <map>

namespace
{
std::map<std::string, CChildEntry::Body>& Entries()
{
    // Built on first use, since a file-scope CChildEntry in another source may register before
    // this source's own statics are initialized.
    static std::map<std::string, CChildEntry::Body> s_mapEntries;
    return s_mapEntries;
}

bool s_bChecked = false;   // a check failed while the entry ran

bool NoteCheck(const DebugReport& rReport)
{
    if (rReport.eType == ReportType::REPORT_ASSERT)
        s_bChecked = true;
    return false;
}
}   // namespace

CChildEntry::CChildEntry(const char* pszName, Body pfnBody)
{
    Entries().emplace(pszName, pfnBody);
}

int CChildEntry::RunFromCommandLine(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], OPTION) != 0)
        return -1;
    const auto itEntry = Entries().find(argv[2]);
    if (itEntry == Entries().end())
        return 253;
    SetReportHook(&NoteCheck);
    const int nResult = itEntry->second(std::vector<std::string>(argv + 3, argv + argc));
    // A nonzero result wins over a failed check.
    return nResult == 0 && s_bChecked ? 252 : nResult;
}
