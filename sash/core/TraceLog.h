// CTraceLog: appends every report (failed checks, traces) to the text file
// "TraceLog.txt" in its directory (CAppDirs::TraceLogDir: beside a portable
// program, else the user's state directory), each line opened by a time stamp.
// The file is opened for each report and closed straight after, so it
// survives a crash and can be read while the program runs. The log's path
// and line-start state live for the whole process and are never destroyed,
// so reports made while the program shuts down are still logged.
#pragma once

#include "sash/core/Debug.h"
#include "sash/core/Path.h"

class CTraceLog
{
public:
    // Installs the hook in front of the one already installed, which it
    // chains to. A second call does nothing.
    static void Install();
    // Takes the hook out again when it is the one installed (for tests).
    static void Uninstall();

    // Directs the log to a file of the caller's choosing instead of working
    // the path out on the first report (for tests).
    // REQUIRES: pszPath != nullptr
    static void SetPath(const char* pszPath);
    // The log's path: empty until the first report or SetPath.
    static CPath Path();
    // Forgets the path and starts a fresh line (for tests).
    static void Reset();

    // The hook: logs the report, then leaves it to the previous hook or the
    // normal handling. Never stops a report itself.
    static bool Report(const DebugReport& rReport);

private:
    struct State;
    static State& TheState();
    static void Append(State& rState, const char* pszText);
};
