// The main of every test program. A failed check that no CReportCapture
// expected fails the running test, so a misuse never passes unnoticed. A
// program started at a child entry runs only that entry; one asked to run as
// an unprivileged user drops to it first.
#include "sash/core/Debug.h"
#include "support/ChildEntry.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool FailOnUnexpectedCheck(const DebugReport& rReport)
{
    if (rReport.eType == ReportType::REPORT_ASSERT)
        ADD_FAILURE() << "unexpected failed check: " << rReport.pszText;
    return false;
}

void PrepareEnvironment()
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr)
    {
        std::string strDir = "/tmp/pitchlore-runtime-" + std::to_string(getuid());
        mkdir(strDir.c_str(), 0700);
        chmod(strDir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", strDir.c_str(), 1);
    }
}
}   // namespace

int main(int argc, char** argv)
{
    CUnprivileged::DropWhenAsked();
    PrepareEnvironment();
    std::setlocale(LC_ALL, "C");
    if (const int nEntryResult = CChildEntry::RunFromCommandLine(argc, argv); nEntryResult >= 0)
        return nEntryResult;
    testing::InitGoogleTest(&argc, argv);
    SetReportHook(&FailOnUnexpectedCheck);
    return RUN_ALL_TESTS();
}
