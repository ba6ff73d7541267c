/*
 * Puts a hook into the chain of debug reports and writes each report's text to a log file before
 * passing the report on. Install saves the hook that was there; Report takes the lock, has Append
 * open, stamp, write and close the file, then calls the saved hook with the lock released. All of
 * it shares one State, guarded by its mutex, and a per-thread flag keeps a report raised during
 * logging out of the file.
 */
#include "sash/core/TraceLog.h"

#include "sash/core/AppDirs.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

struct CTraceLog::State
{
    std::mutex oLock;                   // reports may come from any thread
    CPath strPath;                      // the log file; empty until worked out
    bool bLineStart = true;             // the last report ended its line
    bool bInstalled = false;            // Report is in the hook chain
    ReportHook pfnPrevious = nullptr;   // the hook Report chains to
};

namespace
{
// Kept per thread because std::mutex is not recursive: a nested report that locked oLock again on
// the same thread would hang, whereas another thread merely waits its turn.
thread_local bool t_bInReport = false;   // a report raised while logging is not logged again

void WriteTimeStamp(std::FILE* pFile)
{
    const std::time_t nNow = std::time(nullptr);
    std::tm oLocal{};
#ifdef _WIN32
    localtime_s(&oLocal, &nNow);
#else
    localtime_r(&nNow, &oLocal);
#endif
    char acStamp[64];
    const size_t nLength = std::strftime(acStamp, sizeof acStamp, "[%d/%m/%y %H:%M:%S] ", &oLocal);
    std::fwrite(acStamp, 1, nLength, pFile);
}
}   // namespace

// Never destroyed: the last reports of a run come during static destruction.
CTraceLog::State& CTraceLog::TheState()
{
    // Built on first use; C++ runs this initialiser once even when several threads arrive
    // together.
    static State* s_pState = new State;
    return *s_pState;
}

void CTraceLog::Install()
{
    State& oState = TheState();
    std::lock_guard<std::mutex> oGuard(oState.oLock);
    // Hooking twice would save Report as its own previous hook, and the chain would then call
    // itself without end.
    if (oState.bInstalled)
        return;
    oState.pfnPrevious = SetReportHook(&CTraceLog::Report);
    oState.bInstalled = true;
}

void CTraceLog::Uninstall()
{
    State& oState = TheState();
    std::lock_guard<std::mutex> oGuard(oState.oLock);
    // If another hook was installed later, putting the old one back would drop that hook too, so
    // everything stays as it is.
    if (!oState.bInstalled || GetReportHook() != &CTraceLog::Report)
        return;
    SetReportHook(oState.pfnPrevious);
    oState.pfnPrevious = nullptr;
    oState.bInstalled = false;
}

void CTraceLog::SetPath(const char* pszPath)
{
    ASSERT(pszPath != nullptr);
    State& oState = TheState();
    std::lock_guard<std::mutex> oGuard(oState.oLock);
    oState.strPath = pszPath != nullptr ? pszPath : "";
}

CPath CTraceLog::Path()
{
    State& oState = TheState();
    std::lock_guard<std::mutex> oGuard(oState.oLock);
    return oState.strPath;
}

void CTraceLog::Reset()
{
    State& oState = TheState();
    std::lock_guard<std::mutex> oGuard(oState.oLock);
    oState.strPath = CPath();
    oState.bLineStart = true;
}

bool CTraceLog::Report(const DebugReport& rReport)
{
    State& oState = TheState();
    ReportHook pfnPrevious = nullptr;
    if (!t_bInReport)
    {
        t_bInReport = true;
        std::lock_guard<std::mutex> oGuard(oState.oLock);
        Append(oState, rReport.pszText != nullptr ? rReport.pszText : "");
        // Copied under the lock but called after its release, so the previous hook may itself use
        // Path or SetPath without a deadlock.
        pfnPrevious = oState.pfnPrevious;
        t_bInReport = false;
    }
    else
    {
        // No lock here: this thread already holds it further up the call stack.
        pfnPrevious = oState.pfnPrevious;
    }
    return pfnPrevious != nullptr && pfnPrevious(rReport);
}

// Called with rState.oLock held.
void CTraceLog::Append(State& rState, const char* pszText)
{
    // Worked out once and then kept; an empty path given to SetPath also leads here.
    if (rState.strPath.Empty())
        rState.strPath = CAppDirs::TraceLogFile();
    std::FILE* pFile = std::fopen(rState.strPath, "a");
    if (pFile == nullptr)
        return;
    if (rState.bLineStart)
        WriteTimeStamp(pFile);
    const size_t nLength = std::strlen(pszText);
    std::fwrite(pszText, 1, nLength, pFile);
    std::fclose(pFile);
    // Decides whether the next report gets a stamp: "ab" followed by "c\n" makes one line with one
    // stamp. An empty text leaves the state alone.
    if (nLength > 0)
        rState.bLineStart = pszText[nLength - 1] == '\r' || pszText[nLength - 1] == '\n';
}
