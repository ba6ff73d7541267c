// The memory a big club takes once open: the peak resident set of a process
// that opens the club file, less that of the same process doing nothing,
// against the file's size, at scale 1 and 10. Each measurement runs in a
// fresh process of this program (started again with --open or --idle), so
// the club built here to make the file is not counted.
#include "BigClub.h"
#include "FreshProcess.h"

#include "app/club/ClubFile.h"
#include "sash/core/File.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The peak resident set of this process's own memory (VmHWM), in KiB; the
// kernel's ru_maxrss would also count the memory of the process it was
// started from.
long PeakKiB()
{
    FILE* pStatus = std::fopen("/proc/self/status", "r");
    char szLine[256];
    long nKiB = -1;
    while (pStatus != nullptr && std::fgets(szLine, sizeof(szLine), pStatus) != nullptr)
        if (std::strncmp(szLine, "VmHWM:", 6) == 0)
            nKiB = std::atol(szLine + 6);
    if (pStatus != nullptr)
        std::fclose(pStatus);
    return nKiB;
}

// Runs this program again with the arguments; returns what it printed.
long RunChild(const char* pszSelf, const char* pszMode, const char* pszPath)
{
    const CFreshRun oRun = RunFresh({pszSelf, pszMode, pszPath});
    return oRun.strFirstLine.empty() ? -1 : std::atol(oRun.strFirstLine.c_str());
}
}   // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0)
    {
        CFile oFile;
        oFile.Open(argv[2], CStream::GENERIC_READ);
        std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oFile);
        oFile.Close();
        std::printf("%ld\n", PeakKiB());
        return pDB->m_oMemStats.RowCount() > 0 ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--make") == 0)   // a big club to try the program on
    {
        WriteBigClub(argv[2], std::atoi(argv[3]));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--idle") == 0)
    {
        CTBKDB oDB;   // an empty club, as a program that has started has one
        std::printf("%ld\n", PeakKiB());
        return 0;
    }
    for (const int nScale : {1, 10})
    {
        const std::string strPath = "/tmp/open_memory_" + std::to_string(::getpid()) + ".tbk";
        WriteBigClub(strPath.c_str(), nScale);
        struct stat oStat
        {
        };
        ::stat(strPath.c_str(), &oStat);
        const long nIdle = RunChild(argv[0], "--idle", strPath.c_str());
        const long nOpen = RunChild(argv[0], "--open", strPath.c_str());
        const double dFileKiB = static_cast<double>(oStat.st_size) / 1024.0;
        std::printf("scale %2d: file %.1f MB, peak RSS open %.1f MB, idle %.1f MB, above idle / file = %.2f\n", nScale,
                    dFileKiB / 1024.0, nOpen / 1024.0, nIdle / 1024.0, (nOpen - nIdle) / dFileKiB);
        std::remove(strPath.c_str());
    }
    return 0;
}
